// Dealing a new game or the same one again, once the interstitial step is over.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/WonPanel.h"
#include "screen/VegasRecords.h"
#include "screen/hud/BottomBar.h"
#include "table/GameEngine.h"
#include "table/SavedGame.h"
#include "ui/Banner.h"
#include "ui/CardSheets.h"

#include <utility>

namespace tablebright {

namespace {

// The two callbacks carry on where the interstitial step ends. Both begin with prepareDeal, which
// may turn the deal down, and finish with finishDeal. A new game leaves the old one, resets the
// counters and replaces the table; a replay keeps the table or rebuilds the one put away with a
// win. What the old game still has to contribute, such as its Vegas result and whether it counts
// as played, is taken before resetCounters wipes the moves and points.
void startAds(MenuController& screen) {
    constexpr int adFreeSeconds = 300;
    bridge().createAdvertising();
    const bool returningPlayer = screen.playedGamesAtStart >= 2;
    // Noted before the key may be filled below, so that the layout is redone in the very run that
    // makes interstitials available. With two games played, 300 seconds in total are not enough
    // and 301 are.
    const bool notYetAvailable = returningPlayer && store().get(keys::interNowAvailable).empty();
    if (returningPlayer && store().get(keys::totalTime) > adFreeSeconds)
        store().set(keys::interNowAvailable, "TRUE");
    if (notYetAvailable || screen.layout.longPhone)
        screen.updateRotation();
    // The exemption holds for one deal; pushNewGame asks for interstitials again after it.
    store().set(keys::doNotShowAdsForceTouch, false);
}

} // namespace

void MenuController::pushNewGameCallBack() {
    store().set(keys::playedGamesShowedATT, playedGamesAtStart);
    if (!prepareDeal())
        return;
    request_.skipNextInterstitial = false;
    ui::reloadCardSheets();
    // The consent screen blocks the deal before leaveGame, so the game under it is not given up.
    if (overlays.consentOpen())
        return;

    leaveGame();
    // Must precede resetCounters: with moves back at 0 a shown table would look untouched and not
    // count. The exchange also sets the flag to true again for the next deal.
    const bool countLeftGame = std::exchange(request_.countPlayedGame, true) && leftGameCounts();
    resetCounters();
    dealNewGame();
    if (countLeftGame)
        countGamePlayed(*gameEngine);
    playedGamesAtStart = store().get(keys::playedGames);

    startAds(*this);
    // Fixed for the whole game and stored beside it, so that changing the option later does not
    // alter a game under way.
    vegasTotalStart = store().get(keys::SettingGesamtVegas);
    store().set(keys::startedWithGesamtVegas, vegasTotalStart);
    finishDeal();
    if (ratingPopup)
        bridge().disableAds();
    else
        ui::applyBannerRule();
}

void MenuController::pushReplayGameCallBack() {
    if (!prepareDeal())
        return;
    // A hidden table is brought back before pushCancel, which would otherwise report that no move
    // is possible.
    if (gameEngine)
        gameEngine->setVisible(true);
    // When the first game in this store ran out of moves, a replay would only repeat it, so a new
    // game is dealt instead.
    if (std::exchange(clockHeldAtZero, false)) {
        pushNewGameWithoutChallenge();
        return;
    }

    endCelebration();
    pushCancel();
    // Recorded while the points of the old game are still there.
    recordVegasResult(*this);
    store().set(keys::resetVegas, false);
    resetCounters();
    dealSameGame();
    playedGamesAtStart = store().get(keys::playedGames);
    finishDeal();
    ui::applyBannerRule();
}

bool MenuController::prepareDeal() {
    retireTutorialButton();
    // The other editions let the table finish the deal it is on.
    if (!klondikeOrFreeCellEdition && gameEngine && gameEngine->dealing) {
        pushCancel();
        return false;
    }
    // The awaited deal has arrived, so the play menu is opened to presses again without waiting
    // for the 1.5 second timer.
    releaseNewGameGuard();
    // The next game is the player's own again.
    solutionRunning = false;
    endSolutionPlayback();
    autoOfferArmed = true;
    autoCompleteRunning = false;
    clockWaitsForMove = true;
    store().set(keys::gameFinished, false);
    createAutoCompleteButton(false);
    return true;
}

void MenuController::leaveGame() {
    if (!dailyChallengeActive)
        bridge().setSelectedDateNil();
    overlays.closeSettings();
    overlays.closeStatistics();
    overlays.closeChallenges();
    recordVegasResult(*this);
    pointsSuffix.clear();
    // A celebrated game was won, so it returns before the winning streak below can be reset.
    if (celebrating_ || wonPanel) {
        endCelebration();
        return;
    }
    pushCancel();
    // A won game, resumed for its celebration, has its streak counted already.
    if (!inDailyRound() && tableShown() && !SavedGame::winCounted())
        store().set(keys::Siegesserie, 0);
}

void MenuController::dealNewGame() {
    if (store().get(keys::NewABTest_Winnable) == "TRUE")
        bridge().sendFirebaseEvent("new_game");
    // Emptied before createTable, which would otherwise find the old cards and resume them.
    store().set(keys::KartenArray, {});
    removeTable();
    createTable();
}

void MenuController::dealSameGame() {
    if (!gameEngine) {
        // The game put away is the won one, which its win counted, or else the table was never built for it.
        const bool notCountedYet = !SavedGame::winCounted();
        // The store forgot the won game with its win; the table that was taken down still knew it.
        if (const auto putAway = std::exchange(putAwayGame_, std::nullopt))
            addTable(std::make_unique<GameEngine>(*putAway));
        else
            createTable();
        if (notCountedYet)
            countGamePlayed(*gameEngine);
    }
    gameEngine->replayGame();
}

void MenuController::finishDeal() {
    // The constructor switches these buttons off when it starts without a table; the first deal
    // gives them back.
    bottomBar.setGameButtonsEnabled(true);
    saveVegasGame();
    stopNoMoveAttention();
    removeAutoPopup();
}

void MenuController::createTable() {
    // A freshly created table makes the put-away game obsolete, so a later replay cannot return to
    // it.
    putAwayGame_.reset();
    addTable(GameEngine::createScene());
}

void MenuController::addTable(std::unique_ptr<GameEngine> table) {
    // The scene takes ownership of the table, and gameEngine only refers to it. Placing it at once
    // spares a full layout run.
    gameEngine = addChild(std::move(table), 0);
    placeTable();
}

void MenuController::removeTable() {
    gameEngine.remove();
}

bool MenuController::tableShown() const {
    return gameEngine && gameEngine->isVisible();
}

bool MenuController::tableUntouched() const {
    // A hidden table is not untouched even with 0 moves, so leftGameCounts then depends on the
    // counted win alone.
    return moves <= 0 && tableShown();
}

bool MenuController::leftGameCounts() const {
    return !tableUntouched() && !SavedGame::winCounted();
}

void MenuController::countGamePlayed(const GameEngine& table) {
    store().add(keys::playedGames);
    table.saveRoundCount();
}

} // namespace tablebright
