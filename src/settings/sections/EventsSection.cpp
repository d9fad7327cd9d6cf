/*
 * Adds the event rows to the settings list and handles their taps. createEvent() returns the top
 * for the next section, so with the event option off it hands back its own top and leaves no gap.
 * The two switches flip their stored option before the menu or the bridge hears of it.
 */
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "challenges/EventCode.h"
#include "settings/sections/Hooks.h"
#include "settings/sections/SectionBuilder.h"
#include "ui/Effects.h"

namespace tablebright {
namespace {

constexpr ToggleRow toggleRows[] = {
    {"autocomplete Popup", keys::SettingEventPopup, &SettingsScrollView::pushEventA},
    {"localNot", keys::SettingEventNoti, &SettingsScrollView::pushEventB},
};

/// Shown while an event runs and on the day before.
void addEventIcon(SectionBuilder& section, float side) {
    // A code of 0 means no icon; other codes are turned into the event number that selects the
    // picture.
    const EventCode code = bridge().isEventRunning();
    if (code == 0)
        return;
    // Offset and tilt are both multiplied by side, so a change of its sign moves the icon from 89
    // left of the centre line to 89 right and tilts it the other way.
    auto& icon = section.content().add<Sprite>(
        {.at = section.at({-89 * side, 6}), .z = 7, .scale = 0.45f, .rotation = -7 * side},
        eventIconPicture(eventNumberOf(code)));
    icon.run(repeatForever(sequence(delay(1.8f), ui::wobble(-6, 0.1f), delay(1.1f))));
}

} // namespace

float SettingsScrollView::createEvent(float top) {
    if (!store().get(keys::eventVersionEnabled))
        return top;
    SectionBuilder section(*this, top, "EVENTSSTRING");
    addEventIcon(section, layout_.side());
    section.toggleRows(toggleRows, 44);
    section.wideButton("eventName_upcoming_HallOfFame", "MenuIconEvents.webp", 109, 0.55f,
                       &SettingsScrollView::pushHallOfFame);
    return section.end(139);
}

void SettingsScrollView::pushEventA() {
    flip(keys::SettingEventPopup);
    tell(&MenuController::pushEventPopupDisable);
    tell(&MenuController::updateEventButtons);
}

void SettingsScrollView::pushEventB() {
    if (!flip(keys::SettingEventNoti))
        return;
    // A permission that is already granted switches the daily reminder on as well.
    bridge().registerNotifications();
    showStoredValues();
}

void SettingsScrollView::pushHallOfFame() {
    if (!settingsArrived())
        return;
    // The flag is true just while pushEvents() runs, so a later opening of the events does not
    // find it still set.
    store().set(keys::quickOpenHallOfFame, true);
    tell(&MenuController::pushEvents);
    store().set(keys::quickOpenHallOfFame, false);
}

} // namespace tablebright
