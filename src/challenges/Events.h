// The screen of the seasonal event, with the hall of fame as its second page.
#pragma once

#include "challenges/ChallengeScreen.h"

namespace tablebright {

class EventPage;

class Events : public ChallengeScreen, public LiveInstance<Events> {
public:
    static std::unique_ptr<Events> createScene() { return std::make_unique<Events>(); }

    /// Opens on the hall of fame while "quickOpenHallOfFame" is set.
    void openEvents();
    /// From a hall of fame that was reached through the event's page, this only goes back there.
    void pushCloseEvents();
    /// A tap beside the page.
    void pushCloseEventsBack();
    /// Takes the page away and does nothing else.
    void pushCloseEventsForceTouch() { dropPage(); }

    void pushPlay();
    /// Turns from the event to the hall of fame, or back.
    void pushHallOfFame();
    void openLeaderboard();
    /// The player has been asked for the permission to notify, and it is still missing.
    void pushEventsReminderDisable();

    /// The game scene calls this once a second. The screen closes when its event begins or ends.
    void updateEventTime();

private:
    void createEvents();
    void countDown();

    Ref<EventPage> eventPage_;
    int secondsLeft_ = 0;
    /// Of the event that the page shows.
    int eventCode_ = 0;
    bool quickOpened_ = false;
};

} // namespace tablebright
