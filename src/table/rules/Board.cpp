/*
 * Keeps a position as one vector of cards per pile, bottom card first, and changes it by moving
 * cards between these vectors; nothing here checks whether a move is legal.
 */
#include "table/rules/Board.h"

namespace tablebright {

Board::Board(int freeCellCount) : freeCellCount_(freeCellCount) {}

// The deal runs across the eight columns, so position 8 starts row 2 of the first column. The
// first four columns end up with seven cards, the others with six.
Board Board::dealt(const Deal& deal, int freeCellCount) {
    Board board(freeCellCount);
    for (int position = 0; position < deckSize; ++position)
        board.add(dealtSpot(position).pile, deal[position]);
    return board;
}

std::optional<Spot> Board::find(Face face) const {
    for (const Spot spot : spots())
        if (at(spot) == face)
            return spot;
    return std::nullopt;
}

std::vector<Spot> Board::spots() const {
    std::vector<Spot> spots;
    spots.reserve(deckSize);
    for (int number = 1; number <= pileCount; ++number) {
        const auto pile = static_cast<Pile>(number);
        for (int row = 1; row <= height(pile); ++row)
            spots.push_back({pile, row});
    }
    return spots;
}

void Board::apply(Move move) {
    auto& source = cardsOf(move.from.pile);
    auto& target = cardsOf(move.to);
    // Source and target must be different piles, since growing the vector that `run` points into
    // could invalidate it. From row 3 of a five-card pile, three cards move and keep their order.
    const auto run = source.begin() + (move.from.row - 1);
    target.insert(target.end(), run, source.end());
    source.erase(run, source.end());
}

std::vector<Pile> Board::emptyPiles(Pile first, int count) const {
    std::vector<Pile> empty;
    for (int offset = 0; offset < count; ++offset) {
        const auto pile = static_cast<Pile>(static_cast<int>(first) + offset);
        if (height(pile) == 0)
            empty.push_back(pile);
    }
    return empty;
}

} // namespace tablebright
