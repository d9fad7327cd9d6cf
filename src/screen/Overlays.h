// The screens that open over the table. They belong to other parts of the game; this is the one place
// where the game scene creates them, asks after them and closes them.
#pragma once

#include "settings/styles/StyleTab.h"
#include "ui/Engine.h"

namespace tablebright {

class DailyChallenge;
class Events;
class Settings;
class Statistik;
class StylePopup;

/// Closing a screen that is not open does nothing.
class Overlays {
public:
    explicit Overlays(Node& scene) : scene_(scene) {}

    /// Settings and the style picker live from their opening to their removal.
    void createSettings();
    void openSettings();
    bool settingsOpen() const;
    void closeSettings();
    /// Without the question whether to deal anew.
    void closeSettingsFast();
    void leaveSettingsSubPage();
    void layOutSettings();
    void removeSettings();

    void openStylePicker(StyleTab tab);
    bool stylePickerOpen() const;
    void closeStylePicker();
    void showPickedPhoto();
    void removeStylePicker();

    /// The statistics, the calendar and the events screen are created at their first opening and kept.
    void openStatistics();
    bool statisticsOpen() const;
    void closeStatistics();

    void openCalendar();
    bool calendarOpen() const;
    void closeCalendar();

    void openEvents();
    bool eventsOpen() const;
    /// On the hall of fame this only returns to the event's page.
    void closeEvents();
    void tickEventCountdown();

    bool challengesOpen() const { return calendarOpen() || eventsOpen(); }
    void closeChallenges();
    /// Takes the calendar and the events screen away without their closing steps.
    void dropChallenges();

    void openTutorial();
    bool tutorialOpen() const;
    void closeTutorial();

    void openConsent();
    bool consentOpen() const { return consentDimPanel != nullptr; }

    Ref<Settings> settingsScreen;
    Ref<StylePopup> styleScreen;
    Ref<Statistik> statistikScreen;
    Ref<DailyChallenge> dailyChallengeScreen;
    Ref<Events> eventsScreen;
    /// Never seen; it marks that the consent screen is up.
    Ref<Sprite> consentDimPanel;
    bool styleOpenedFromSettings = false;

private:
    static constexpr int screenZOrder = 20;

    Node& scene_;
};

} // namespace tablebright
