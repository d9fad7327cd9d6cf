/*
 * Converts between a stored byte record, fields counted as in std::tm, and std::time_t. decode()
 * refuses input that is too short or holds no real date. on() and withClock() change a copy and
 * send it through time() and at(), so weekday, day of the year, daylight saving and offset are
 * worked out afresh for the new moment.
 */
#include "challenges/DateRecord.h"

#include <array>
#include <limits>

namespace tablebright {
namespace {

/// In their stored order, four bytes each.
constexpr std::array narrowFields{&DateRecord::second,  &DateRecord::minute,    &DateRecord::hour,
                                  &DateRecord::day,     &DateRecord::month,     &DateRecord::year,
                                  &DateRecord::weekday, &DateRecord::dayOfYear, &DateRecord::daylightSaving};
// Nine fields of four bytes end at 36, and the eight-byte offset starts at the next multiple of
// eight. encode() leaves the four bytes between as zeros.
constexpr std::size_t utcOffsetPosition = 40;

template <class Integer>
Integer read(std::span<const std::byte> bytes, std::size_t position) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        // The lowest byte comes first whatever the machine's own order: 2C 01 00 00 gives 44 + 256
        // = 300. Four bytes of FF become -1 in the cast below.
        value |= std::to_integer<std::uint64_t>(bytes[position + i]) << (8 * i);
    }
    return static_cast<Integer>(value);
}

template <class Integer>
void write(std::span<std::byte> bytes, std::size_t position, Integer value) {
    for (std::size_t i = 0; i < sizeof(Integer); ++i) {
        bytes[position + i] = static_cast<std::byte>(static_cast<std::uint64_t>(value) >> (8 * i));
    }
}

bool holdsRealDate(const DateRecord& record) {
    // Tested before date() is called, so that adding 1900 to a damaged year cannot overflow an
    // int.
    const bool fits =
        record.year < std::numeric_limits<int>::max() - DateRecord::baseYear && record.month < 12;
    return fits && record.date().isValid();
}

} // namespace

DateRecord DateRecord::at(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local)) {
        return {};
    }
    return {local.tm_sec,  local.tm_min,  local.tm_hour, local.tm_mday,  local.tm_mon,
            local.tm_year, local.tm_wday, local.tm_yday, local.tm_isdst, local.tm_gmtoff};
}

std::optional<DateRecord> DateRecord::decode(std::span<const std::byte> bytes) {
    if (bytes.size() < size) {
        return std::nullopt;
    }
    DateRecord record;
    for (std::size_t i = 0; i < narrowFields.size(); ++i) {
        record.*narrowFields[i] = read<std::int32_t>(bytes, i * sizeof(std::int32_t));
    }
    record.utcOffset = read<std::int64_t>(bytes, utcOffsetPosition);
    return holdsRealDate(record) ? std::optional(record) : std::nullopt;
}

std::vector<std::byte> DateRecord::encode() const {
    std::vector<std::byte> bytes(size);
    for (std::size_t i = 0; i < narrowFields.size(); ++i) {
        write(bytes, i * sizeof(std::int32_t), this->*narrowFields[i]);
    }
    write(bytes, utcOffsetPosition, utcOffset);
    return bytes;
}

DateRecord DateRecord::on(const Date& date) const {
    DateRecord moved = *this;
    // The clock time stays, and only the day moves: 5 March 2024 is stored as day 5, month 2, year
    // 124.
    moved.day = date.day;
    moved.month = date.month - 1;
    moved.year = date.year - baseYear;
    return at(moved.time());
}

DateRecord DateRecord::withClock(int newHour, int newMinute) const {
    DateRecord moved = *this;
    moved.hour = newHour;
    moved.minute = newMinute;
    // mktime() carries excess over, so hour 25 becomes one o'clock on the next day.
    return at(moved.time());
}

std::time_t DateRecord::time() const {
    std::tm local{};
    local.tm_sec = second;
    local.tm_min = minute;
    local.tm_hour = hour;
    local.tm_mday = day;
    local.tm_mon = month;
    local.tm_year = year;
    // Another day's daylight-saving flag would shift the clock by an hour, and near midnight the date.
    local.tm_isdst = -1;
    // mktime() ignores weekday and day of the year on input, so they need not be filled in.
    return std::mktime(&local);
}

} // namespace tablebright
