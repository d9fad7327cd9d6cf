/*
 * Checks the single steps by which a run of cards travels to another column. planFor builds a
 * table with the given room, asks for the plan and writes it as short text, which the test
 * compares with whole sequences.
 */
#include "table/rules/StepPlan.h"

#include "harness/Positions.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

/// Moves `run` onto `target` and names each step: rank, then Fn for a cell, Cn for a column, or "!" for
/// the destination.
std::string planFor(const std::string& run, const std::string& target, int emptyCells, int emptyColumns) {
    Position position{std::vector<std::string>(emptyColumns), "", "", emptyCells};
    // The empty columns come first and filler makes up six, so the run is in column 7 and the
    // target in column 8.
    position.columns.resize(columnCount - 2, "2C");
    position.columns.insert(position.columns.end(), {run, target});
    const Board board = position.board();
    std::string text;
    for (const Step step : planSteps(board, {{column(7), 1}, column(8)})) {
        // The board stays as it was before the move, so a step names its card by the place it had
        // in the run at the start.
        text += toText(board[column(7)][step.card]).front();
        if (step.to.pile == column(8))
            text += "! ";
        else
            text += (isColumn(step.to.pile) ? "C" : "F") + std::to_string(numberInKind(step.to.pile)) + " ";
    }
    return text;
}

TEST(StepPlan, ParksAndCollectsLikeAPlayer) {
    EXPECT_EQ(planFor("5H 4S 3H", "6S", 2, 0), "3F1 4F2 5! 4! 3! ");
    EXPECT_EQ(planFor("8H 7S 6H", "9S", 1, 1), "6F1 7C1 8! 7! 6! ");
    EXPECT_EQ(planFor("TH 9S 8H 7S", "JS", 1, 1), "7F1 8C1 8C1 7C1 9F1 T! 9! 7F1 8C1 8! 7! ");
    // An empty target is not spare room: two cells and one other column allow 3 * 2 = 6 cards,
    // just this run.
    EXPECT_EQ(planFor("KH QS JH TS 9H 8S", "", 2, 1),
              "8F1 9F2 TC1 TC1 9C1 8C1 JF1 QF2 K! Q! J! 8F1 9F2 TC1 T! 9! 8! ");
    EXPECT_EQ(planFor("9H 8S 7H 6S", "TS", 0, 2), "6C1 6C1 7C2 6C2 8C1 9! 8! 6C1 6! ");
}

} // namespace
} // namespace tablebright::test
