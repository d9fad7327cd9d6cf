// The sixteen places of the table, under the numbers that the saved game stores.
#pragma once

#include <compare>

namespace tablebright {

/// 1..8 are the columns from left to right, 9..12 the foundations, 13..16 the free cells.
enum class Pile : int { FirstColumn = 1, FirstFoundation = 9, FirstFreeCell = 13, LastFreeCell = 16 };

constexpr int columnCount = 8;
constexpr int foundationCount = 4;
constexpr int maxFreeCells = 4;
constexpr int pileCount = 16;

// Each kind of pile counts from 1.
constexpr Pile column(int number) {
    return static_cast<Pile>(number);
}
constexpr Pile foundation(int number) {
    return static_cast<Pile>(columnCount + number);
}
constexpr Pile freeCell(int number) {
    return static_cast<Pile>(columnCount + foundationCount + number);
}

constexpr bool isColumn(Pile pile) {
    return pile >= Pile::FirstColumn && pile < Pile::FirstFoundation;
}
constexpr bool isFoundation(Pile pile) {
    return pile >= Pile::FirstFoundation && pile < Pile::FirstFreeCell;
}
constexpr bool isFreeCell(Pile pile) {
    return pile >= Pile::FirstFreeCell && pile <= Pile::LastFreeCell;
}

/// Which column, foundation or free cell the pile is, from 1.
constexpr int numberInKind(Pile pile) {
    const int number = static_cast<int>(pile);
    return isColumn(pile) ? number : (number - columnCount - 1) % foundationCount + 1;
}

/// Where one card lies. Row 1 is the bottom of the pile.
struct Spot {
    Pile pile = Pile::FirstColumn;
    int row = 1;

    auto operator<=>(const Spot&) const = default;
};

/// Where the deal puts its card number `position`, counted from 0.
constexpr Spot dealtSpot(int position) {
    return {column(position % columnCount + 1), position / columnCount + 1};
}

} // namespace tablebright
