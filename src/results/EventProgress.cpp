/*
 * Keeps the progress through one event in the settings store: `followEvent` resets it when the
 * event changes, and `recordEventWin` counts up to the last level.
 */
#include "results/EventProgress.h"

#include "app/Keys.h"
#include "engine/core/Format.h"
#include "engine/storage/SettingsStore.h"

#include <cstdlib>

namespace tablebright {

using engine::store;

void followEvent(int eventNumber) {
    // 0 and negative numbers reset the progress even when already stored.
    if (eventNumber > 0 && eventNumber == store().get(keys::currentEvent))
        return;
    store().set(keys::eventLevelCompleted, false);
    store().set(keys::currentEvent, eventNumber);
    store().set(keys::currentCompletedEventLevel, 0);
    store().set(keys::savedCompletedEventLevel, 0);
}

void recordEventWin(int eventNumber, int year) {
    store().set(keys::eventLevelCompleted, true);
    const int level = store().add(keys::currentCompletedEventLevel);
    if (level <= levelsPerEvent)
        store().add(keys::totalCompletedEventLevel);
    // Only level 9 passes, so a tenth win does not book the event twice.
    if (level != levelsPerEvent)
        return;
    store().add(keys::totalCompletedEvent);
    // Event 3 in year 125 appends "030125-".
    store().set(keys::eventsGewonnen,
                store().get(keys::eventsGewonnen) + engine::format("%02d%04d-", std::abs(eventNumber), year));
}

bool isEventCompleted() {
    return store().get(keys::currentCompletedEventLevel) >= levelsPerEvent;
}

} // namespace tablebright
