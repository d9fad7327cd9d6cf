/*
 * Checks the two ways a deal is chosen: by the selected date, and by a turn counter kept in the
 * store. The tests share no state with each other beyond what they set up, and within a test the
 * order of calls matters, because the calls change the stored suit setting and the turn.
 */
#include "deals/WinAbleGames.h"

#include "app/PlatformBridge.h"
#include "deals/FixedDeals.h"
#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <set>

namespace tablebright::test {
namespace {

std::string firstCard(const Deal& deal) {
    return toText(deal.front());
}

TEST(WinAbleGames, TheDayOfTheSelectedDateChoosesTheDealAndAsksForFourCells) {
    const TestApp app;
    const auto library = WinAbleGames::createScene();
    // Starting from 1 makes the later 4 proof that the call wrote the setting.
    store().set(keys::SettingSuits, 1);
    EXPECT_EQ(firstCard(library->getGame(true)), "9H");
    EXPECT_EQ(toText(library->getGame(true).back()), "AH");
    EXPECT_EQ(store().get(keys::SettingSuits), 1) << "the first game leaves the setting alone";

    EXPECT_EQ(firstCard(library->getGame(false)), "6D") << "no date counts as the first day, deal 1";
    EXPECT_EQ(store().get(keys::SettingSuits), 4);

    // The day of the year modulo 32 picks the deal: 18 December 2025 is day 352, which is 11 * 32,
    // so deal 0, and day 365 leaves 13.
    const struct {
        int day, month, year;
        const char* firstCard;
    } cases[] = {
        {1, 2, 2025, "4D"},   // day 32: deal 0
        {1, 2, 2024, "4D"},   // in a leap year too
        {31, 1, 2025, "QS"},  // deal 31
        {18, 12, 2025, "4D"}, // day 352
        {31, 12, 2025, "QC"}, // day 365: deal 13
        {31, 12, 2024, "2S"}, // day 366: deal 14
    };
    for (const auto& [day, month, year, expected] : cases) {
        // The year is passed as a count from 1900, so 2025 goes in as 125, while the month counts
        // from 1.
        bridge().saveSelectedDate(day, month, year - 1900);
        bridge().saveTempDate();
        EXPECT_EQ(firstCard(library->getGame(false)), expected) << day << "." << month << "." << year;
    }
}

TEST(WinAbleGames, TheWinnableTurnTakesEveryFixedDealOnceBeforeOneComesAgain) {
    const TestApp app;
    const auto library = WinAbleGames::createScene();
    store().set(keys::SettingSuits, 1);
    std::set<std::string> dealt;
    for (int turn = 0; turn < fixedDealCount; ++turn) {
        EXPECT_EQ(store().get(keys::winnableDealTurn), turn);
        const Deal deal = library->getWinnableGame();
        EXPECT_EQ(deal, fixedDeal(turn));
        dealt.insert(toText(deal));
    }
    EXPECT_EQ(dealt.size(), static_cast<std::size_t>(fixedDealCount));
    EXPECT_TRUE(dealt.contains(toText(firstGameDeal())));
    EXPECT_EQ(store().get(keys::SettingSuits), 4);
    EXPECT_EQ(library->getWinnableGame(), fixedDeal(0)) << "the round begins again";

    // The count itself is already one past the last turn. Each bad value deals turn 0 and leaves 1
    // stored.
    for (const int damaged : {-1, fixedDealCount, 1000}) {
        store().set(keys::winnableDealTurn, damaged);
        EXPECT_EQ(library->getWinnableGame(), fixedDeal(0)) << damaged;
        EXPECT_EQ(store().get(keys::winnableDealTurn), 1);
    }
}

} // namespace
} // namespace tablebright::test
