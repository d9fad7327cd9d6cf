// Plans the notifications that invite the player back.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace tablebright {

/// A local notification that brings the player back. Scheduling an id again replaces it.
struct Reminder {
    int id = 0;
    std::string titleKey;
    std::string textKey;
    int delaySeconds = 0; ///< Zero or less for a moment that has passed.
};

/// Everything that the schedule depends on.
struct ReminderSituation {
    std::time_t now = 0;
    int foregroundSeconds = 0;
    bool reminders = false; ///< The main switch.
    bool dailyReminder = false;
    bool eventNotices = false;
    bool fixedTime = false; ///< Come-back reminders come in the late afternoon, whenever was played.
    bool editionHasEvents = false;
    bool firstSchedule = false;
    bool gameInProgress = false;
};

std::vector<Reminder> planReminders(const ReminderSituation& situation);

} // namespace tablebright
