// The winnable deals of the Klondike edition's play menu, as a player meets them.
#include "deals/FixedDeals.h"
#include "harness/ScreenGame.h"
#include "robustness/trials/Moves.h"

#include <set>

namespace tablebright::test {
namespace {

constexpr const char* newGameOnThePanel = "ButtonBackgroundGreenSmall.webp";

/// The name of the fixed deal that lies on the table as it was dealt, as its winning line is named; empty
/// for any other position.
std::string fixedDealOnTable(const Board& board) {
    if (board == Board::dealt(firstGameDeal()))
        return "first";
    for (int day = 0; day < 32; ++day)
        if (board == Board::dealt(dailyDeal(day)))
            return "daily-" + std::to_string(day);
    return {};
}

class WinnablePlayer : public ScreenGame {
public:
    explicit WinnablePlayer(AppSetup setup = {}) : ScreenGame(klondike(std::move(setup))) {}

    /// Taps "Winnable deal" in the play menu, and answers which fixed deal it dealt.
    std::string dealWinnable() {
        // A request holds off the next for a second and a half.
        wait(1.6f);
        chooseFromMenu(menu().statisticsButton);
        settle();
        EXPECT_TRUE(screen().winnableGameActive);
        return dealt();
    }

    std::string dealt() const {
        const std::string deal = fixedDealOnTable(board());
        EXPECT_FALSE(deal.empty()) << "no fixed deal as it was dealt";
        return deal;
    }

    /// Plays the deal's winning line to the won panel, and takes its New game.
    std::string winAndTakeNewGame() {
        play(knownWinningLine(board()));
        EXPECT_TRUE(waitUntil([&] { return table().getGewonnen(); }));
        tap(visibleSize().center());
        EXPECT_TRUE(waitUntil([&] { return findButton(newGameOnThePanel) != nullptr; }));
        pressPicture(newGameOnThePanel);
        settle();
        EXPECT_TRUE(screen().winnableGameActive);
        return dealt();
    }

private:
    static AppSetup klondike(AppSetup setup) {
        setup.edition = Edition::Klondike;
        setup.preset = [preset = setup.preset] {
            store().set(keys::SettingAutoComplete, true);
            if (preset)
                preset();
        };
        return setup;
    }
};

TEST(WinnableDeals, ThreeTapsOnWinnableDealDealThreeDifferentDeals) {
    WinnablePlayer player;
    const std::set<std::string> deals{player.dealWinnable(), player.dealWinnable(), player.dealWinnable()};
    EXPECT_EQ(deals.size(), 3u);
    EXPECT_TRUE(player.findLabel(localized("WinableGame")));
    EXPECT_TRUE(player.findButton("starButton.webp")) << "the bar's fifth button reads Solution";
}

TEST(WinnableDeals, NewGameOnTheWonPanelOfAWinnableDealDealsAnotherOne) {
    WinnablePlayer player;
    const std::string won = player.dealWinnable();
    const std::string next = player.winAndTakeNewGame();
    EXPECT_NE(next, won);
    EXPECT_EQ(store().get(keys::AllWins), 1);
    EXPECT_NE(player.winAndTakeNewGame(), next);
}

TEST(WinnableDeals, EveryFixedDealComesOnceBeforeAnyComesAgain) {
    WinnablePlayer player;
    std::vector<std::string> deals;
    for (int tap = 0; tap < fixedDealCount; ++tap)
        deals.push_back(player.dealWinnable());
    EXPECT_EQ(std::set(deals.begin(), deals.end()).size(), static_cast<std::size_t>(fixedDealCount));
    EXPECT_EQ(player.dealWinnable(), deals.front()) << "then the round begins again";
}

TEST(WinnableDeals, WhereTheTurnStandsOutlastsARestartAndAKill) {
    std::vector<std::string> uninterrupted;
    {
        WinnablePlayer player;
        for (int tap = 0; tap < 4; ++tap)
            uninterrupted.push_back(player.dealWinnable());
    }
    WinnablePlayer player;
    std::vector<std::string> deals{player.dealWinnable(), player.dealWinnable()};
    player.restart();
    player.settle();
    EXPECT_EQ(player.dealt(), deals.back()) << "the game on the table is resumed";
    deals.push_back(player.dealWinnable());
    player.killAndRestart();
    player.settle();
    deals.push_back(player.dealWinnable());
    EXPECT_EQ(deals, uninterrupted);
    EXPECT_EQ(std::set(deals.begin(), deals.end()).size(), deals.size());
}

TEST(WinnableDeals, AfterAWinAtItsPanelTheNextStartShowsNoWinnableDeal) {
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed at the won panel" : "killed at the won panel");
        WinnablePlayer player;
        player.dealWinnable();
        player.play(knownWinningLine(player.board()));
        ASSERT_TRUE(player.waitUntil([&] { return player.table().getGewonnen(); }));
        player.tap(visibleSize().center());
        ASSERT_TRUE(player.waitUntil([&] { return player.screen().wonPanelOpen; }, 6));
        if (closed)
            player.restart();
        else
            player.killAndRestart();
        player.wait(1);
        // The Klondike edition rests after a finished game until a deal is asked for.
        EXPECT_FALSE(player.screen().gameEngine);
        EXPECT_FALSE(player.screen().winnableGameActive);
        EXPECT_EQ(player.bar().fifthButton.picture(), "styleButton.webp") << "no Solution without its deal";
        EXPECT_TRUE(player.findLabel(localized("newGamebyStart")));

        player.chooseFromMenu(player.menu().newGameButton);
        player.settle();
        EXPECT_TRUE(fixedDealOnTable(player.board()).empty()) << "a shuffled deal";
        EXPECT_EQ(player.bar().fifthButton.picture(), "styleButton.webp");
    }
}

TEST(WinnableDeals, ADamagedTurnInTheStoreStillDealsAndStartsTheRoundAgain) {
    const std::string first = WinnablePlayer().dealWinnable();
    // Of another type, of no type the store holds, and numbers out of the round's range.
    for (const char* literal : {"'5'", "x'05'", "5.0", "NULL", "-1", "33", "2147483647", "4294967301"}) {
        SCOPED_TRACE(std::string("the turn stored as ") + literal);
        WinnablePlayer player;
        player.dealWinnable();
        player.killAndRestartAfter(
            [&] { writeToStoreFile(player.dataDirectory(), "winnableDealTurn", literal); });
        player.settle();
        EXPECT_EQ(player.dealWinnable(), first);
        EXPECT_NE(player.dealWinnable(), first);
    }
}

TEST(WinnableDeals, TakenInTheMiddleOfADailyChallengeLeavesNoDaySelected) {
    WinnablePlayer player;
    // The calendar's first opening deals today's challenge.
    player.chooseFromMenu(player.menu().challengeButton);
    player.settle();
    ASSERT_FALSE(bridge().isSelectedDateNil());
    player.dealWinnable();
    // Its win, its solution's too, has no day to crown.
    EXPECT_TRUE(bridge().isSelectedDateNil());
}

} // namespace
} // namespace tablebright::test
