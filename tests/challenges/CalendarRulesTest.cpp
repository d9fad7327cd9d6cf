/*
 * Checks the calendar's rules without starting the game: how a month is laid out in week rows,
 * which days can be played, which day is proposed, and how a date is written. A `MonthGrid` is
 * built from a month, the span of offered days and a callback that answers whether a cell is
 * solved; `chooseDay` then works on the finished grid. Today is fixed at 10 March 2026, so the
 * expected days can be read from the tables.
 */
#include "challenges/DateText.h"
#include "challenges/calendar/DayChoice.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace tablebright::test {
namespace {

constexpr Date today{2026, 3, 10};

// Offers every day from the start of 2024 up to today. Solved days are given by their number
// alone, so the set applies to whichever month is asked for.
MonthGrid monthOf(const Date& month, const std::set<int>& solved = {}) {
    return {month, {{2024, 1, 1}, today}, [&](const CalendarCell& cell, const CalendarCellState&) {
                return CalendarCellState{.solved = solved.contains(cell.day())};
            }};
}

TEST(CalendarRules, AMonthTakesFourToSixWeekRows) {
    const struct {
        Date month;
        // Columns count from 1 at Sunday and the first week is row 2. August 2025 starts on a
        // Friday, column 6, so 5 empty cells and 31 days make 36 cells, which need six weeks and
        // end in row 7.
        int length, firstColumn, lastRow;
    } cases[] = {{{2026, 2, 1}, 28, 1, 5}, {{2024, 2, 1}, 29, 5, 6}, {{2025, 8, 1}, 31, 6, 7}};
    for (const auto& [month, length, firstColumn, lastRow] : cases) {
        const MonthGrid grid = monthOf(month);
        EXPECT_EQ(grid.length(), length);
        EXPECT_EQ(grid.days().front().column, firstColumn);
        EXPECT_EQ(grid.days().back().row, lastRow);
    }
}

TEST(CalendarRules, OnlyTheFirstMonthAndTodaysMonthAreCutShort) {
    const struct {
        const char* what;
        Date month;
        OfferedDays offered;
        // Both ends are included. When the first offered day, 15 March, lies after today, 10
        // March, nothing can be played, and the bounds 0 and -1 keep the loop for the expected
        // days empty.
        int firstPlayable, lastPlayable;
    } cases[] = {
        {"the first month", {2026, 1, 1}, {{2026, 1, 15}, today}, 15, 31},
        {"a month in between", {2026, 2, 1}, {{2026, 1, 15}, today}, 1, 28},
        {"today's month", today, {{2026, 1, 15}, today}, 1, 10},
        {"both at once", today, {{2026, 3, 4}, today}, 4, 10},
        {"clock set back a month", {2026, 2, 1}, {{2026, 3, 1}, {2026, 2, 20}}, 1, 20},
        {"clock set back within the first month", today, {{2026, 3, 15}, today}, 0, -1},
    };
    for (const auto& [what, month, offered, firstPlayable, lastPlayable] : cases) {
        const MonthGrid grid(month, offered, [](const CalendarCell&, const CalendarCellState&) {
            return CalendarCellState{};
        });
        std::vector<int> playable, expected;
        for (const CalendarDay& day : grid.days())
            if (day.playable)
                playable.push_back(day.date.day);
        for (int day = firstPlayable; day <= lastPlayable; ++day)
            expected.push_back(day);
        EXPECT_EQ(playable, expected) << what;
    }
}

TEST(CalendarRules, TheProposedDay) {
    // A challenge under way comes before everything else, but a played day without one is ignored.
    // An earlier selection counts only if month and year both match the grid. Otherwise today is
    // proposed, or the latest open day before it if today is solved, and today again once all
    // offered days of the month are solved.
    const struct {
        const char* what;
        std::set<int> solved;
        CalendarSituation situation;
        int day;
    } cases[] = {
        {"nothing solved", {}, {today}, 10},
        {"only yesterday is open", {10}, {today}, 9},
        {"both are solved", {9, 10}, {today}, 10},
        {"a challenge under way",
         {},
         {.today = today, .played = Date{2026, 3, 4}, .challengeActive = true},
         4},
        {"a leftover played day", {}, {.today = today, .played = Date{2026, 3, 4}}, 10},
        {"an earlier selection", {}, {.today = today, .selected = Date{2026, 3, 2}}, 2},
        {"a selection in another month", {}, {.today = today, .selected = Date{2026, 2, 2}}, 0},
        {"a selection a year ago", {}, {.today = today, .selected = Date{2025, 3, 25}}, 0},
    };
    for (const auto& [what, solved, situation, day] : cases) {
        const MonthGrid grid = monthOf(today, solved);
        const DayChoice choice = chooseDay(grid, situation);
        // 0 stands for no proposed day, since no real day has that number.
        EXPECT_EQ(choice.day ? choice.day->date.day : 0, day) << what;
    }
}

TEST(CalendarRules, TheDayIsWrittenAsItsLanguageDoes) {
    // "M" is passed in as the month's name, so the cases check just the order, the spaces and the
    // marks around it.
    const std::pair<const char*, const char*> cases[] = {{"en", "M 5"},  {"zh", "M5日"},   {"ko", "M 5 일"},
                                                         {"fi", "5. M"}, {"pt", "5 de M"}, {"ar", "5 M"}};
    for (const auto& [language, text] : cases)
        EXPECT_EQ(dayAndMonthText(5, "M", language), text);
}

} // namespace
} // namespace tablebright::test
