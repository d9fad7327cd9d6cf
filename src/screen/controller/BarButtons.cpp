// What the bottom bar and its buttons do.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/PlayButton.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/hud/TopLabels.h"
#include "table/GameEngine.h"
#include "table/SavedGame.h"
#include "ui/Sounds.h"

namespace tablebright {

// The bar is shown and hidden through pushHide, a toggle; collapseBar and expandBar check the
// state first, so they can be called repeatedly without flipping it back. The undo and hint
// handlers turn a press away when no table is on screen and otherwise pass it to the table. The
// solution button branches on the kind of game: it leads to the calendar, to the playback of the
// solution or to the style picker. Playback keeps the bar down by withdrawing its toggle, and
// endSolutionPlayback offers it again. noPossibleMove and stopNoMoveAttention share
// clockHeldAtZero with the replay step.
bool MenuController::barShown() const {
    return bottomBar.shown();
}

void MenuController::pushHide(bool fromTap) {
    // Nothing brings the bar back while a solution plays.
    if (!barShown() && !bottomBar.toggleOffered())
        return;
    rotateHint_.remove();
    bottomBar.secondRow.lightUp();
    // The lock holds the bar only against a tap; calls from code pass false and may still hide a
    // locked bar.
    const bool heldShown = fromTap && bottomBar.secondRow.locked();
    if (barShown() ? heldShown : celebrating_)
        return;

    bottomBar.toggle();
    // Runs after the toggle, so barShown() gives the new state and the tutorial is offered only
    // when the bar has just come up.
    bottomBar.secondRow.offerTutorial(barShown() && !store().get(keys::tutorialShowed));
    retireTutorialButton();
    if (barShown())
        addDailyTime();
}

void MenuController::collapseBar() {
    if (barShown())
        pushHide(false);
}

void MenuController::expandBar() {
    if (!barShown())
        pushHide(false);
}

void MenuController::retireTutorialButton() {
    if (playedGamesAtStart > gamesWithTutorialButton)
        bottomBar.secondRow.offerTutorial(false);
}

void MenuController::pushUndo() {
    // Undo has two buttons: the bar's counts while the bar is up, the quick one only while it is
    // visible and not faded to zero.
    const bool reachable = barShown() || (quickUndoButton.isVisible() && quickUndoButton.opacity() > 0);
    if (!reachable || !bottomBar.undoLit() || !tableShown() || wonPanelOpen)
        return;
    // In this mode the undo buttons wear the Auto face, and a press finishes the game instead of
    // taking a move back.
    if (autoCompleteMode) {
        startAutoComplete();
        return;
    }
    stopNoMoveAttention();
    ui::playUnlessReduced("pushUndo.caf");
    gameEngine->pushUndoFunc();
}

void MenuController::pushHint() {
    if (!tableShown())
        return;
    clockWaitsForMove = false;
    ui::playUnlessReduced("pushHint.caf");
    gameEngine->pushShowHintFunc();
}

void MenuController::pushWinableGameVideo() {
    // A daily challenge gets through without a table, so that its button can still open the
    // calendar.
    if (!tableShown() && !dailyChallengeActive)
        return;
    eventGameActive = store().get(keys::eventGameActive);
    if (dailyChallengeActive && !eventGameActive) {
        pushChallenge();
    } else if (winnableGameActive && !eventGameActive) {
        constexpr int penaltySeconds = 600;
        ui::playClick();
        addSeconds(penaltySeconds);
        // With the marker, in the same frame: no restart may lose the penalty or hand the win to the player.
        store().set(keys::lastTime, gameSeconds);
        SavedGame::markSolutionShown();
        showSolutionPlayback();
        gameEngine->startGameBot();
    } else {
        bottomBar.clearStyleDot();
        pushStyle(StyleTab::Current);
    }
}

void MenuController::showSolutionPlayback() {
    solutionRunning = true;
    collapseBar();
    // With the bar down and no toggle offered, pushHide returns at once, so even expandBar cannot
    // raise the bar during playback.
    bottomBar.setToggleOffered(false);
    topLabels.setHiddenForSolution(true);
}

void MenuController::endSolutionPlayback() {
    bottomBar.setToggleOffered(true);
    topLabels.setHiddenForSolution(false);
}

void MenuController::pushLock() {
    bottomBar.secondRow.toggleLock();
}

void MenuController::addDailyTime() {
    bottomBar.newGameCaption.refresh(*this, tableShown(), event.known());
}

void MenuController::noPossibleMove(bool noMove) {
    if (bottomBar.playButton.noMoveAttentionOn())
        return;
    // The empty key marks the first such report in this store; it is filled at once, so later
    // reports do not set the flag again.
    clockHeldAtZero = noMove && store().get(keys::erstesSpiel).empty();
    if (clockHeldAtZero)
        store().set(keys::erstesSpiel, "OK");
    if (noMove)
        bottomBar.playButton.drawAttention();
}

void MenuController::stopNoMoveAttention() {
    bottomBar.playButton.rest();
    clockHeldAtZero = false;
}

} // namespace tablebright
