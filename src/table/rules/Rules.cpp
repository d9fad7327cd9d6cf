/*
 * Judges moves and picks targets for them without changing the board it is given. `isLegal` is the
 * central test: it combines the order of the run, the target's top card and the move limit, and
 * the target searches offer it one pile after another. `finish` works differently, using
 * `foundationFor` alone, since there covered cards may go too.
 */
#include "table/rules/Rules.h"

#include <algorithm>

namespace tablebright {
namespace {

// The card must be one rank lower and of the other colour, such as a red 6 on a black 7.
bool stacksOn(Face card, Face below) {
    return below.rank == card.rank + 1 && isBlack(below.suit) != isBlack(card.suit);
}

bool continuesFoundation(Face card, const std::vector<Face>& pile) {
    // For an ace on a pile that is not empty, this looks for rank 0, which no card of the deck
    // has, so the answer is no.
    return pile.empty() ? card.rank == ace : pile.back() == Face{card.rank - 1, card.suit};
}

std::optional<Pile> firstOf(const std::vector<Pile>& piles) {
    return piles.empty() ? std::nullopt : std::optional(piles.front());
}

} // namespace

// Each spare column doubles the run that can be moved. With 2 empty cells and 1 empty column, a
// card target allows 3 << 1 = 6 cards, but the empty column itself allows 3, since the destination
// cannot also serve as a stopover. The lower bound of 0 prevents a negative shift when no column
// is empty.
int moveLimit(int emptyCells, int emptyColumns, Onto target) {
    const int spareColumns = target == Onto::EmptyColumn ? emptyColumns - 1 : emptyColumns;
    return (emptyCells + 1) << std::max(spareColumns, 0);
}

bool calculateFreecellsWithIssue(const Board& board, Spot from, Onto target) {
    return board.runLength(from) <= moveLimit(static_cast<int>(board.emptyFreeCells().size()),
                                              static_cast<int>(board.emptyColumns().size()), target);
}

bool isBlocked(const Board& board, Spot spot) {
    if (!isColumn(spot.pile))
        return false;
    // Compares neighbouring cards from `spot` up to the top, and one break in the order is enough.
    // A top card has no neighbour above it and is therefore free.
    for (int row = spot.row; row < board.height(spot.pile); ++row)
        if (!stacksOn(board.at({spot.pile, row + 1}), board.at({spot.pile, row})))
            return true;
    return false;
}

bool anyBlocked(const Board& board) {
    return std::ranges::any_of(board.spots(), [&](Spot spot) { return isBlocked(board, spot); });
}

bool allHome(const Board& board) {
    return std::ranges::all_of(board.spots(), [](Spot spot) { return isFoundation(spot.pile); });
}

bool isLegal(const Board& board, Move move) {
    // `exists` comes first because `board[move.to]` below does no range check. `move.from` must
    // name a card that is on the board, which is not tested here. Refusing the pile's own cards
    // also keeps `Board::apply` away from moving a pile onto itself.
    if (!board.exists(move.to) || move.to == move.from.pile || isFoundation(move.from.pile) ||
        isBlocked(board, move.from))
        return false;
    const Face card = board.at(move.from);
    const auto& target = board[move.to];
    // Foundations and free cells take a single card, so a run of two fails here even if its bottom
    // card would fit.
    if (!isColumn(move.to))
        return board.runLength(move.from) == 1 &&
               (isFreeCell(move.to) ? target.empty() : continuesFoundation(card, target));
    if (target.empty())
        return calculateFreecellsWithIssue(board, move.from, Onto::EmptyColumn);
    return stacksOn(card, target.back()) && calculateFreecellsWithIssue(board, move.from, Onto::Card);
}

std::optional<Pile> foundationFor(const Board& board, Face face) {
    for (int number = 1; number <= foundationCount; ++number)
        if (continuesFoundation(face, board[foundation(number)]))
            return foundation(number);
    return std::nullopt;
}

std::optional<Pile> buildingTarget(const Board& board, Spot from) {
    // `foundationFor` looks at the card alone; `isLegal` then turns down one that is covered or
    // already home.
    if (const auto home = foundationFor(board, board.at(from)); home && isLegal(board, {from, *home}))
        return home;
    // Empty columns are skipped, which leaves them to `tapTarget` as a later choice.
    for (int number = columnCount; number >= 1; --number)
        if (!board[column(number)].empty() && isLegal(board, {from, column(number)}))
            return column(number);
    return std::nullopt;
}

TapAnswer tapTarget(const Board& board, Spot from) {
    if (const auto target = buildingTarget(board, from))
        return {target};
    const auto emptyColumn = firstOf(board.emptyColumns());
    for (const auto target : {emptyColumn, firstOf(board.emptyFreeCells())})
        if (target && isLegal(board, {from, *target}))
            return {target};

    TapAnswer refused;
    // Reached when no target is legal. For an ordered run of 3 with 1 empty cell and 1 empty
    // column, the limit is 4 onto a card and 2 onto the empty column, so this counts one refusal.
    for (const Onto target : {Onto::Card, emptyColumn ? Onto::EmptyColumn : Onto::Card})
        if (!calculateFreecellsWithIssue(board, from, target))
            ++refused.refusals;
    return refused;
}

Finish finish(const Board& board) {
    Finish result{{}, Board(board.freeCellCount())};
    std::vector<Face> waiting;
    for (const Spot spot : board.spots()) {
        if (isFoundation(spot.pile))
            result.board.add(spot.pile, board.at(spot));
        else
            waiting.insert(waiting.begin(), board.at(spot));
    }
    const auto canGo = [&](Face face) { return foundationFor(result.board, face).has_value(); };
    // The search restarts from the front after each card, because a card that went home may have
    // opened the way for one passed over earlier. This also renews `next`, which `erase` has
    // invalidated.
    for (auto next = std::ranges::find_if(waiting, canGo); next != waiting.end();
         next = std::ranges::find_if(waiting, canGo)) {
        result.board.add(*foundationFor(result.board, *next), *next);
        result.order.push_back(*next);
        waiting.erase(next);
    }
    return result;
}

} // namespace tablebright
