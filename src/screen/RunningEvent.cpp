/*
 * Caches what the platform bridge reports about the event, so readers use the two fields without
 * asking the bridge again. The values stay as they are until the next refresh.
 */
#include "screen/RunningEvent.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

using engine::store;

bool RunningEvent::eventPopupEnabled() const {
    // Needs a known event and both stored switches. A negative number counts as known, so the
    // button can appear on the day before.
    return known() && store().get(keys::SettingEventPopup) && store().get(keys::eventVersionEnabled);
}

void RunningEvent::refreshNumber() {
    currentEventNumber = eventNumberOf(bridge().isEventRunning());
}

void RunningEvent::refreshTime() {
    eventSecondsLeft = bridge().calculateRemainingEventTime();
}

} // namespace tablebright
