// What the calendar asks the bridge about a day, and what it is told.
#pragma once

namespace tablebright {

/// One cell of the calendar's month grid.
struct CalendarCell {
    int column = 0;
    int row = 0;
    int firstWeekday = 0; ///< Of the month's 1st; Sunday is 0.
    int month = 1;        ///< 1..12
    int year = 0;         ///< Since 1900.
    int monthLength = 0;

    /// Outside 1..monthLength for the cells before and after the month.
    int day() const { return column + 7 * row - firstWeekday - 14; }
};

/// What a cell shows, with running counts over the month's cells up to and including it.
struct CalendarCellState {
    bool solved = false;
    bool isSelectedDate = false;
    bool solvedOnItsDay = false;
    int selectedCount = 0;
    int otherCount = 0;
    int solvedCount = 0;
};

} // namespace tablebright
