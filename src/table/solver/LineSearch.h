// Finds a line of moves that wins a position. The search itself is done by the solver library; this side
// turns our positions into its words and its moves back into ours, and trusts none of them unchecked.
#pragma once

#include "table/rules/Board.h"

#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

namespace tablebright {

/// Moves that win the position they start from, each legal by our rules in its turn.
using Line = std::vector<Move>;

/// What one search may spend before it gives up. The defaults keep a search within about 100 ms on a desktop
/// core and its states within about 25 MB.
struct SearchBounds {
    /// Over both asks, when the solver is asked twice (see `SearchReport`).
    long iterations = 20'000;
    /// In each ask.
    long storedStates = 50'000;
};

/// The line that wins `board`, or nothing: when the search finds none within its bounds, when `stop` is
/// requested, or when the board is no position a game can reach. The line ends with every card home, and a
/// line of no moves answers a board whose cards are all home. Touches nothing but its arguments, so any
/// thread may call it; a stop is noticed within a few milliseconds.
std::optional<Line> findLine(const Board& board, SearchBounds bounds = {}, std::stop_token stop = {});

struct FoundLine {
    /// Which of the positions searched the line starts from.
    int position = 0;
    Line line;
};

/// The latest of `positions` (oldest first, each reached from the one before) that has a line, and that line.
/// Tries the latest first, then halves the span between the latest without a line and the oldest: at most
/// 1 + log2(count) searches, 10 for the 350 positions of a saved game.
std::optional<FoundLine> findLatestLine(const std::vector<Board>& positions, SearchBounds bounds = {},
                                        const std::stop_token& stop = {});

/// What one search found and what it cost.
struct SearchReport {
    std::optional<Line> line;
    /// Over both asks, when there were two.
    long iterations = 0;
    /// The most that either ask held at once.
    long storedStates = 0;
    /// The first answer had a move that our rules refuse, so the solver was asked again for single-card
    /// moves.
    bool askedForSingleCards = false;
};

/// What the solver is told, in the words of its command line separated by spaces: for the first ask, and for
/// the second, which must answer with moves of one card each.
struct SolverSettings {
    std::string_view first;
    std::string_view singleCards;
};

/// The settings that `findLine` uses.
SolverSettings gameSettings();

/// `findLine` with other settings, and with what it cost.
SearchReport searchLine(const Board& board, const SolverSettings& settings = gameSettings(),
                        SearchBounds bounds = {}, std::stop_token stop = {});

} // namespace tablebright
