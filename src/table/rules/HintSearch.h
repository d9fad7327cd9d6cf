// Finds the move that a hint shows.
#pragma once

#include "table/rules/Board.h"

namespace tablebright {

/// A useful move to a foundation or onto a column's top card, never to a free cell or an empty column.
/// Free cells are looked at first, then the columns from right to left.
std::optional<Move> findHint(const Board& board);

} // namespace tablebright
