// What the game scene reports to the game service, and when.
#include "screen/MenuController.h"

#include "app/Config.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

using Ids = config::GameServiceIds;

// Nothing is sent while the flag is below 1. Nothing here remembers a report, so a set flag is
// sent again on each call.
void reportFirstWin(const char* id, Key<int> flag) {
    if (store().get(flag) >= 1)
        bridge().reportAchievment(id, 100, false);
}

/// The service is told the running total, not the step.
void reportProgress(const char* id, Key<int> total) {
    bridge().reportAchievment(id, store().get(total), true);
}

} // namespace

void MenuController::sendScores() {
    // The two scores follow one after the other, 1.5 and 3 into the sequence, while the
    // achievements below are reported at once.
    run(sequence(delay(1.5f), call([] { bridge().submitScore(); }), delay(1.5f),
                 call([] { bridge().submitScoreAdditional(); })));

    reportFirstWin(Ids::firstWinOne, keys::firstWinOneSuit);
    reportFirstWin(Ids::firstWinTwo, keys::firstWinTwoSuit);
    if (!klondikeOrFreeCellEdition)
        reportFirstWin(Ids::firstWinFour, keys::firstWinFourSuit);
    // Each of these ids gets the same total of wins.
    for (const char* id : Ids::winCount)
        reportProgress(id, keys::allWinsAchievements);
    reportProgress(Ids::winsWithoutHints, keys::tenWinsHints);
    reportProgress(Ids::winsWithoutUndo, keys::fiveWinsUndo);
}

void MenuController::openGameService(const std::function<void()>& showPage) {
    if (store().get(keys::GCLogin)) {
        // `showPage` runs without waiting for the delayed scores.
        sendScores();
        showPage();
    }
    // Set whether or not the player is logged in.
    store().set(keys::GCLoginShowLeaderboard, true);
    ui::playClick();
}

} // namespace tablebright
