// The two ways of arranging a new deck.
#pragma once

#include "table/rules/Face.h"

#include <functional>

namespace tablebright {

enum class GameMode : int { FreeCell = 1, Easy = 2 };

/// A uniform draw from `low` to `high`, both included.
using Draw = std::function<int(int low, int high)>;

/// In the easy mode the high cards tend to the bottom rows and the low cards to the top.
Deal shuffledDeal(GameMode mode, const Draw& draw);

} // namespace tablebright
