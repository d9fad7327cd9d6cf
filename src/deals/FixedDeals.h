// The deals that are known to be winnable with four free cells.
#pragma once

#include "table/rules/Face.h"

namespace tablebright {

/// The first game of a fresh install.
Deal firstGameDeal();

/// The daily deals repeat every 32 days.
Deal dailyDeal(int dayOfYear);

} // namespace tablebright
