// The moves that a position offers.
#pragma once

#include "harness/Positions.h"

namespace tablebright::test {

/// Of several empty places of a kind only the first is offered.
std::vector<WrittenMove> legalMoves(const Board& board);

/// The winning line of the game on the table; empty unless it is a fixed deal that has not been begun.
std::vector<WrittenMove> knownWinningLine(const Board& board);

} // namespace tablebright::test
