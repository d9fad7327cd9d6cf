/*
 * Checks what a win writes into the store and what is read back from it: time bonus, counters and
 * records, best result and event levels. The functions are called directly with made-up
 * `RunningGame` values, without a table or cards. Each test first creates a `TestEngine`, which
 * brings an empty store in a temporary folder, so no test sees the values of another. Where a test
 * reuses one store, the order of its steps matters.
 */
#include "results/Records.h"

#include "app/Keys.h"
#include "harness/TestEngine.h"
#include "results/EventProgress.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

using Counters = std::map<std::string, int>;

/// Every number in the store, which starts empty.
Counters storedCounters() {
    Counters counters;
    // `std::get` throws for a value that is not a whole number, so a text written by mistake fails
    // the test as well.
    for (const auto& [key, value] : store().values())
        counters[key] = std::get<int>(value);
    return counters;
}

// The suffix " $" is what makes a game a Vegas game in these tests.
RunningGame gameOf(int seconds, int points = 0, std::string suffix = "") {
    return {.moves = 87, .points = points, .pointsSuffix = std::move(suffix), .gameSeconds = seconds};
}

// Its 100 seconds would earn an ordinary game 7000, so only the running solution can be what
// denies the bonus.
RunningGame playedBack() {
    RunningGame game = gameOf(100);
    game.solutionRunning = true;
    return game;
}

TEST(TimeBonus, ShrinksWithTheTimeTaken) {
    TestEngine engine;
    // The numbers fit 20000 / seconds in whole numbers, times 35: 28 seconds give 714 * 35 =
    // 24990, and from 27 seconds down the bonus stays at 740 * 35 = 25900. Zero seconds give no
    // bonus at all, which differs from the bonus of 0 after 20001.
    const std::pair<int, std::optional<int>> cases[] = {{0, {}},     {1, 25900},  {27, 25900}, {28, 24990},
                                                        {100, 7000}, {20000, 35}, {20001, 0}};
    for (const auto& [seconds, bonus] : cases)
        EXPECT_EQ(timeBonus({gameOf(seconds), Edition::FreeCell}), bonus) << seconds;
}

TEST(TimeBonus, IsOnlyForOrdinaryFreeCellAndKlondikeGames) {
    TestEngine engine;
    const RunningGame game = gameOf(100);
    EXPECT_TRUE(timeBonus({game, Edition::Klondike}));
    EXPECT_FALSE(timeBonus({game, Edition::Spider}));
    EXPECT_FALSE(timeBonus({game, Edition::Pyramid}));
    EXPECT_FALSE(timeBonus({gameOf(100, 0, " $"), Edition::FreeCell}));
    EXPECT_FALSE(timeBonus({playedBack(), Edition::FreeCell}));
    // Set only now, because the same Klondike game had to earn its bonus above. FreeCell keeps its
    // bonus with the switch on.
    store().set(keys::isSpiderette, true);
    EXPECT_FALSE(timeBonus({game, Edition::Klondike}));
    EXPECT_TRUE(timeBonus({game, Edition::FreeCell}));
}

TEST(RecordWin, CountsUnderTheSlotOfItsEditionAndVariant) {
    // The slot number picks the One, Two or Four keys. Mode two leads FreeCell to the yukon keys
    // and Spider to keys ending in ModeTwo. The first win follows the slot for Klondike and
    // Spider, but for FreeCell only the mode: slot 4 still marks `firstWinOneSuit`.
    const struct {
        Edition edition;
        int slotNumber;
        bool modeTwo;
        const char *wins, *score, *time, *firstWin;
    } cases[] = {
        {Edition::FreeCell, 4, false, "FourCardWins", "FourCardScore", "FourCardTime", "firstWinOneSuit"},
        {Edition::FreeCell, 1, false, "OneCardWins", "OneCardScore", "OneCardTime", "firstWinOneSuit"},
        {Edition::FreeCell, 1, true, "yukonWins", "yukonPunkte", "yukonTime", "firstWinTwoSuit"},
        {Edition::Klondike, 2, false, "TwoCardWins", "TwoCardScore", "TwoCardTime", "firstWinTwoSuit"},
        {Edition::Spider, 4, false, "FourCardWins", "FourCardScore", "FourCardTime", "firstWinFourSuit"},
        {Edition::Spider, 1, true, "OneCardWinsModeTwo", "OneCardScoreModeTwo", "OneCardTimeModeTwo",
         "firstWinOneSuit"},
    };
    for (const auto& win : cases) {
        TestEngine engine;
        recordWin({gameOf(95, 520), win.edition}, win.slotNumber, win.modeTwo);
        // Compares the whole store, so a key written in addition fails the test too.
        EXPECT_EQ(storedCounters(), (Counters{{win.wins, 1},
                                              {win.score, 520},
                                              {win.time, 95},
                                              {win.firstWin, 1},
                                              {"AllWins", 1},
                                              {"AllScore", 520},
                                              {"allWinsAchievements", 1}}));
    }
}

TEST(RecordWin, NeverReplacesABetterTime) {
    TestEngine engine;
    // A stored time of 0 or below counts as none, so 95 replaces -3. A game of 0 seconds is
    // entered as 200, which beats 300 but not 150.
    const struct {
        int stored, seconds, best;
    } cases[] = {{96, 95, 95}, {60, 95, 60}, {-3, 95, 95}, {0, 0, 200}, {300, 0, 200}, {150, 0, 150}};
    for (const auto& [stored, seconds, best] : cases) {
        store().set(keys::FourCardTime, stored);
        recordWin({gameOf(seconds), Edition::FreeCell}, 4, false);
        EXPECT_EQ(store().get(keys::FourCardTime), best) << seconds << " s over " << stored;
    }
}

TEST(RecordWin, KeepsNoTimeOfAVegasGameAndNothingOfASolution) {
    TestEngine engine;
    recordWin({playedBack(), Edition::FreeCell}, 4, false);
    // A solution marks the first win and leaves no count, score or time.
    EXPECT_EQ(storedCounters(), (Counters{{"firstWinOneSuit", 1}}));

    const RunningGame vegas = gameOf(95, 0, " $");
    recordWin({vegas, Edition::FreeCell}, 4, false);
    recordWin({vegas, Edition::Klondike}, 1, false);
    // A key that was never written reads as 0, so the sum shows that neither game left a time.
    EXPECT_EQ(store().get(keys::FourCardTime) + store().get(keys::OneCardTime), 0);
    // FreeCell under slot 1 is the exception and does record its time. The Klondike game before it
    // left the same key at 0, so the 95 comes from here.
    recordWin({vegas, Edition::FreeCell}, 1, false);
    EXPECT_EQ(store().get(keys::OneCardTime), 95);
}

TEST(BestResult, ComesFromTheRecordsThatTheEditionShows) {
    TestEngine engine;
    // All values differ, so each number in a result tells which key it was read from.
    for (const auto& [key, value] : Counters{{"MovesHighscore", 80},
                                             {"OneCardTime", 100},
                                             {"TwoCardTime", 90},
                                             {"FourCardTime", 150},
                                             {"yukonTime", 70},
                                             {"AllScore", 9000},
                                             {"yukonPunkte", 4000},
                                             {"OneVegas", 208}})
        store().setInt(key, value);
    RunningGame game = gameOf(200, 100);
    // FreeCell takes its time from the Four key and Klondike from the Two key, while both share
    // the moves and the total score.
    EXPECT_EQ(bestResult({game, Edition::FreeCell}), (Result{80, 150, 9000}));
    EXPECT_EQ(bestResult({game, Edition::Klondike}), (Result{80, 90, 9000}));

    store().set(keys::isSpiderette, true);
    EXPECT_EQ(bestResult({game, Edition::FreeCell}), (Result{80, 70, 4000}));
    // Spider finds no record of its own in this mode, so the running game's 200 seconds and 100
    // points stand as the best.
    EXPECT_EQ(bestResult({game, Edition::Spider}), (Result{80, 200, 100}));

    // The daily challenge outweighs the mode still set above, so the time is 150 again and not 70.
    // The Vegas suffix takes the points from `OneVegas`.
    game.dailyChallengeActive = true;
    game.pointsSuffix = " $";
    EXPECT_EQ(bestResult({game, Edition::FreeCell}), (Result{80, 150, 208}));
}

TEST(EventProgress, TheNinthLevelCompletesAnEventOnce) {
    TestEngine engine;
    // An event completed earlier, whose entry must survive when the next one is appended.
    store().set(keys::eventsGewonnen, "050125-");
    followEvent(12);
    // One win more than needed: the tenth must add neither a level nor a second entry.
    for (int level = 1; level <= 10; ++level) {
        recordEventWin(12, 126);
        // Following the same event again must not reset the level reached so far.
        followEvent(12);
        EXPECT_EQ(isEventCompleted(), level >= 9);
    }
    EXPECT_EQ(store().get(keys::eventsGewonnen), "050125-120126-");
    EXPECT_EQ(store().get(keys::totalCompletedEventLevel), 9);
    EXPECT_EQ(store().get(keys::totalCompletedEvent), 1);

    // Another event starts at level 0 and not completed. Its number may be negative and is stored
    // as it is.
    followEvent(-13);
    EXPECT_EQ(store().get(keys::currentEvent), -13);
    EXPECT_EQ(store().get(keys::currentCompletedEventLevel), 0);
    EXPECT_FALSE(store().get(keys::eventLevelCompleted));
}

} // namespace
} // namespace tablebright::test
