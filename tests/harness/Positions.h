// Positions and moves written as text, and the winning lines of the fixed deals.
#pragma once

#include "table/rules/Board.h"

namespace tablebright::test {

/// Cards are written as in "9S 8H 7C", bottom card first.
struct Position {
    /// From the left; columns that are not listed are empty.
    std::vector<std::string> columns;
    std::string cells = {};
    /// The top card of each foundation in use.
    std::string home = {};
    int freeCellCount = maxFreeCells;

    /// Only the cards that are named or implied by `home`.
    Board board() const;
    /// All 52 cards: the others lie on their foundations where they can, else at the bottom of column 8.
    Board wholeDeck() const;
};

/// Throws unless the text names a card.
Face face(std::string_view text);

/// A move goes onto a card ("8C") or to the first place of one of these kinds that takes it.
inline constexpr std::string_view home = "home";
inline constexpr std::string_view cell = "cell";
inline constexpr std::string_view emptyColumn = "column";

struct WrittenMove {
    std::string card;
    std::string target;
};

/// Throws when the card or the target is not on the board. The move need not be legal.
Move resolve(const Board& board, const WrittenMove& move);

/// Every move that the rules allow, of every card to every pile, empty ones included.
std::vector<Move> everyLegalMove(const Board& board);

/// `deal` is "first" or "daily-0" to "daily-31".
std::vector<WrittenMove> winningLine(std::string_view deal);

} // namespace tablebright::test
