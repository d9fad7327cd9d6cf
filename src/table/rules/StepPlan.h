// Spells out the move of a run as single-card steps through the empty free cells and columns.
#pragma once

#include "table/rules/Board.h"

namespace tablebright {

struct Step {
    /// Which card of the run moves; 0 is its bottom card.
    int card = 0;
    Spot to;
};

/// The steps for a run of two or more cards; `board` is the position before the move.
/// They are only a show: a card may be left parked, and there are none when the planning gets stuck.
/// Whoever plays them puts every card in its place afterwards.
std::vector<Step> planSteps(const Board& board, Move move);

} // namespace tablebright
