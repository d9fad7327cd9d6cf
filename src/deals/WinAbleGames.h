// The deal library: hands the card table the fixed deal that a game calls for.
#pragma once

#include "table/rules/Face.h"
#include "ui/Engine.h"

namespace tablebright {

class WinAbleGames : public Layer {
public:
    static std::unique_ptr<WinAbleGames> createScene() { return std::make_unique<WinAbleGames>(); }

    /// The first game's deal, or else that of the selected date. A daily deal needs four free cells, so
    /// asking for one also stores that setting.
    Deal getGame(bool firstGame) const;
    /// The fixed deal whose turn it is, for a winnable deal without a selected date: the turn goes through
    /// every fixed deal before one comes again, and the store keeps where it stands. Asks for four free cells
    /// as a daily deal does.
    Deal getWinnableGame() const;
};

} // namespace tablebright
