// What the buttons of the won panel do.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/WonPanel.h"
#include "screen/hud/BottomBar.h"
#include "screen/menu/PlayMenu.h"
#include "table/GameEngine.h"
#include "ui/Sounds.h"

#include <utility>

namespace tablebright {

// Puts the screen to rest after a win. In the Klondike and FreeCell editions the table is put away
// and the Play button calls for attention; in the others the table stays. An event game leads back
// to the events screen and a daily challenge to the calendar, with the event taking precedence
// when both flags are set.
void MenuController::pushWonMenu() {
    createAutoCompleteButton(false);
    bottomBar.setUndoLit(false);
    endCelebration();
    request_.reviewCheckPending = true;
    store().set(keys::dailyChallengeRunde, rounds::none);
    if (wonPanel)
        clearWonCounters();
    if (klondikeOrFreeCellEdition)
        putTableAway();
    expandBar();
    if (klondikeOrFreeCellEdition)
        noPossibleMove(true);

    if (store().get(keys::wasEventGameActive)) {
        // Cleared before the events screen opens, so one event win leads there once.
        store().set(keys::wasEventGameActive, false);
        pushEvents();
    } else if (dailyChallengeActive) {
        showSolvedChallenge();
    }
}

void MenuController::clearWonCounters() {
    moves = 0;
    gameSeconds = 0;
    clockStopped = true;
    // Points survive only in a Vegas-scored game that was started with cumulative scoring: a total
    // of 120 stays 120 there, while any other game goes back to 0 or 500, depending on the
    // edition.
    if (!vegasScored() || !vegasTotalStart)
        points = startPoints();
    store().set(keys::lastTime, 0);
    store().set(keys::lastPoints, points);
    showCounters();
}

void MenuController::putTableAway() {
    bottomBar.setGameButtonsEnabled(false);
    if (!gameEngine)
        return;
    if (!freeCellEdition) {
        gameEngine->setVisible(false);
        return;
    }
    // The FreeCell edition takes the table down, and a replay deals the won game on a new one.
    putAwayGame_ = gameEngine->dealtGame();
    // The deal has to be copied out before this call, since it is the table that knows it.
    removeTable();
}

// The won key is true just while pushChallenge() runs, so code that reads it later finds false.
// The active flag falls last, after the calendar has been opened.
void MenuController::showSolvedChallenge() {
    if (gameEngine && !klondikeOrFreeCellEdition && gameEngine->getEndAnimation()) {
        // Has to be set before the request below, which is the deal it applies to.
        request_.skipNextInterstitial = true;
        pushNewGameWithoutChallenge();
    }
    store().set(keys::DailyChallengeWon, true);
    pushChallenge();
    store().set(keys::DailyChallengeWon, false);
    dailyChallengeActive = false;
}

void MenuController::pushNext() {
    playMenu.setEnabled(true);
    // A guard still raised from an earlier request would make pushNewGame() ignore this one.
    request_.newGameGuard = false;
    pushNewGame();
    // Reads and clears the flag in one step, after pushNewGame() has run with its old value, and
    // picks the screen to return to.
    if (std::exchange(dailyChallengeActive, false))
        pushChallenge();
    else
        pushEvents();
}

void MenuController::pushHighScoreStar() {
    openGameService([] { bridge().showLeaderboard(); });
}

void MenuController::pushCloseFacts() {
    if (bridge().isMediatekCPU())
        return;
    ui::playClick();
    store().toggle(keys::CloseFactsEnabled);
    placeWonFlow();
}

} // namespace tablebright
