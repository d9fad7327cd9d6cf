/*
 * Runs the event screen: it reads the event and its progress, builds the page, turns it between
 * event and hall of fame, and counts the seconds down. `createEvents` sets `eventPage_`, which the
 * button handlers rely on. `quickOpened_` decides whether leaving the hall closes the screen or
 * returns to the event.
 */
#include "challenges/Events.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "challenges/events/EventPage.h"
#include "screen/MenuController.h"
#include "ui/NumberText.h"
#include "ui/Sounds.h"

#include <algorithm>

namespace tablebright {
namespace {

/// The screen closes here, as the game scene refreshes its event buttons.
constexpr int justUnderFourDays = 4 * 86400 - 1;

// A negative code is tomorrow's event: -4 gives event 4 as upcoming, with no levels read from the
// store.
EventStatus loadEvent(int code) {
    // The stored levels may be left over from an event that has ended.
    if (code <= 0)
        return {.eventId = -code, .upcoming = code < 0};
    followEvent(code);
    return {.eventId = code,
            .completedLevels = std::clamp(store().get(keys::currentCompletedEventLevel), 0, levelsPerEvent),
            .levelJustWon = store().get(keys::eventLevelCompleted)};
}

} // namespace

void Events::openEvents() {
    createEvents();
    quickOpened_ = store().get(keys::quickOpenHallOfFame);
    if (quickOpened_)
        pushHallOfFame();
    bridge().disableAds();
}

void Events::pushCloseEvents() {
    if (eventPage_ && eventPage_->hallShown() && !quickOpened_) {
        ui::playClick();
        pushHallOfFame();
    } else {
        close();
    }
}

void Events::pushCloseEventsBack() {
    if (!eventPage_->hallShown())
        close();
}

void Events::pushPlay() {
    ui::playClick();
    if (!eventPage_->hallShown()) {
        store().set(keys::eventGameActive, true);
        startGame();
    } else if (quickOpened_) {
        close();
    } else {
        pushHallOfFame();
    }
}

void Events::pushHallOfFame() {
    if (eventPage_->hallShown())
        eventPage_->showEvent();
    else
        eventPage_->showHall();
    updateRotation();
}

void Events::openLeaderboard() {
    if (auto* screen = MenuController::sharedInstance())
        screen->openGameService([] { bridge().showLeaderboard(""); });
}

void Events::pushEventsReminderDisable() {
    store().set(keys::SettingEventNoti, false);
    if (eventPage_)
        eventPage_->showReminder();
}

void Events::updateEventTime() {
    if (!eventPage_)
        return;
    // Compares event numbers, not raw codes, so going from 104 on the first day to 4 on the second
    // changes nothing, while -4 turning into 4 does.
    const bool hasBegunOrEnded = eventNumberOf(bridge().isEventRunning()) != eventCode_;
    // `secondsLeft_` stands still in this branch. With the hall open from the event's page, this
    // call turns back to the event, and the next one finds the condition still true and closes.
    if (hasBegunOrEnded || secondsLeft_ == justUnderFourDays)
        pushCloseEvents();
    else
        countDown();
}

void Events::createEvents() {
    eventCode_ = eventNumberOf(bridge().isEventRunning());
    const EventStatus event = loadEvent(eventCode_);
    // Cleared after `loadEvent` has read it; the other way round, `levelJustWon` would be lost.
    store().set(keys::eventLevelCompleted, false);
    secondsLeft_ = bridge().calculateRemainingEventTime();

    auto page = std::make_unique<EventPage>(*this, event);
    // Taken before the move below leaves `page` empty.
    eventPage_ = *page;
    showPage(std::move(page));
    countDown();
}

void Events::countDown() {
    eventPage_->showCountdown(ui::countdownText(--secondsLeft_));
    if (secondsLeft_ < 0)
        secondsLeft_ = bridge().calculateRemainingEventTime();
}

} // namespace tablebright
