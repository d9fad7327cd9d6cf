/*
 * Does calendar arithmetic by turning dates into a running count of days and back, so month
 * lengths and leap years come from std::chrono. toDays() accepts months and days beyond their
 * range, and plusDays() and daysInMonth() rely on that.
 */
#include "challenges/Date.h"

#include <chrono>

namespace tablebright {
namespace {

namespace chrono = std::chrono;

constexpr int firstYear = 1900;
constexpr int lastYear = 9999;

chrono::sys_days toDays(const Date& date) {
    // Counting on from January and from the 1st carries any excess over: month 13 of 2024 becomes
    // January 2025, and 31 April becomes 1 May.
    const auto month = chrono::year{date.year} / chrono::January + chrono::months{date.month - 1};
    return chrono::sys_days{month / 1} + chrono::days{date.day - 1};
}

int daysBetween(const Date& from, const Date& to) {
    return static_cast<int>((toDays(to) - toDays(from)).count());
}

} // namespace

Date Date::plusDays(int days) const {
    const chrono::year_month_day date{toDays(*this) + chrono::days{days}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int Date::weekday() const {
    return static_cast<int>(chrono::weekday{toDays(*this)}.c_encoding());
}

int Date::dayOfYear() const {
    return daysBetween({year, 1, 1}, *this) + 1;
}

bool Date::isValid() const {
    // The month is tested before daysInMonth(), which would carry month 13 into the next year
    // instead of refusing it.
    return year >= firstYear && year <= lastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(month, year);
}

int daysInMonth(int month, int year) {
    return daysBetween({year, month, 1}, {year, month + 1, 1});
}

} // namespace tablebright
