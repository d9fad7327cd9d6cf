// Cuts the detours out of a winning line.
#pragma once

#include "table/rules/Board.h"

namespace tablebright {

/// The shortest line through the positions of `line` (played from `start`, legal in every move, ending all
/// home) in which one move may stand for several: a move that reaches a position that the line reaches only
/// later takes the place of the moves between, and a position that the line comes back to loses the moves
/// that led away from it. Positions count as the same when they differ only in the order of their columns or
/// of their free cells, so a move is followed by its cards: onto the same card, to a foundation, to a free
/// cell or to an empty column. Answers `line` itself when it is no such line.
std::vector<Move> shortened(const Board& start, const std::vector<Move>& line);

} // namespace tablebright
