// What is carried from leaving one game, through the interstitial step, to the deal of the next.
#pragma once

namespace tablebright {

struct DealRequest {
    bool newGameGuard = false;         ///< A request is under way, and further ones are ignored.
    bool skipNextInterstitial = false; ///< The player has not asked for this deal.
    bool countPlayedGame = true;       ///< False when the game being left has been counted already.
    bool reviewCheckPending = false;   ///< A won panel was left by its menu button.
};

} // namespace tablebright
