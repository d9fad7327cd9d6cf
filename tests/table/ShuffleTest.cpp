/*
 * Checks the shuffle through the random source that the caller hands in. One test feeds it a
 * seeded generator and measures where high cards end up; the other feeds it scripted draws and
 * pins the resulting deal and the number of draws.
 */
#include "table/rules/Shuffle.h"

#include <gtest/gtest.h>

#include <random>

namespace tablebright::test {
namespace {

double meanRankOfTheBottomRows(GameMode mode) {
    // The fixed seed makes a run repeatable.
    std::mt19937 generator(1);
    constexpr int deals = 300;
    double sum = 0;
    for (int round = 0; round < deals; ++round) {
        const Deal deal = shuffledDeal(
            mode, [&](int low, int high) { return std::uniform_int_distribution(low, high)(generator); });
        EXPECT_TRUE(isWholeDeck(deal));
        for (const Face face : std::span(deal).first(16))
            sum += face.rank;
    }
    return sum / (deals * 16);
}

TEST(Shuffle, OnlyTheEasyModeBuriesTheHighCards) {
    // Ranks 1 to 13 average 7. Over 300 * 16 = 4800 cards the mean strays by about 0.05, so 0.2
    // leaves ample room.
    EXPECT_NEAR(meanRankOfTheBottomRows(GameMode::FreeCell), 7, 0.2);
    EXPECT_GT(meanRankOfTheBottomRows(GameMode::Easy), 9.5);
}

TEST(Shuffle, EasyModeStartsFromTheSortedDeckAndStaysWithinItsZones) {
    // With zones ending at 14 and 28, these draws swap every card with itself.
    int drawn = 0;
    const Deal deal = shuffledDeal(GameMode::Easy, [&](int, int high) {
        // The first five draws are numbered -5 to -1, which lets the swaps start at 0.
        const int draw = drawn++ - 5;
        if (draw < 0)
            return draw == -3 ? 4 : 0;
        if (draw >= 2 * deckSize)
            return std::array{0, 0, high, 1}[draw % 4];
        const int position = draw % deckSize;
        // Draws count from the start of the zone: position 20 answers 6, and 14 + 6 is 20 again.
        return position - (position <= 14 ? 0 : position <= 28 ? 14 : 28);
    });
    EXPECT_EQ(toText(deal), "KDKHKSKCQDQHQSQCJDJHJSJCTDTHTSTC9D9H9S9C8D8H8S8CACAS"
                            "2S2D3S3D4S4D5S5D6S6D7S7D7H7C6H6C5H5C4H4C3H3C2H2CAHAD");
    constexpr int crossSwaps = 4;
    EXPECT_EQ(drawn, 5 + 2 * deckSize + 4 * crossSwaps);
}

} // namespace
} // namespace tablebright::test
