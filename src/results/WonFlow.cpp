// The game scene's steps from the last card of a game to the won panel.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/EventProgress.h"
#include "results/ResultsGrid.h"
#include "results/WinBurst.h"
#include "results/WonPanel.h"
#include "screen/hud/TopLabels.h"
#include "ui/Popups.h"
#include "ui/Sounds.h"

#include <algorithm>
#include <array>

namespace tablebright {
namespace {

void askForNotificationsWhenDue() {
    if (!store().get(keys::askForLocalNotification))
        return;
    store().set(keys::askForLocalNotification, false);
    bridge().registerNotifications();
}

void reportEarlyWins() {
    const int wins = store().get(keys::AllWins);
    if (wins == 1)
        bridge().sendFirebaseEvent("Conversion_FirstWin");
    else if (wins == 3)
        bridge().sendFirebaseEvent("Conversion_ThreeWin");
}

void inviteToShareAtMilestone() {
    constexpr std::array milestones{8, 26, 52, 92, 132, 182, 252};
    if (std::ranges::find(milestones, store().get(keys::AllWins)) == milestones.end())
        return;
    const char* textKey = isEdition(Edition::FreeCell) ? "AlertBodyFree"
                          : isEdition(Edition::Spider) ? "AlertBodySpid"
                                                       : "AlertBody";
    bridge().showPopup(localized("AlertHead"), localized(textKey), localized("AlertNo"),
                       localized("AlertYes"), DialogTag::Share);
}

void advanceEvent(MenuController& screen) {
    screen.eventGameActive = store().get(keys::eventGameActive);
    store().set(keys::wasEventGameActive, screen.eventGameActive);
    if (!screen.eventGameActive)
        return;
    store().set(keys::eventGameActive, false);
    recordEventWin(screen.event.currentEventNumber, bridge().getCurrentDayYear());
}

} // namespace

void MenuController::saveToLeaderboard(int slotNumber, bool modeTwo) {
    startWonFlow();
    recordWin({*this, storedEdition()}, slotNumber, modeTwo);
    if (!solutionRunning)
        sendScores();
}

void MenuController::bookWin(int cardsToLand) {
    bookedWin = {.moves = movesAfter(cardsToLand), .points = points, .seconds = gameSeconds};
    store().set(keys::lastMoves, bookedWin->moves);
    store().set(keys::lastPoints, points);
    store().set(keys::lastTime, gameSeconds);
    if (!solutionRunning)
        store().add(keys::totalMoves, cardsToLand);
}

void MenuController::closeRecords() {
    store().set(keys::totalLooseInRow, 0);
    // The solution's moves would be a record the player did not earn.
    if (!solutionRunning) {
        extendWinStreak();
        recordFewestMoves(bookedWin ? bookedWin->moves : moves);
    }
    advanceEvent(*this);
}

void MenuController::resumeBookedWin() {
    bookedWin = {.moves = moves, .points = points, .seconds = gameSeconds};
    // The event game's flag went with the win it counted.
    eventGameActive = store().get(keys::wasEventGameActive);
}

void MenuController::celebrateCountedWin(int cardsToLand) {
    // The moves played again since the restart are shown, but the game ends as it did before.
    const BookedWin booked = bookedWin.value_or(
        BookedWin{.moves = movesAfter(cardsToLand), .points = points, .seconds = gameSeconds});
    bookedWin = booked;
    moves = booked.moves - cardsToLand;
    points = booked.points;
    gameSeconds = booked.seconds;
    showCounters();
    startWonFlow();
    // The reports carry totals: sent again, they count nothing twice, and they may not have gone out before.
    if (!solutionRunning)
        sendScores();
}

void MenuController::startWonFlow() {
    // Even a locked bar goes: a game started from it now would cost the streak and the day's challenge.
    closePlayMenu();
    collapseBar();
    celebrating_ = true;

    if (const auto bonus = timeBonus({*this, storedEdition()})) {
        applyPoints(*bonus);
        topLabels.showPoints(points);
    }
}

void MenuController::calculateTotalTrophies() {
    bridge().calculateTotalTrophies();
}

void MenuController::gewonnen() {
    // The saved game is gone by now, and a restart must not carry its counters over to a new deal.
    bookedWin.reset();
    for (const auto key : {keys::lastTime, keys::lastMoves, keys::lastPoints})
        store().set(key, 0);
    store().set(keys::gameFinished, true);
    bridge().checkForNewInterstitials();
    ui::playUnlessReduced("Won.caf", 0.5f);
    bridge().disableAds();

    const Vec2 middle = layout.visible.center();
    winBurst = add<WinBurst>({.at = middle, .z = 20}, [this] { gewonnenNew(); });
    wonBackdrop.remove();
    wonBackdrop = add<Sprite>({.at = middle, .z = 10, .scale = ui::veilScale, .opacity = 0}, ui::veilPicture);
    wonBackdrop->run(fadeTo(0.2f, 127));
}

void MenuController::gewonnenNew() {
    // The game's records were closed with its win.
    if (eventGameActive)
        updateEventButtons();
    askForNotificationsWhenDue();
    bridge().disableAds();
    reportEarlyWins();
    store().set(keys::startAnewGameAfterSetting, false);

    collapseBar();
    if (solutionRunning)
        endSolutionPlayback();
    wonPanelOpen = true;
    wonPanel.remove();
    wonPanel = add<WonPanel>({.z = 10}, *this, bestRow({*this, storedEdition()}));
    after(0.75f, [this] {
        if (wonPanel)
            wonPanel->setButtonsEnabled(true);
        inviteToShareAtMilestone();
    });
    bridge().saveICloudData();
    topLabels.pointsValueLabel.setText(groupedPoints(points));
}

void MenuController::endCelebration() {
    celebrating_ = wonPanelOpen = false;
    winBurst.remove();
    if (wonPanel)
        wonPanel->dismiss();
    else
        wonBackdrop.remove();
}

void MenuController::placeWonFlow() {
    if (winBurst)
        winBurst->setPosition(layout.visible.center());
    if (wonPanel)
        wonPanel->place(layout);
}

void MenuController::updateEventButtons() {
    event.refreshTime();
    event.refreshNumber();
    followEvent(event.currentEventNumber);
    showEventIcons();
    // On the hall of fame the first close only returns to the event's page.
    overlays.closeEvents();
    overlays.closeEvents();
    updateRotation();
}

} // namespace tablebright
