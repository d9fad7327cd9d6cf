// A day of the calendar, free of clocks and time zones.
#pragma once

#include <compare>

namespace tablebright {

struct Date {
    int year = 1970; ///< In full.
    int month = 1;   ///< 1..12
    int day = 1;

    auto operator<=>(const Date&) const = default;

    /// Also carries a day that lies outside its month into the right one.
    Date plusDays(int days) const;
    /// Sunday is 0.
    int weekday() const;
    /// 1..366
    int dayOfYear() const;
    /// Whether this day exists, in a year that a device's clock could show.
    bool isValid() const;
};

int daysInMonth(int month, int year);

} // namespace tablebright
