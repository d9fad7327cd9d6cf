// The ways of leaving the running game. Each does its bookkeeping and passes through the interstitial step,
// which goes on with a deal (NewDeal.cpp).
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/hud/BottomBar.h"
#include "screen/menu/Backdrop.h"
#include "screen/menu/PlayMenu.h"
#include "table/SavedGame.h"

#include <utility>

namespace tablebright {

namespace {

using Occasion = NewGameCaption::Occasion;

/// A game left with no more moves than this is not a loss.
constexpr int harmlessMoves = 40;

/// A challenge may have changed the number of free cells.
void restoreFreeCells() {
    const int chosen = store().get(keys::oldSettingSuits);
    const bool freeCell = isEdition(Edition::FreeCell);
    // A stored 4 is put back in Klondike and FreeCell, 1 and 2 only in FreeCell. A 2 in Klondike,
    // or any other number, leaves SettingSuits as it is.
    if (chosen == 4 ? freeCell || isEdition(Edition::Klondike) : freeCell && (chosen == 1 || chosen == 2))
        store().set(keys::SettingSuits, chosen);
}

void suspendVegasOptions() {
    if (isEdition(Edition::Klondike)) {
        // The copies are taken before the options are switched off; restoreVegasOptions reads them
        // from these keys.
        store().set(keys::SettingDarkenRowChallengeTemp, store().get(keys::SettingDarkenRow));
        store().set(keys::SettingGesamtVegasChallengeTemp, store().get(keys::SettingGesamtVegas));
        store().set(keys::SettingDarkenRow, false);
    }
    store().set(keys::SettingGesamtVegas, false);
}

void restoreVegasOptions() {
    if (!isEdition(Edition::Klondike))
        return;
    store().set(keys::SettingDarkenRow, store().get(keys::SettingDarkenRowChallengeTemp));
    store().set(keys::SettingGesamtVegas, store().get(keys::SettingGesamtVegasChallengeTemp));
}

void setWinnableGame(RunningGame& game, bool active) {
    // The member serves the running game, the stored copy the next start; writing both here keeps
    // them from drifting apart.
    game.winnableGameActive = active;
    store().set(keys::WinableGameActive, active);
}

void setEventGame(RunningGame& game, bool active) {
    game.eventGameActive = active;
    store().set(keys::eventGameActive, active);
}

bool atReviewMilestone() {
    const int wins = store().get(keys::AllWins);
    // The first win depends on a stored flag that the caller clears, so it gives one request at
    // most; the later milestones are exact counts, so 32 passes and 33 does not.
    if (wins == 1)
        return store().get(keys::onlyOneTimeRate);
    return wins == 32 || wins == 72 || wins == 122 || wins == 172 || wins == 262;
}

} // namespace

void MenuController::pushNewGameWithoutChallenge() {
    // Comes before the deal, because pushNewGameCallBack reads SettingGesamtVegas to fix how the
    // new game is scored.
    restoreVegasOptions();
    // A game left at 40 moves adds no loss; at 41 it does, unless its win is already counted.
    if (moves > harmlessMoves && !SavedGame::winCounted())
        store().add(keys::totalLooseInRow);
    bottomBar.newGameCaption.announce(Occasion::NewDeal);
    restoreFreeCells();
    // The exchange stands first so that the pending check is used up even when the won panel alone
    // would answer the question.
    const bool justWon = std::exchange(request_.reviewCheckPending, false) || wonPanel;
    // inDailyRound reads the stored round, so this must come before the round is set to none
    // below.
    if (justWon && !inDailyRound() && atReviewMilestone()) {
        store().set(keys::onlyOneTimeRate, false);
        if (!dailyChallengeActive)
            bridge().openInAppReview();
    }
    // The game becomes an ordinary one before pushNewGame, which may deal within the same call;
    // leaveGame then already looks at dailyChallengeActive.
    setWinnableGame(*this, false);
    store().set(keys::dailyChallengeRunde, rounds::none);
    dailyChallengeActive = false;
    pushNewGame();
    if (ratingPopup)
        bridge().disableAds();
}

bool MenuController::inDailyRound() {
    const int round = store().get(keys::dailyChallengeRunde);
    return round != rounds::none && round != rounds::winnable;
}

void MenuController::pushWinableGame() {
    if (isEdition(Edition::Klondike) && store().get(keys::isSpiderette))
        return;
    bottomBar.newGameCaption.announce(Occasion::NewDeal);
    // The round and the flag go together: resumeKindOfGame drops a stored winnable flag whose
    // round is not the winnable one.
    store().set(keys::dailyChallengeRunde, rounds::winnable);
    setWinnableGame(*this, true);
    dailyChallengeActive = false;
    pushNewGame();
}

void MenuController::pushChallengeGame() {
    // Kept in a local, because pushNewGame clears the event flag before this method has finished
    // with it.
    const bool eventGame = store().get(keys::eventGameActive);
    bottomBar.newGameCaption.announce(eventGame ? Occasion::EventGame : Occasion::NewDeal);
    if (eventGame)
        store().set(keys::dailyChallengeRunde, rounds::winnable);
    // An event game is no day's challenge: a day left unfinished is let go, as by any other deal, so that
    // the event game neither deals that day nor crowns it when won.
    dailyChallengeActive = !eventGame;

    // A left game that counts is counted here, and the false flag tells pushNewGameCallBack not to
    // count it a second time.
    request_.countPlayedGame = !leftGameCounts();
    if (!request_.countPlayedGame) {
        store().add(keys::playedGames);
        store().add(keys::playedGamesOne);
    }
    suspendVegasOptions();
    setWinnableGame(*this, false);
    // Lets the challenge go ahead even if another deal was asked for within the last 1.5 seconds.
    request_.newGameGuard = false;
    pushNewGame();

    if (eventGame) {
        backdrop.backdropButton.setOpacity(0);
        // Set only after pushNewGame, which clears the flag for every deal that it lets through.
        setEventGame(*this, true);
    }
}

void MenuController::guardNewGame() {
    request_.newGameGuard = true;
    // The timer is the fallback for a deal that does not arrive; prepareDeal releases the guard as
    // soon as one does.
    after(1.5f, [this] { releaseNewGameGuard(); });
}

void MenuController::releaseNewGameGuard() {
    request_.newGameGuard = false;
    playMenu.setEnabled(true);
}

void MenuController::pushNewGame() {
    if (request_.newGameGuard)
        return;
    setEventGame(*this, false);
    guardNewGame();
    // Any one of these conditions is enough to deal at once. Otherwise the request goes to the
    // bridge, and the deal waits for the callback.
    if (request_.skipNextInterstitial || ratingPopup || autoPopup ||
        store().get(keys::doNotShowAdsForceTouch) || store().get(keys::interNowAvailable).empty()) {
        pushNewGameCallBack();
        return;
    }
    // Shut until releaseNewGameGuard opens it again, so that the menu takes no further press while
    // the interstitial step is pending.
    playMenu.setEnabled(false);
    bridge().openInterstitial(InterstitialAction::NewGame);
}

void MenuController::pushReplayGame() {
    if (request_.newGameGuard)
        return;
    // Unlike pushNewGame, a replay has no shortcut past the interstitial step.
    guardNewGame();
    bottomBar.newGameCaption.announce(Occasion::NewDeal);
    playMenu.setEnabled(false);
    bridge().openInterstitial(InterstitialAction::Replay);
}

void MenuController::pushAlertView(int button, DialogTag tag) {
    // Only button 1 agrees; any other button leaves the game untouched.
    if (button != 1)
        return;
    if (tag == DialogTag::NewDealAfterSettings)
        pushNewGameWithoutChallenge();
    else
        pushShare();
}

} // namespace tablebright
