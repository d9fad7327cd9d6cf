// Moves and points, as the card table reports them.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/hud/TopLabels.h"
#include "screen/popups/RotateHint.h"

namespace tablebright {

// The table's moves and points change the members first and are then copied to the store, so that
// resumeGame can pick the game up after a restart. Once a win is booked the labels still follow,
// but the stored counts stay as they are. resetCounters sets the members and their stored copies
// together and clears the booked win, which opens the store to the next game's counts.
void MenuController::makeAMove() {
    noPossibleMove(false);
    // Tested before countMove, so the move being made is not yet included: 15 is met on the
    // sixteenth move.
    if (moves == 15 || moves == 100 || moves == 200)
        bridge().checkForNewInterstitials();
    countMove();
    topLabels.showMoves(moves);
    // The moves of a booked win are counted already.
    if (!bookedWin) {
        store().set(keys::lastMoves, moves);
        if (!solutionRunning)
            store().add(keys::totalMoves);
    }

    if (moves == 1)
        playedGamesAtStart = store().get(keys::playedGames);
    const bool earlyGame = playedGamesAtStart >= 2 && playedGamesAtStart <= 8;
    // The key is filled when the hint is shown, so it appears once per store, at the tenth move of
    // a game begun with 2 to 8 played games.
    if (moves == 10 && earlyGame && store().get(keys::RotationNotification).empty()) {
        store().set(keys::RotationNotification, "test");
        rotateHint_ = add<RotateHint>({.z = 1000}, layout);
    }
}

void MenuController::addPoints(int delta) {
    applyPoints(delta);
    if (!bookedWin)
        store().set(keys::lastPoints, points);
    topLabels.showPoints(points);
}

void MenuController::saveVegasGame() const {
    // resumeGame reads both values at the next start to restore the kind of game and the points
    // suffix.
    store().set(keys::wasDailyChallengeActive, dailyChallengeActive);
    store().set(keys::wasAVegasGame, vegasScored());
}

void MenuController::showCounters() {
    topLabels.showTime(gameSeconds);
    topLabels.showMoves(moves);
    topLabels.showPoints(points);
}

void MenuController::resetCounters() {
    gameSeconds = 0;
    moves = 0;
    points = startPoints();
    clockStopped = true;
    // Lets the next offer to finish the game open the popup again instead of only changing the
    // buttons.
    autoOfferArmed = true;
    bookedWin.reset();
    store().set(keys::lastTime, gameSeconds);
    store().set(keys::lastMoves, moves);
    store().set(keys::lastPoints, points);
    store().set(keys::lastUndoState, 0);
    store().set(keys::undoState, 0);
    showCounters();
}

} // namespace tablebright
