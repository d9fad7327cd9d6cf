// A position of the game: which cards lie on which pile.
#pragma once

#include "table/rules/Face.h"
#include "table/rules/Pile.h"

#include <vector>

namespace tablebright {

/// The card at `from` goes to `to`, together with every card that lies on it.
struct Move {
    Spot from;
    Pile to = Pile::FirstColumn;

    bool operator==(const Move&) const = default;
};

class Board {
public:
    explicit Board(int freeCellCount = maxFreeCells);
    static Board dealt(const Deal& deal, int freeCellCount = maxFreeCells);

    /// Bottom card first.
    const std::vector<Face>& operator[](Pile pile) const { return piles_[static_cast<int>(pile) - 1]; }
    Face at(Spot spot) const { return (*this)[spot.pile][spot.row - 1]; }
    int height(Pile pile) const { return static_cast<int>((*this)[pile].size()); }
    /// The card at `spot` and those on it.
    int runLength(Spot spot) const { return height(spot.pile) - spot.row + 1; }
    std::optional<Spot> find(Face face) const;
    /// Where the cards lie, ordered by pile, then row.
    std::vector<Spot> spots() const;

    int freeCellCount() const { return freeCellCount_; }
    /// False for the free cells that this game is played without.
    bool exists(Pile pile) const { return pile >= Pile::FirstColumn && pile <= freeCell(freeCellCount_); }

    // Lowest number first.
    std::vector<Pile> emptyColumns() const { return emptyPiles(Pile::FirstColumn, columnCount); }
    std::vector<Pile> emptyFoundations() const { return emptyPiles(Pile::FirstFoundation, foundationCount); }
    std::vector<Pile> emptyFreeCells() const { return emptyPiles(Pile::FirstFreeCell, freeCellCount_); }

    void add(Pile pile, Face face) { cardsOf(pile).push_back(face); }
    /// Does not ask the rules.
    void apply(Move move);

    bool operator==(const Board&) const = default;

private:
    std::vector<Face>& cardsOf(Pile pile) { return piles_[static_cast<int>(pile) - 1]; }
    std::vector<Pile> emptyPiles(Pile first, int count) const;

    std::array<std::vector<Face>, pileCount> piles_;
    int freeCellCount_;
};

} // namespace tablebright
