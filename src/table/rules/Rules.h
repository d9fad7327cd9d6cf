// The rules of FreeCell: which cards can be picked up, where they may go, and where a tap sends them.
#pragma once

#include "table/rules/Board.h"

namespace tablebright {

enum class Onto { Card, EmptyColumn };

/// The longest run that could also be moved one card at a time.
int moveLimit(int emptyCells, int emptyColumns, Onto target);

/// Whether the run that starts at `from` is within the move limit.
bool calculateFreecellsWithIssue(const Board& board, Spot from, Onto target);

/// A column card is blocked unless it belongs to the ordered run at the top of its column.
bool isBlocked(const Board& board, Spot spot);
bool anyBlocked(const Board& board);
bool allHome(const Board& board);

bool isLegal(const Board& board, Move move);

/// The foundation that takes this card next; for an ace, the first empty one.
std::optional<Pile> foundationFor(const Board& board, Face face);

/// A foundation, or else the rightmost column whose top card takes the run.
std::optional<Pile> buildingTarget(const Board& board, Spot from);

struct TapAnswer {
    std::optional<Pile> target;
    /// How many kinds of target were ruled out by the move limit on the way.
    int refusals = 0;
};

/// A tap tries a foundation, a column's top card, an empty column and a free cell, in this order.
TapAnswer tapTarget(const Board& board, Spot from);

struct Finish {
    /// The cards that were not home yet, in the order they go.
    std::vector<Face> order;
    /// The won position.
    Board board;
};

/// Brings every card home, whether others lie on it or not.
Finish finish(const Board& board);

} // namespace tablebright
