// The daily-challenge calendar: which month is shown, which day is picked, and what its buttons do.
#pragma once

#include "challenges/ChallengeScreen.h"
#include "challenges/calendar/DayChoice.h"

namespace tablebright {

class CalendarPage;

class DailyChallenge : public ChallengeScreen, public LiveInstance<DailyChallenge> {
public:
    static std::unique_ptr<DailyChallenge> createScene() { return std::make_unique<DailyChallenge>(); }

    /// The first opening ever goes straight on to today's challenge.
    void openDailyChallenge();
    void pushCloseDailyChallenge() { close(); }
    /// Takes the page away and does nothing else.
    void pushCloseDailyChallengeForceTouch() { dropPage(); }

    void pushPlay();
    void pushDayFeld(const CalendarDay& day);
    void pushMonthBack() { calculateDayThings(month_->firstDate().plusDays(-1)); }
    void pushMonthForward() { calculateDayThings(month_->lastDate().plusDays(1)); }
    void pushTrophy();
    /// The player has been asked for the permission to notify, and it is still missing.
    void pushDailyReminderDisable();

private:
    /// What lasts from an opening to the next.
    struct Visit {
        OfferedDays offered{};
        CalendarSituation situation{};
        /// The day that Play starts.
        CalendarDay pick{};
        const char* playCaptionKey = "play";
        /// The day whose crown this visit has celebrated.
        std::optional<CalendarDay> crowned{};
    };

    void setDatum();
    /// Reads the month that holds this date and settles on one of its days.
    DayChoice loadMonth(const Date& date);
    void createDailyChallenge(const DayChoice& choice);
    /// Turns the page to the month that holds this date.
    void calculateDayThings(const Date& month);
    void pick(const CalendarDay& day);
    void select(const CalendarDay& day);
    void selectNextOpenDay();

    Visit visit_;
    std::optional<MonthGrid> month_;
    Ref<CalendarPage> calendar_;
};

} // namespace tablebright
