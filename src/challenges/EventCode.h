// How the event calendar names an event, and what can be read from that.
#pragma once

#include <cstdlib>
#include <string>

namespace tablebright {

/// The event calendar's answer for a date: 0 for nothing, the id of the running event, 100 + id on
/// its first day, or -id on a free day before it starts.
using EventCode = int;

inline constexpr int firstDayOffset = 100;

constexpr bool isEventId(int id) {
    return id >= 1 && id <= 16 && id != 3 && id != 7;
}

constexpr bool isFirstDay(EventCode code) {
    return code > firstDayOffset;
}

/// The running event's id, minus the id of one that starts tomorrow, or 0.
constexpr int eventNumberOf(EventCode code) {
    return isFirstDay(code) ? code - firstDayOffset : code;
}

/// The id of the event that runs on the date, or 0.
constexpr int runningEvent(EventCode code) {
    return code > 0 ? eventNumberOf(code) : 0;
}

/// The number is negative on the day before its event.
inline std::string eventIconPicture(int eventNumber) {
    return "eventIcon_" + std::to_string(std::abs(eventNumber)) + ".webp";
}

} // namespace tablebright
