/*
 * Builds a month's days with their cell, playability and solved state, and answers searches over
 * them. The constructor fills days_ in ascending order and nothing here changes it later, so the
 * pointers that the searches hand out stay valid as long as the grid lives.
 */
#include "challenges/calendar/MonthGrid.h"

#include "challenges/DateRecord.h"

#include <algorithm>

namespace tablebright {

MonthGrid::MonthGrid(const Date& month, const OfferedDays& offered, const CellQuery& query)
    : offered_(offered) {
    // Only the first month and today's month are cut short; a clock set back before the first day thus
    // leaves today's month open up to today, or closed when the first day lies later in the same month.
    const auto inMonthOf = [&month](const Date& date) {
        return date.year == month.year && date.month == month.month;
    };
    CalendarCell cell{.firstWeekday = Date{month.year, month.month, 1}.weekday(),
                      .month = month.month,
                      .year = month.year - DateRecord::baseYear,
                      .monthLength = daysInMonth(month.month, month.year)};
    const int firstDay = inMonthOf(offered.first) ? offered.first.day : 1;
    const int lastDay = inMonthOf(offered.today) ? offered.today.day : cell.monthLength;
    for (int day = 1; day <= cell.monthLength; ++day) {
        // Weekday 0 is Sunday. In a month that starts on weekday 3, day 1 has index 3, so column 4
        // and row 2; day 5 has index 7 and opens row 3 in column 1.
        const int index = cell.firstWeekday + day - 1;
        cell.column = index % 7 + 1;
        cell.row = index / 7 + 2;
        // Each answer feeds the next query, so the days must be asked in order. After the last one
        // counts_ holds the month's totals.
        counts_ = query(cell, counts_);
        const Date date{month.year, month.month, day};
        days_.push_back({.date = date,
                         .column = cell.column,
                         .row = cell.row,
                         .playable = firstDay <= day && day <= lastDay,
                         .solved = counts_.solved,
                         .solvedOnItsDay = counts_.solvedOnItsDay,
                         .justWon = counts_.isSelectedDate});
    }
}

const CalendarDay* MonthGrid::find(int day) const {
    return find({firstDate().year, firstDate().month, day});
}

const CalendarDay* MonthGrid::find(const Date& date) const {
    const auto day = std::ranges::find(days_, date, &CalendarDay::date);
    return day == days_.end() ? nullptr : &*day;
}

const CalendarDay* MonthGrid::justWon() const {
    const auto day = std::ranges::find_if(days_, &CalendarDay::justWon);
    return day == days_.end() ? nullptr : &*day;
}

bool MonthGrid::earnsTrophy() const {
    // Needs a win in this month and a total equal to a mark; a total past a mark earns nothing.
    return justWon() && std::ranges::count(medalMarks(), monthSolvedCount()) > 0;
}

const CalendarDay* MonthGrid::lastOpenDay(int exceptDay) const {
    // Searching backwards makes the first match the latest day.
    const auto day = std::find_if(days_.rbegin(), days_.rend(), [exceptDay](const CalendarDay& candidate) {
        return candidate.playable && !candidate.solved && candidate.date.day != exceptDay;
    });
    return day == days_.rend() ? nullptr : &*day;
}

} // namespace tablebright
