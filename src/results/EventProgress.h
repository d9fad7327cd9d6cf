// The stored progress through the seasonal events, and the hall of fame of those completed.
#pragma once

namespace tablebright {

inline constexpr int levelsPerEvent = 9;

/// Drops the levels won so far unless they belong to this event. `eventNumber` is the running event's id,
/// minus the id on the day before an event, or 0.
void followEvent(int eventNumber);

/// Counts one level; the last one puts the event into the hall of fame. `year` counts from 1900.
void recordEventWin(int eventNumber, int year);

bool isEventCompleted();

} // namespace tablebright
