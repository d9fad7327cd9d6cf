// A moment in local time as the store keeps it: the 56 little-endian bytes of a 64-bit device's
// `struct tm`, with zeros where that has padding and a pointer.
#pragma once

#include "challenges/Date.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <vector>

namespace tablebright {

struct DateRecord {
    static constexpr std::size_t size = 56;
    static constexpr int baseYear = 1900;

    std::int32_t second = 0;
    std::int32_t minute = 0;
    std::int32_t hour = 0;
    std::int32_t day = 1;
    std::int32_t month = 0;     ///< January is 0.
    std::int32_t year = 0;      ///< Since `baseYear`.
    std::int32_t weekday = 0;   ///< Sunday is 0.
    std::int32_t dayOfYear = 0; ///< 1 January is 0.
    std::int32_t daylightSaving = 0;
    std::int64_t utcOffset = 0; ///< In seconds.

    static DateRecord at(std::time_t time);
    /// The first record of a blob. Empty when the blob is too short or holds no real date.
    static std::optional<DateRecord> decode(std::span<const std::byte> bytes);

    std::vector<std::byte> encode() const;
    Date date() const { return {year + baseYear, month + 1, day}; }
    /// The same time on the clock, on another day.
    DateRecord on(const Date& date) const;
    /// The same day and second, at another time on the clock.
    DateRecord withClock(int newHour, int newMinute) const;
    std::time_t time() const;
};

/// A date from its parts as the bridge counts them.
inline Date dateOf(int day, int month, int yearsSince1900) {
    return {yearsSince1900 + DateRecord::baseYear, month, day};
}

} // namespace tablebright
