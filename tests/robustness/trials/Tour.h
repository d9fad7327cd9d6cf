// A fixed walk through every screen. It calls the game scene's operations, so it needs no working button.
#pragma once

#include "robustness/trials/RandomPlayer.h"

namespace tablebright::test {

/// Calls `inspect` on each screen, once in each orientation. Ends with a won game.
void tourEveryScreen(TestGame& game, Trail& trail, Tally& tally, const std::function<void()>& inspect);

} // namespace tablebright::test
