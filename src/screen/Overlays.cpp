/*
 * Creates the covering screens as children of the game scene and keeps a Ref to those it must
 * reach again. Opening creates a screen where none exists and then tells it to open; closing first
 * asks whether it is open, then leaves the closing to the screen itself. A Ref that is set
 * therefore means that the screen exists, not that it is visible. Settings are the exception in
 * that creating and opening are two calls, and the tutorial is reached through its shared instance
 * instead of a Ref.
 */
#include "screen/Overlays.h"

#include "challenges/DailyChallenge.h"
#include "challenges/Events.h"
#include "consent/GDPR.h"
#include "consent/Tutorial.h"
#include "results/Statistik.h"
#include "settings/Settings.h"
#include "settings/SettingsScrollView.h"
#include "settings/styles/StylePopup.h"
#include "settings/styles/StyleScrollView.h"

namespace tablebright {

// A settings screen that is on its way out is replaced with a fresh one, because reopening it
// would reuse a screen about to go. One that is not leaving is kept, so a repeated call is
// harmless. Its z-order of 10 lies below the 20 of the style picker, which can therefore open on
// top of it.
void Overlays::createSettings() {
    if (settingsScreen && settingsScreen->isLeaving())
        removeSettings();
    if (!settingsScreen)
        settingsScreen = scene_.addChild(Settings::createScene(), 10);
}

void Overlays::openSettings() {
    // There is no null check here: createSettings() has to come first.
    settingsScreen->openSettigs(false);
}

bool Overlays::settingsOpen() const {
    return settingsScreen && settingsScreen->isOpen();
}

void Overlays::closeSettings() {
    if (settingsOpen())
        settingsScreen->pushCloseSettings();
}

void Overlays::closeSettingsFast() {
    if (settingsOpen())
        settingsScreen->pushCloseSettingsFast();
}

// The list is found through its shared instance, and without one the call does nothing.
void Overlays::leaveSettingsSubPage() {
    if (auto* list = SettingsScrollView::sharedInstance())
        list->pushBack();
}

void Overlays::layOutSettings() {
    if (settingsOpen())
        settingsScreen->updateRotation();
}

void Overlays::removeSettings() {
    // createSettings() relies on the Ref being empty after this.
    settingsScreen.remove();
}

void Overlays::openStylePicker(StyleTab tab) {
    if (!styleScreen)
        styleScreen = scene_.addChild(StylePopup::createScene(), screenZOrder);
    // Taken anew at each opening, so the answer from an earlier visit does not linger. It must be
    // read while the settings are in the state the player came from.
    styleOpenedFromSettings = settingsOpen();
    styleScreen->openStyle(tab);
}

bool Overlays::stylePickerOpen() const {
    return styleScreen && styleScreen->isOpen();
}

void Overlays::closeStylePicker() {
    if (stylePickerOpen())
        styleScreen->pushCloseStyle();
}

// Refreshes the grid of styles after a photo was picked; if the grid has gone in the meantime,
// nothing happens.
void Overlays::showPickedPhoto() {
    if (auto* grid = StyleScrollView::sharedInstance()) {
        grid->updateFromPicker();
        grid->UpdateCostumImage();
    }
}

void Overlays::removeStylePicker() {
    styleScreen.remove();
}

void Overlays::openStatistics() {
    if (!statistikScreen)
        statistikScreen = scene_.addChild(Statistik::createScene(), screenZOrder);
    statistikScreen->openStatistik();
}

bool Overlays::statisticsOpen() const {
    return statistikScreen && statistikScreen->isOpen();
}

void Overlays::closeStatistics() {
    if (statisticsOpen())
        statistikScreen->pushCloseStatistics();
}

void Overlays::openCalendar() {
    if (!dailyChallengeScreen)
        dailyChallengeScreen = scene_.addChild(DailyChallenge::createScene(), screenZOrder);
    dailyChallengeScreen->openDailyChallenge();
}

bool Overlays::calendarOpen() const {
    return dailyChallengeScreen && dailyChallengeScreen->isOpen();
}

void Overlays::closeCalendar() {
    if (calendarOpen())
        dailyChallengeScreen->pushCloseDailyChallenge();
}

void Overlays::openEvents() {
    if (!eventsScreen)
        eventsScreen = scene_.addChild(Events::createScene(), screenZOrder);
    eventsScreen->openEvents();
}

bool Overlays::eventsOpen() const {
    return eventsScreen && eventsScreen->isOpen();
}

void Overlays::closeEvents() {
    if (eventsOpen())
        eventsScreen->pushCloseEvents();
}

// Tests for existence, not for being open, so a closed events screen that has been kept goes on
// receiving the ticks.
void Overlays::tickEventCountdown() {
    if (eventsScreen)
        eventsScreen->updateEventTime();
}

// Both calls are safe to make without knowing which screen is up, as each checks for itself.
void Overlays::closeChallenges() {
    closeCalendar();
    closeEvents();
}

void Overlays::dropChallenges() {
    if (calendarOpen())
        dailyChallengeScreen->pushCloseDailyChallengeForceTouch();
    if (eventsOpen())
        eventsScreen->pushCloseEventsForceTouch();
}

void Overlays::openTutorial() {
    scene_.addChild(Tutorial::createScene(), 1000);
}

// Existence counts as open here, unlike for the screens with an isOpen() of their own.
bool Overlays::tutorialOpen() const {
    return Tutorial::sharedInstance() != nullptr;
}

void Overlays::closeTutorial() {
    if (auto* tutorial = Tutorial::sharedInstance())
        tutorial->pushCloseTutorial();
}

void Overlays::openConsent() {
    scene_.addChild(GDPR::createScene(), screenZOrder);
    // consentOpen() looks at this Ref alone, so it has to be emptied when the consent screen goes,
    // or the table would still count as covered.
    consentDimPanel = scene_.add<Sprite>({.z = 6, .visible = false}, "GewonnenPopUpNew.webp");
}

} // namespace tablebright
