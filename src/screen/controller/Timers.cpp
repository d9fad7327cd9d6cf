// What happens as time passes: the game clock, the event countdown, the held undo button and the step of
// every frame. The timers never stop; they rest only with the frame loop.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/hud/TopLabels.h"
#include "screen/menu/PlayMenu.h"
#include "table/GameEngine.h"
#include "ui/NumberText.h"

namespace tablebright {

namespace {

bool quickUndoWanted(const MenuController& screen) {
    const GameEngine& table = *screen.gameEngine;
    if (screen.barShown() || screen.tableCovered() || screen.wonPanelOpen || screen.autoCompleteRunning ||
        screen.solutionRunning || table.getEndAnimation())
        return false;
    // On a phone FreeCell's columns need the corner, so there it appears only as the Auto button.
    const bool asUndo =
        screen.quickUndoButton.quickUndoEnabled && (screen.layout.tablet || !screen.freeCellEdition);
    return (asUndo || screen.autoCompleteMode) && table.getUndoState() >= 1;
}

} // namespace

void MenuController::startTimers() {
    schedule("secTick", 1, [this] { secTick(); });
    schedule("updateTime", 1, [this] { updateTime(); });
    schedule("UpdateUndoButtonFast", 0.17f, [this] { UpdateUndoButtonFast(); });
    scheduleUpdate();
}

bool MenuController::tableCovered() const {
    return playMenuOpen() || overlays.statisticsOpen() || overlays.settingsOpen() ||
           overlays.challengesOpen() || overlays.consentOpen();
}

bool MenuController::playInterrupted() const {
    return tableCovered() || overlays.tutorialOpen() || wonPanelOpen || ratingPopup || autoPopup;
}

void MenuController::updateTime() {
    updateEventTime();
    gameStopped = playInterrupted() || !advanceClock();
    if (gameStopped)
        return;
    topLabels.showTime(gameSeconds);
    if (bookedWin)
        return;
    store().set(keys::lastTime, gameSeconds);
    if (!solutionRunning)
        store().add(keys::totalTime);
}

void MenuController::updateEventTime() {
    constexpr int fourDays = 4 * 24 * 60 * 60;
    if (bridge().isEventRunning() == 0) {
        overlays.tickEventCountdown(); // an event may have ended under its open screen
        return;
    }
    if (!event.known() || event.eventSecondsLeft == fourDays) {
        updateEventButtons();
        return;
    }

    const bool ranOut = event.eventSecondsLeft < 0;
    playMenu.eventTile.eventTimeLabel.setText(ui::countdownText(--event.eventSecondsLeft));
    if (ranOut) {
        event.refreshTime();
        if (event.eventSecondsLeft <= -4)
            updateEventButtons();
    }
    overlays.tickEventCountdown();
}

void MenuController::UpdateUndoButtonFast() {
    constexpr int ticksBeforeRepeat = 3;
    if (!bottomBar.undoButton.isSelected() && !quickUndoButton.isSelected())
        undoHoldTicks_ = 0;
    else if (++undoHoldTicks_ > ticksBeforeRepeat)
        pushUndo();
}

void MenuController::update() {
    // Without a table that answers a tap, nothing else could bring the bar back.
    const bool resting = !tableShown() || (gameEngine->getGewonnen() && !celebrating_);
    if (resting && !playInterrupted() && !overlays.stylePickerOpen())
        expandBar();
    if (!tableShown())
        return;
    updateFifthButton();
    quickUndoButton.setOffered(quickUndoWanted(*this));
    if (parallaxEnabled_ && !layout.longPhone)
        placeTable();
    bottomBar.setUndoLit(gameEngine->getUndoState() >= 1);
}

void MenuController::updateFifthButton() {
    if (eventGameActive || (!dailyChallengeActive && !winnableGameActive))
        bottomBar.setFifthButtonMode(FifthButtonMode::Style);
    else
        bottomBar.setFifthButtonMode(dailyChallengeActive ? FifthButtonMode::DailyChallenge
                                                          : FifthButtonMode::Solution);
}

} // namespace tablebright
