// What the game goes on with once the interstitial step is over.
#pragma once

namespace tablebright {

enum class InterstitialAction { None = 0, NewGame = 1, Replay = 2 };

} // namespace tablebright
