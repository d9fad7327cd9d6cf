// Touches, moves, undo and hints.
#include "table/GameEngine.h"

#include "app/Keys.h"
#include "table/CardDrag.h"
#include "table/GameScreen.h"
#include "table/Hints.h"
#include "table/MoveAnimation.h"
#include "table/SavedGame.h"
#include "table/ShadowParallax.h"
#include "table/TableMessage.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"
#include "winanim/WinAnimation.h"

#include <algorithm>
#include <utility>

namespace tablebright {
namespace {

constexpr std::string_view idleTimer = "updateTimer";
constexpr int undoPenalty = 15;
/// A touch this close to the lower edge has probably just missed a button of the bar.
constexpr float barZoneHeight = 30;

// Flights to a foundation are left out, so the player can pick up the next card while one is still
// going home.
bool anyFlightToWaitFor(const Cards& cards) {
    return std::ranges::any_of(cards,
                               [](const Card* card) { return card->animating && !isFoundation(card->pile); });
}

} // namespace

bool GameEngine::touchBegan(const Touch& touch) {
    director().resume();
    if (winAnimation_)
        winAnimation_->tapToSkip();
    hints_->terminateHint();
    if (won_)
        GewonnenPopup();
    // Input is not ready during the deal, a played solution and the final flight home; a touch
    // then picks nothing up, but has still ended a hint or skipped ahead.
    if (inputReady_)
        pickUp(touch);
    return true;
}

void GameEngine::touchMoved(const Touch& touch) {
    drag_->moveFinger(convertToNodeSpace(touch.location), convertToNodeSpace(touch.previous));
}

void GameEngine::touchEnded(const Touch& touch) {
    if (std::exchange(toggleBarOnRelease_, false))
        gameScreen().pushHide(true);
    // A copy, because release() empties the drag's selection while the run is still needed below.
    // For the same reason dragging() is read before the release.
    const Cards run = drag_->selection();
    if (run.empty())
        return;
    const bool dragged = drag_->dragging();
    const auto target =
        drag_->release(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previous));
    // Only dragged cards can have a target. Dragged cards without one fly back, and a run that
    // never left the dead zone was tapped.
    if (target)
        executeMove({run.front()->spot(), *target});
    else if (dragged)
        moveAnimation_->flyBack(run);
    else if (store().get(keys::SettingTapToMove))
        calculateCardPosibility(run.front()->spot());
}

void GameEngine::pushUndoFunc() {
    if (endAnimation_ || playingSolution())
        return;
    undoUsed_ = true;
    // Drag, hint and stepwise move end first, so that stepBack rearranges cards that nothing else
    // is still moving.
    interruptPlay();
    if (getUndoState() != 0)
        stepBack();
}

void GameEngine::stepBack() {
    // Has to be read before undo() makes the earlier snapshot the current one. executeMove writes
    // the same pointsChange into every record, so the first one speaks for all.
    const bool scored = savedGame_->current().front().pointsChange != 0;
    savedGame_->undo();
    moveAnimation_->undo(top_->arrange(toBoard(savedGame_->current(), variant_.freeCellCount).value()));
    top_->updateShadows();
    gameScreen().makeAMove();
    // Undoing costs more than the move brought: a card sent home adds 10 and its undo takes 15, a
    // balance of -5.
    if (scored)
        gameScreen().addPoints(-undoPenalty);
    // The undone move may have started the finish timer. It is stopped only if a card is blocked
    // again; otherwise the finish may go ahead.
    if (anyBlocked(board()))
        cancelFinish();
}

int GameEngine::getUndoState() const {
    return savedGame_->snapshotIndex();
}

void GameEngine::pushShowHintFunc() {
    if (inputReady_)
        hints_->request();
}

void GameEngine::update() {
    drag_->follow();
    if (options_.parallaxEnabled)
        parallax_->update(*top_, gameScreen().tilt(), drag_->selection());
}

void GameEngine::pickUp(const Touch& touch) {
    // A run still held from an earlier touch goes back home before a new one can replace it.
    drag_->cancel();
    const Vec2 point = convertToNodeSpace(touch.location);
    const Card* card = drag_->cardAt(point);
    if (anyFlightToWaitFor(cards()) || (card && card->animating))
        return;
    if (card)
        endFirstHint();
    // A foundation card is not picked up and counts as bare table. While getHideForGameEngine() is
    // true, touches near the lower edge do not toggle the bar: at scaleY 1.5, a y of 45 gives 30,
    // which is not above the limit.
    if (card && !isFoundation(card->pile))
        drag_->pickUp(*card, point);
    else
        toggleBarOnRelease_ =
            !gameScreen().getHideForGameEngine() || touch.location.y / scaleY() > barZoneHeight;
}

void GameEngine::calculateCardPosibility(Spot from) {
    const TapAnswer answer = tapTarget(board(), from);
    if (answer.target) {
        executeMove({from, *answer.target});
        return;
    }
    for (int refusal = 0; refusal < answer.refusals; ++refusal)
        showTableMessage(*top_, TableMessage::NotEnoughFree);
    moveAnimation_->shake(top_->run(from));
}

void GameEngine::executeMove(Move move) {
    // Kept as a copy, since arrange() puts the new board on the table and planSteps still needs
    // the old one.
    const Board before = board();
    Board after = before;
    after.apply(move);
    const Cards run = top_->arrange(after);
    top_->updateShadows();
    // Only a run of several cards is split into steps; with an empty plan it flies as a whole.
    const auto steps = options_.showMoves && run.size() > 1 ? planSteps(before, move) : std::vector<Step>{};
    if (steps.empty())
        moveAnimation_->fly(run);
    else
        moveAnimation_->calculateMoveAction(run, steps);

    const int points = isFoundation(move.to) ? pointsPerCardHome : 0;
    if (points != 0)
        gameScreen().addPoints(points);
    gameScreen().makeAMove();

    Snapshot snapshot = top_->snapshot(cards());
    for (CardRecord& record : snapshot) {
        // The run already has its new rows here. If three cards land on a column with rows 0 to 4,
        // the front one has row 5 and rows 5 to 7 are marked.
        record.moved = record.spot().pile == move.to && record.row >= run.front()->row;
        record.pointsChange = static_cast<std::int16_t>(-points);
    }
    // Saved before the win is checked, so an app closed in between resumes with the last move
    // made.
    savedGame_->addMove(snapshot);
    // A solution is played to the end without asking.
    calculateWin(options_.autoCompleteEnabled || playingSolution(), playingSolution());
}

void GameEngine::endFirstHint() {
    // Stored as well, so a resumed game does not show the first hint again; the next deal turns it
    // back on.
    store().set(keys::FirstHint, false);
    for (Card* card : cards())
        card->showFirstHint(false);
}

void GameEngine::startIdleTimer() {
    // No hint interrupts a solution.
    if (playingSolution())
        return;
    // The timer keeps ticking while the game is stopped, but those seconds do not bring a hint
    // closer.
    schedule(idleTimer, 1.0f, [this] {
        if (!gameScreen().getSpielGestoppt())
            hints_->updateTimer();
    });
}

void GameEngine::stopIdleTimer() {
    unschedule(idleTimer);
}

} // namespace tablebright
