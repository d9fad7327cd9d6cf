/*
 * Turns the player's situation into a list of notifications, each with a delay in seconds from
 * `situation.now`. `Planner` works out the local time once, and its delay methods count from that
 * one moment. `plan` adds the groups whose switches are on; the list is not sorted by time.
 */
#include "challenges/Reminders.h"

#include "challenges/DateRecord.h"
#include "challenges/EventCalendar.h"

#include <utility>

namespace tablebright {
namespace {

constexpr const char* challengeTitle = "localTitleChallenge";
constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

class Planner {
public:
    explicit Planner(const ReminderSituation& situation)
        : situation_(situation), now_(DateRecord::at(situation.now)) {}

    // Callable only on an rvalue, as it moves the list out and leaves the planner spent.
    std::vector<Reminder> plan() && {
        if (situation_.reminders && situation_.dailyReminder) {
            add(1, "localTxtChallenge", secondsUntil(1, 17, 30));
        }
        if (situation_.editionHasEvents && (situation_.eventNotices || situation_.reminders)) {
            addEventNotices();
        }
        if (situation_.reminders) {
            add(2, "localTxtKlo_1", nextDayDelay());
            add(4, "localTxtKlo_2", weeksDelay(1));
            add(5, "localTxtKlo_3", weeksDelay(2));
            add(6, "localTxtKlo_4", weeksDelay(4));
        }
        if (situation_.reminders && situation_.firstSchedule) {
            add(7, situation_.gameInProgress ? "localTxt_ContinueLastGame" : "localTxt_StartNewGame",
                situation_.fixedTime ? fixedTimeDelay(28) : hour);
        }
        return std::move(reminders_);
    }

private:
    void add(int id, const char* textKey, int delay, const char* titleKey = challengeTitle) {
        reminders_.push_back({id, titleKey, textKey, delay});
    }

    void addEventNotices() {
        // Both ends count: on 1 January 2025, day 0 and day 365 each start event 1, which puts the
        // same id in the list twice, the later date last.
        for (int days = 0; days <= 365; ++days) {
            const EventCode code = eventCodeOn(now_.date().plusDays(days));
            if (isFirstDay(code)) {
                const bool asked = situation_.eventNotices;
                // Event 4 gets id 14 or 104, both clear of the ids 1 to 7 used in `plan`.
                add(runningEvent(code) + (asked ? 10 : 100), "eventName_d",
                    secondsUntil(days, 14, now_.minute), asked ? "localTitleEvent" : challengeTitle);
            }
        }
    }

    int nextDayDelay() const {
        // Keeps clear of the daily reminder, which is due at this very minute tomorrow.
        const bool atChallengeMinute = situation_.dailyReminder && now_.hour == 17 && now_.minute == 30;
        if (situation_.fixedTime) {
            // At 08:00 with no foreground seconds this is 16:45 today, 31500 seconds away; from
            // 09:00 on it is 16:45 tomorrow.
            return fixedTimeDelay(now_.hour >= 9 ? 1 : 0) + (atChallengeMinute ? hour : 0);
        }
        // At 23:10 the result is 20:30 tomorrow, 76800 seconds away; at 02:00 it is 20:30 today,
        // 66600 seconds away.
        if (isNight()) {
            return eveningDelay(1);
        }
        // 25 hours at 17:30, otherwise 23 hours and 50 minutes, less the foreground seconds.
        return (atChallengeMinute ? day + hour : day - 10 * minute) - situation_.foregroundSeconds;
    }

    int weeksDelay(int weeks) const {
        const int days = 7 * weeks;
        if (situation_.fixedTime) {
            return fixedTimeDelay(days);
        }
        return isNight() ? eveningDelay(days) : days * day - 10 * minute - situation_.foregroundSeconds;
    }

    int fixedTimeDelay(int days) const {
        return secondsUntil(days, 17, 0) - situation_.foregroundSeconds - 15 * minute;
    }

    /// The small hours count as the end of the day before.
    int eveningDelay(int days) const { return secondsUntil(now_.hour < 8 ? days - 1 : days, 20, 30); }

    bool isNight() const { return now_.hour < 8 || now_.hour == 23; }

    int secondsUntil(int days, int atHour, int atMinute) const {
        // `withClock` keeps the current second, so seconds cancel out in the difference below.
        const DateRecord moment = now_.withClock(atHour, atMinute).on(now_.date().plusDays(days));
        // The furthest call looks 365 days ahead, about 31.5 million seconds, which fits an `int`.
        return static_cast<int>(moment.time() - situation_.now);
    }

    ReminderSituation situation_;
    DateRecord now_;
    std::vector<Reminder> reminders_;
};

} // namespace

std::vector<Reminder> planReminders(const ReminderSituation& situation) {
    return Planner(situation).plan();
}

} // namespace tablebright
