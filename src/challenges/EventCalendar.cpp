/*
 * Looks up in fixed tables which event covers a date, then compares neighbouring days to tell a
 * first day, an eve or the time left. All of this goes through `eventOn`, which returns 0 for a
 * day without an event. No state is kept, so a date gives the same answer each time.
 */
#include "challenges/EventCalendar.h"

#include <algorithm>
#include <span>

namespace tablebright {
namespace {

struct Day {
    int month;
    int day;

    // Compares the month before the day, following the order of the members; the range test in
    // `eventAmong` depends on that.
    auto operator<=>(const Day&) const = default;
};

struct Window {
    int event;
    Day first;
    Day last;
};

constexpr Window everyYear[] = {
    {1, {1, 1}, {1, 21}},   {4, {2, 14}, {2, 21}},    {6, {4, 1}, {4, 10}},   {8, {4, 22}, {4, 30}},
    {9, {6, 8}, {6, 20}},   {10, {7, 2}, {7, 15}},    {11, {7, 30}, {8, 15}}, {13, {10, 31}, {11, 7}},
    {15, {12, 1}, {12, 5}}, {16, {12, 10}, {12, 31}},
};

/// The days of the month on which the movable events begin or end.
struct MovableDays {
    int year;
    int februaryEnd;
    int marchStart;
    int septemberEnd;
    int novemberEnd;
};

// Either leaves its window empty.
constexpr int noEnd = 0;
// The March window ends on the 28th, so no day fits between 32 and 28.
constexpr int noStart = 32;

constexpr MovableDays movableDays[] = {
    {2021, 13, noStart, noEnd, 25}, {2022, 13, 19, 17, 24}, {2023, 12, 8, 16, 23},  {2024, 11, 25, 21, 28},
    {2025, 9, 14, 20, 27},          {2026, 8, 4, 19, 26},   {2027, 13, 22, 18, 25}, {2028, 13, 11, 16, 23},
    {2029, 11, 1, 22, 22},          {2030, 10, 20, 21, 28}, {2031, 9, 9, 20, 27},   {2032, 8, 27, 18, 25},
    {2033, noEnd, noStart, 17, 24},
};

int eventAmong(std::span<const Window> windows, Day day) {
    const auto window = std::ranges::find_if(
        windows, [day](const Window& candidate) { return candidate.first <= day && day <= candidate.last; });
    return window == windows.end() ? 0 : window->event;
}

int eventOn(const Date& date) {
    const Day day{date.month, date.day};
    if (const int event = eventAmong(everyYear, day)) {
        return event;
    }
    // Years outside the table have just the yearly windows.
    const auto* days = std::ranges::find(movableDays, date.year, &MovableDays::year);
    if (days == std::end(movableDays)) {
        return 0;
    }
    // Event 15 takes over the day after event 14 and runs on into its yearly window of 1 to 5
    // December, so in a listed year 1 December is not a first day.
    const Window thisYear[] = {
        {2, {2, 1}, {2, days->februaryEnd}},         {5, {3, days->marchStart}, {3, 28}},
        {12, {9, 5}, {9, days->septemberEnd}},       {14, {11, 15}, {11, days->novemberEnd}},
        {15, {11, days->novemberEnd + 1}, {11, 30}},
    };
    return eventAmong(thisYear, day);
}

} // namespace

EventCode eventCodeOn(const Date& date) {
    const int event = eventOn(date);
    if (event == 0) {
        return -eventOn(date.plusDays(1));
    }
    // 13, 14 and 15 February 2024 give -4, 104 and 4.
    return eventOn(date.plusDays(-1)) == event ? event : firstDayOffset + event;
}

int remainingEventSeconds(const DateRecord& now) {
    const int event = eventOn(now.date());
    if (event == 0) {
        return 0;
    }
    int days = 1;
    while (eventOn(now.date().plusDays(days)) == event) {
        ++days;
    }
    // On 20 January at 18:00 event 1 has two days left, today included: 172800 - 64800 = 108000.
    return days * 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
}

} // namespace tablebright
