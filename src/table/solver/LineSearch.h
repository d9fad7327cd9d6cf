// Finds a line of moves that wins a position. The search itself is done by the solver library; this side
// turns our positions into its words and its moves back into ours, and trusts none of them unchecked.
#pragma once

#include "table/rules/Board.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace tablebright {

/// Moves that win the position they start from, each legal by our rules in its turn.
using Line = std::vector<Move>;

/// What one search may spend before it gives up.
struct SearchBounds {
    long iterations = 200'000;
    long storedStates = 400'000;
};

/// The line that wins `board`, or nothing: when the search finds none within its bounds, when `stop` is
/// requested, or when the board is no position a game can reach. Touches nothing but its arguments, so any
/// thread may call it.
std::optional<Line> findLine(const Board& board, SearchBounds bounds = {}, std::stop_token stop = {});

struct FoundLine {
    /// Which of the positions searched the line starts from.
    int position = 0;
    Line line;
};

/// The latest of `positions` (oldest first, each reached from the one before) that has a line, and that line.
std::optional<FoundLine> findLatestLine(const std::vector<Board>& positions, SearchBounds bounds = {},
                                        std::stop_token stop = {});

} // namespace tablebright
