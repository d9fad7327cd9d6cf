/*
 * Replays the winning line of each fixed deal on a freshly dealt board, checking each move is
 * legal before applying it.
 */
#include "deals/FixedDeals.h"

#include "harness/Positions.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

void expectWonByItsLine(const Deal& deal, const std::string& name) {
    Board board = Board::dealt(deal);
    for (const WrittenMove& written : winningLine(name)) {
        const Move move = resolve(board, written);
        // A failed check leaves only this helper, so the remaining deals are still tried.
        ASSERT_TRUE(isLegal(board, move)) << name << ": " << written.card << " to " << written.target;
        board.apply(move);
    }
    EXPECT_TRUE(allHome(board)) << name;
}

TEST(FixedDeals, EveryDealIsWonByItsLine) {
    expectWonByItsLine(firstGameDeal(), "first");
    // Day 32 plays the line daily-0.
    for (int day = 1; day <= 32; ++day)
        expectWonByItsLine(dailyDeal(day), "daily-" + std::to_string(day % 32));
}

} // namespace
} // namespace tablebright::test
