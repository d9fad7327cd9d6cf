// One month of daily challenges, as the calendar shows it.
#pragma once

#include "challenges/CalendarCell.h"
#include "challenges/Date.h"
#include "challenges/SolvedDays.h"

#include <array>
#include <functional>
#include <vector>

namespace tablebright {

struct CalendarDay {
    Date date{};
    int column = 1; ///< 1..7, from Sunday.
    int row = 2;    ///< 2..7; the first row names the weekdays.
    /// Dimmed and closed to taps when false; the calendar may still propose the day.
    bool playable = false;
    bool solved = false;
    bool solvedOnItsDay = false;
    bool justWon = false;
};

/// The days that the calendar offers, both included.
struct OfferedDays {
    Date first{};
    Date today{};
};

class MonthGrid {
public:
    /// Answers a cell's state, given that of the cell before it.
    using CellQuery = std::function<CalendarCellState(const CalendarCell&, const CalendarCellState&)>;

    /// `month` is any day of the month.
    MonthGrid(const Date& month, const OfferedDays& offered, const CellQuery& query);

    const std::vector<CalendarDay>& days() const { return days_; }
    int length() const { return static_cast<int>(days_.size()); }
    const Date& firstDate() const { return days_.front().date; }
    const Date& lastDate() const { return days_.back().date; }
    /// Null when the month has no such day.
    const CalendarDay* find(int day) const;
    const CalendarDay* find(const Date& date) const;

    bool hasMonthBefore() const { return offered_.first < firstDate(); }
    bool hasMonthAfter() const { return offered_.today > lastDate(); }

    int monthSolvedCount() const { return counts_.solvedCount; }
    /// Leaves out a day that has just been won.
    int otherSolvedCount() const { return counts_.otherCount; }
    /// Null unless the day just won lies in this month.
    const CalendarDay* justWon() const;
    /// The numbers of solved days that bring a medal.
    std::array<int, 3> medalMarks() const { return medalMarksOf(length()); }
    bool earnsTrophy() const;
    /// The latest day that is still to be solved, other than `exceptDay`; null when there is none.
    const CalendarDay* lastOpenDay(int exceptDay) const;

private:
    OfferedDays offered_;
    std::vector<CalendarDay> days_;
    CalendarCellState counts_;
};

} // namespace tablebright
