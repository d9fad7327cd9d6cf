// The bridge: the event calendar and the reminders.
#include "app/Config.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "challenges/EventCalendar.h"
#include "challenges/Reminders.h"
#include "engine/core/System.h"
#include "engine/storage/SettingsStore.h"
#include "screen/MenuController.h"

namespace tablebright {
namespace {

using engine::store;

/// A mere glance at the app does not put the reminders off.
constexpr int shortestVisitSeconds = 3;

} // namespace

bool PlatformBridge::hasEvents() const {
    // Events are ruled out by package id. An activity that answers false to both questions leaves
    // them on.
    return !isAppID(config::of(Edition::FreeCell).packageId) &&
           !isAppID(config::of(Edition::Spider).packageId);
}

EventCode PlatformBridge::isEventRunning(bool today, int day, int month, int year) const {
    if (!hasEvents())
        return 0;
    // With today set, the three numbers are ignored. Otherwise they go into Date in reverse order,
    // year first, and the year is taken as given, with no baseYear added.
    return eventCodeOn(today ? DateRecord::at(engine::now()).date() : Date{year, month, day});
}

int PlatformBridge::calculateRemainingEventTime() const {
    return hasEvents() ? remainingEventSeconds(DateRecord::at(engine::now())) : 0;
}

void PlatformBridge::calculateLocalNotifications() const {
    const MenuController* screen = MenuController::sharedInstance();
    // Without a menu screen the visit counts as 0 seconds, so nothing is planned. A visit of 2
    // seconds ends below as well, one of 3 goes on.
    const int foregroundSeconds = screen ? screen->foregroundSeconds : 0;
    if (foregroundSeconds < shortestVisitSeconds)
        return;
    // Gathered before the marker is written below, so that the very first plan still sees
    // firstSchedule as true.
    const ReminderSituation situation{
        .now = engine::now(),
        .foregroundSeconds = foregroundSeconds,
        .reminders = store().get(keys::SettingLocalNoti),
        .dailyReminder = store().get(keys::dailyReminderEnabled),
        .eventNotices = store().get(keys::SettingEventNoti),
        .fixedTime = store().get(keys::RemoteThirdFixedNotiTime),
        .editionHasEvents = hasEvents(),
        .firstSchedule = store().get(keys::firstTimeNoti).empty(),
        .gameInProgress = store().get(keys::lastMoves) > 0 || store().get(keys::lastPoints) != 0,
    };
    // While reminders are switched off the marker stays empty, and the first schedule is still to
    // come when they are switched on.
    if (situation.reminders && situation.firstSchedule)
        store().set(keys::firstTimeNoti, "TRUE");
    for (const Reminder& reminder : planReminders(situation))
        showLocalNotification(reminder.titleKey, reminder.textKey, reminder.delaySeconds, reminder.id);
}

} // namespace tablebright
