// The seasonal events' fixed calendar. Whether an edition has events at all is the caller's matter.
#pragma once

#include "challenges/Date.h"
#include "challenges/DateRecord.h"
#include "challenges/EventCode.h"

namespace tablebright {

EventCode eventCodeOn(const Date& date);

/// Seconds until the running event's last day is over, at 86400 a day; 0 without an event.
int remainingEventSeconds(const DateRecord& now);

} // namespace tablebright
