// What the events screen shows of today's event. It is fixed at the opening.
#pragma once

#include "results/EventProgress.h"

namespace tablebright {

struct EventStatus {
    int eventId = 0;         ///< 0 when there is none.
    bool upcoming = false;   ///< It starts tomorrow.
    int completedLevels = 0; ///< 0..levelsPerEvent
    bool levelJustWon = false;

    bool completed() const { return completedLevels == levelsPerEvent; }
    bool playable() const { return !upcoming && !completed(); }
};

} // namespace tablebright
