// The stored results of Vegas-scored games.
#pragma once

#include "screen/RunningGame.h"

namespace tablebright {

/// With Vegas scoring on, enters a game that is being left into the running total and the best results.
void recordVegasResult(const RunningGame& game);

} // namespace tablebright
