// From the last blocked card to the won panel.
#include "table/GameEngine.h"

#include "app/Keys.h"
#include "table/GameScreen.h"
#include "table/Hints.h"
#include "table/SavedGame.h"
#include "table/SuitBurst.h"
#include "table/TableSounds.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"
#include "winanim/WinAnimation.h"

#include <algorithm>
#include <utility>

namespace tablebright {
namespace {

constexpr std::string_view finishTimer = "finishCardDeckTimer";

/// Marks the played day solved; a day that is already keeps its record as it is. A solution is played only in
/// a winnable deal, which is dealt with no day selected, so its win crowns none.
void crownThePlayedDay() {
    if (store().get(keys::dailyChallengeRunde) != rounds::none)
        gameScreen().calculateTotalTrophies();
}

} // namespace

void GameEngine::pushAutoCompleteNow() {
    if (!endAnimation_)
        calculateWin(true, true);
}

void GameEngine::GewonnenPopup() {
    if (!std::exchange(wonPopupPending_, false))
        return;
    SavedGame::discard();
    gameScreen().gewonnen();
    store().set(keys::dailyChallengeRunde, rounds::none);
}

void GameEngine::calculateWin(bool autoComplete, bool fastFinish) {
    if (anyBlocked(board()))
        return;
    if (!autoComplete && !allHome(board())) {
        gameScreen().createAutoCompleteButton(true);
        return;
    }
    if (autoComplete) {
        toggleBarOnRelease_ = false;
        gameScreen().collapseBar();
    }
    stopIdleTimer();
    schedule(finishTimer, fastFinish ? 0.1f : 1.0f, [this] { finishCardDeckTimer(); });
}

void GameEngine::cancelFinish() {
    unschedule(finishTimer);
    startIdleTimer();
}

void GameEngine::finishCardDeckTimer() {
    if (std::ranges::any_of(cards(), &Card::animating))
        return;
    unschedule(finishTimer);
    finishCardDeck();
}

void GameEngine::finishCardDeck() {
    toggleBarOnRelease_ = false;
    if (gameScreen().getHideForGameEngine())
        gameScreen().pushHide(true);
    gameScreen().setStopTime(true);
    interruptPlay();
    inputReady_ = false;
    endAnimation_ = true;
    int cardsToLand = 0;
    if (allHome(board()))
        startWinAnimation();
    else
        cardsToLand = flyRemainingCardsHome();
    recordWin(cardsToLand);
}

int GameEngine::flyRemainingCardsHome() {
    const auto [order, wonBoard] = finish(board());
    top_->arrange(wonBoard);
    float start = 1.1f;
    for (const Face face : order) {
        Card& card = top_->card(face);
        const Action land = call([this, &card, last = face == order.back()] {
            playTableSound(TableSound::Home);
            gameScreen().makeAMove();
            calculateTypeAnimation(*top_, card.suit, card.position());
            if (last)
                startWinAnimation();
        });
        card.run(sequence(delay(start), call([&card] { card.bringToFront(); }),
                          moveTo(0.2f, top_->home(card)), land));
        gameScreen().addPoints(pointsPerCardHome);
        start += 0.02f;
    }
    return static_cast<int>(order.size());
}

void GameEngine::recordWin(int cardsToLand) const {
    // The app was closed during this game's celebration, after its win was counted.
    if (SavedGame::winCounted()) {
        gameScreen().celebrateCountedWin(cardsToLand);
        // A store from before the day was crowned with its win can hold the win counted and the day not.
        crownThePlayedDay();
        return;
    }
    SavedGame::markWinCounted();
    // Played as well as won, in the same frame: counted only when left, the game would be lost to a restart
    // at its won panel. The marker keeps every way of leaving it from counting it again.
    MenuController::countGamePlayed(*this);
    gameScreen().bookWin(cardsToLand);
    const bool easy = variant_.gameMode == GameMode::Easy;
    gameScreen().saveToLeaderboard(easy ? 1 : variant_.freeCellCount, easy);
    // A win that the solution played earns the player no record.
    if (!gameScreen().solutionRunning) {
        if (pointsMode_ == PointsMode::Vegas)
            for (const Key<int> best : {keys::AllVegas, keys::OneVegas})
                store().raise(best, gameScreen().getPoints());
        if (!undoUsed_)
            store().add(keys::fiveWinsUndo);
        if (!hints_->hintUsed)
            store().add(keys::tenWinsHints);
    }
    // The day is crowned in the frame of its win: a kill during the celebration would otherwise lose it.
    crownThePlayedDay();
    gameScreen().closeRecords();
}

void GameEngine::startWinAnimation() {
    for (Sprite* placeholder : top_->placeholders())
        placeholder->run(fadeOut(0.5f));
    won_ = true;
    winAnimation_ = addChild(WinAnimation::createScene(), 2);
    winAnimation_->getCards(cards());
}

} // namespace tablebright
