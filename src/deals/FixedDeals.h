// The deals that are known to be winnable with four free cells.
#pragma once

#include "table/rules/Face.h"

namespace tablebright {

/// The first game of a fresh install.
Deal firstGameDeal();

/// The daily deals repeat every 32 days.
Deal dailyDeal(int dayOfYear);

/// The daily deals and the first game's.
inline constexpr int fixedDealCount = 33;
/// Numbers 0 to 31 are the daily deals, 32 is the first game's, which a fresh install has played.
Deal fixedDeal(int number);

} // namespace tablebright
