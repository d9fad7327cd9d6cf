/*
 * Checks the move rules, the answer to a tap and the hint against small tables written as text. A
 * Position lists its columns, free cells, foundations and, where given, the number of cells;
 * board() turns it into the Board that the rules read. Cards are looked up by name, so a case
 * names the card and the expected pile, not its row. Most tests are tables of cases run through
 * one loop.
 */
#include "table/rules/Rules.h"

#include "harness/Positions.h"
#include "table/rules/HintSearch.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

/// Fills the unused columns with cards that take nothing.
Position crowded(Position position) {
    // An empty column would offer a target or raise the move limit, so cases about a lack of room
    // need the columns filled.
    position.columns.resize(columnCount, "2C");
    return position;
}

// Looks in cells and foundations as well as columns; value() throws if the card is not on the
// table.
Spot spotOf(const Board& board, std::string_view card) {
    return board.find(face(card)).value();
}

// The limit is (empty cells + 1) doubled per spare column: one cell and two columns give 2 * 2 * 2
// = 8. An empty column that is itself the target is no longer spare, which leaves 4.
TEST(Rules, MoveLimitDoublesWithEverySpareColumn) {
    EXPECT_EQ(moveLimit(4, 0, Onto::Card), 5);
    EXPECT_EQ(moveLimit(0, 0, Onto::Card), 1);
    EXPECT_EQ(moveLimit(1, 2, Onto::Card), 8);
    EXPECT_EQ(moveLimit(1, 2, Onto::EmptyColumn), 4);
    EXPECT_EQ(moveLimit(3, 1, Onto::EmptyColumn), 4);
}

TEST(Rules, OnlyTheOrderedRunAtTheTopIsFree) {
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"9S 8H 7C", {false, false, false}},
        {"9S 8S 7H", {true, false, false}},
        {"9S 5H 7C", {true, true, false}},
        {"9S 8H 2C", {true, true, false}},
    };
    // Rows count from 1 at the covered end, the expected flags from 0.
    for (const auto& [cards, blocked] : cases)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(isBlocked(Position{{cards}}.board(), {column(1), row}), blocked[row - 1]) << cards;
}

TEST(Rules, RefusesWhatFreeCellForbids) {
    const Board board = crowded({{"8H 7C 6D", "9S", "9D", "5C 3S", "3H", "TD"}, "KC", "AS 2H", 2}).board();
    const std::pair<const char*, Pile> refused[] = {
        {"8H", column(2)},     // three cards, but room for two
        {"9D", column(6)},     // same colour
        {"3S", column(1)},     // wrong rank
        {"5C", column(1)},     // blocked
        {"3S", foundation(1)}, // skips the two
        {"3S", foundation(2)}, // wrong suit
        {"3H", foundation(3)}, // not an ace
        {"7C", freeCell(2)},   // a run
        {"9S", freeCell(1)},   // taken
        {"9S", freeCell(3)},   // not part of this game
        {"2H", column(4)},     // has gone home
    };
    // In the first case one of two cells is taken and no column is empty, so two cards may move.
    // The 2H would fit the 3S by rank and colour; it is refused because it lies on a foundation.
    for (const auto& [card, target] : refused)
        EXPECT_FALSE(isLegal(board, {spotOf(board, card), target})) << card;
}

TEST(Rules, TapTriesTargetsInOrder) {
    const struct {
        Position position;
        const char* card;
        std::optional<Pile> target;
        int refusals = 0;
    } cases[] = {
        {{{"AH", "2S"}, "", "AC"}, "AH", foundation(2)},
        {{{"2H", "3S"}, "", "AC AH"}, "2H", foundation(2)},
        {{{"5H", "6S", "", "", "", "6C"}}, "5H", column(6)},
        {{{"KD 5H", "9S"}}, "5H", column(3)},
        {crowded({{"5H"}, "KD"}), "5H", freeCell(2)},
        {crowded({{}, "KD"}), "KD", freeCell(2)},
        {crowded({{"5H"}, "KD", "", 1}), "5H", std::nullopt},
        {crowded({{"5H 4S"}}), "5H", std::nullopt},
        {crowded({{"5H 4S", "6C"}, "KD", "", 1}), "5H", std::nullopt, 2},
        {crowded({{"5H 4S", ""}, "KD", "", 1}), "5H", std::nullopt, 1},
    };
    // The order shown is foundation, matching card, empty column, free cell. The last two cases
    // move a run of two where the limit is one: a matching column then counts two refusals, an
    // empty one a single refusal.
    for (const auto& [position, card, target, refusals] : cases) {
        const Board board = position.board();
        const TapAnswer answer = tapTarget(board, spotOf(board, card));
        EXPECT_EQ(answer.target, target) << card << " in " << position.columns[0];
        EXPECT_EQ(answer.refusals, refusals);
    }
}

TEST(HintSearch, ShowsOnlyMovesThatGainSomething) {
    const struct {
        Position position;
        const char* card; // null: no hint
        Pile target = {};
    } cases[] = {
        {{{"9S", "", "KD AH"}}, "AH", foundation(1)},
        {{{"5S 4H 3C", "5C"}, "", "4S"}, "4H", column(2)}, // uncovers the five of spades
        {{{"KD 7H 6S", "8C"}}, "7H", column(2)},
        {{{"7H 6S", "KD 8C"}}, "7H", column(2)},
        {{{"KD AH", "KS 8C"}, "7D"}, "7D", column(2)},
        {{{"KS QH JC", "KD 5S QD"}}, nullptr},
        {crowded({{"KD 7H 6S", "8C"}, "KC", "", 1}), nullptr},
    };
    // Freeing a cell comes before going home: 7D is hinted although AH could leave. Moving JC from
    // one red queen to the other gains nothing, so no hint is expected.
    for (const auto& [position, card, target] : cases) {
        const Board board = position.board();
        const auto expected = card ? std::optional(Move{spotOf(board, card), target}) : std::nullopt;
        EXPECT_EQ(findHint(board), expected) << position.columns[0];
    }
}

} // namespace
} // namespace tablebright::test
