/*
 * Plays FreeCell deals to their end on the test engine and checks how a win is reached, counted
 * and kept. A finish has two stages: the end animation starts when the last cards go home, then
 * the table reports the win, and a tap leads on to the won panel. The helpers follow that order,
 * each building on the one before. The tests then compare the stored records and the screen's
 * counters, often after killing the app at one of these stages, since a win must count once per
 * game.
 */
#include "harness/ScreenGame.h"

#include "table/GameScreen.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace tablebright::test {
namespace {

void autoCompleteOn() {
    store().set(keys::SettingAutoComplete, true);
}

// Returns false when the limit of 6 runs out, so tests also use it to show that no win comes.
bool waitForTheWin(TestGame& game) {
    return game.waitUntil([&] { return game.table().getGewonnen(); }, 6);
}

/// Plays the first deal's winning line on from the move the table has reached, until the table counts the win
/// and sends the last cards home.
void finishTheFirstDeal(TestGame& game) {
    auto line = winningLine("first");
    // The undo state serves as the number of line moves already played, so a game resumed at move
    // 50 drops the first 50 and plays on from there. It must not exceed the length of the line.
    line.erase(line.begin(), line.begin() + game.table().getUndoState());
    game.play(line);
    // The end animation precedes the win itself, so a test that stops here can still kill the app
    // before the celebration.
    EXPECT_TRUE(game.waitUntil([&] { return game.table().getEndAnimation(); }, 2));
}

void winTheFirstDeal(TestGame& game) {
    finishTheFirstDeal(game);
    EXPECT_TRUE(waitForTheWin(game));
}

// The tap cuts the celebration short. It has to follow the win, as the tests do by calling
// winTheFirstDeal first.
void skipToTheWonPanel(TestGame& game) {
    game.tap(visibleSize().center());
    EXPECT_TRUE(game.waitUntil([] { return TestApp::screen().wonPanelOpen; }, 6));
}

/// What the statistics, the streak, the achievements and the leaderboards count of the games so far.
StoredNumbers winRecords() {
    StoredNumbers records;
    for (const Key<int> key :
         {keys::AllWins, keys::AllScore, keys::FourCardWins, keys::FourCardScore, keys::FourCardTime,
          keys::firstWinOneSuit, keys::allWinsAchievements, keys::fiveWinsUndo, keys::tenWinsHints,
          keys::Siegesserie, keys::longestSiegesserie, keys::MovesHighscore, keys::playedGames,
          keys::playedGamesFour, keys::totalMoves, keys::totalTime})
        records[std::string(key.name)] = store().get(key);
    // Keyed by the stored names, so that two games compare in one check and a single record can be
    // looked up.
    return records;
}

/// The game's figures on the won panel.
StoredNumbers panelFigures() {
    // These come from the running screen, not from the store, so they must be read while the game
    // is still up.
    const MenuController& screen = TestApp::screen();
    return {{"moves", screen.moves}, {"seconds", screen.gameSeconds}, {"points", screen.points}};
}

TEST(Finish, TheFirstDealIsWonByDragsInBothOrientations) {
    // Each orientation gets a new TestGame and expects a total of one win again, so nothing may
    // carry over in the store between the passes.
    for (const bool landscape : {false, true}) {
        TestGame game({.landscape = landscape, .preset = autoCompleteOn});
        game.play(winningLine("first"));
        EXPECT_TRUE(waitForTheWin(game));
        EXPECT_TRUE(allHome(game.board()));
        EXPECT_EQ(store().get(keys::AllWins), 1);
        EXPECT_EQ(store().get(keys::fiveWinsUndo), 1);
        EXPECT_EQ(store().get(keys::tenWinsHints), 1);
        game.table().pushUndoFunc();
        EXPECT_TRUE(allHome(game.board())) << "a won game cannot be undone";

        game.tap(visibleSize().center());
        EXPECT_TRUE(store().get(keys::KartenArray).empty());
    }
}

TEST(Finish, IsOnlyOfferedWithAutoCompleteOff) {
    TestGame game(oneMoveFromAutoComplete());
    game.drag("KD", cell);
    // With the setting off, the same move that would start the finish leaves the table waiting for
    // the button.
    EXPECT_FALSE(waitForTheWin(game));
    EXPECT_TRUE(gameScreen().autoCompleteMode) << "a resumed game offers its Auto buttons at once";

    game.table().pushAutoCompleteNow();
    game.wait(0.2f);
    EXPECT_TRUE(game.table().getEndAnimation());
    EXPECT_GE(gameScreen().points, 40) << "the cards score before they fly";
    // A second press and an undo while the cards fly must neither stop the finish nor count it
    // twice.
    game.table().pushAutoCompleteNow();
    game.table().pushUndoFunc();
    EXPECT_TRUE(waitForTheWin(game));
    EXPECT_EQ(gameScreen().moves, 5);
    EXPECT_EQ(store().get(keys::AllWins), 1);
}

TEST(Finish, UndoAndHintsSpoilTheirAchievementsAndVegasModeKeepsItsBest) {
    // SettingDarkenRow is the switch for the Vegas mode here: with it on, the points of the win
    // end up in AllVegas.
    TestGame game(oneMoveFromTheWin(), {.preset = [] { store().set(keys::SettingDarkenRow, true); }});
    // One undo and one hint are enough: the two achievement counters that reach 1 after a win
    // without them stay at 0.
    game.table().pushUndoFunc();
    game.table().pushShowHintFunc();
    game.win();
    EXPECT_FALSE(gameScreen().autoPopup) << "nothing is left to complete";
    EXPECT_EQ(store().get(keys::fiveWinsUndo), 0);
    EXPECT_EQ(store().get(keys::tenWinsHints), 0);
    EXPECT_EQ(store().get(keys::AllVegas), gameScreen().points);
}

TEST(Finish, IsCalledOffByAnUndoOrAReplayInTheSecondBefore) {
    // Both calls are made right after the drag, before the delayed finish begins. The wait that
    // follows is much longer than that delay, so a finish that was merely postponed would show up.
    for (const auto callOff : {&GameEngine::pushUndoFunc, &GameEngine::replayGame}) {
        TestGame game(oneMoveFromAutoComplete(), {.preset = autoCompleteOn});
        game.drag("KD", cell);
        (game.table().*callOff)();
        EXPECT_FALSE(waitForTheWin(game));
    }
}

TEST(Finish, GoesOnAfterARestartRightAfterTheLastMove) {
    TestGame game(oneMoveFromTheWin());
    game.drag("KD", home);
    // Killed without waiting for the win, so the restarted game has to notice by itself that the
    // table is complete.
    game.killAndRestart();
    EXPECT_TRUE(waitForTheWin(game));
}

TEST(Finish, AWinIsCountedOnceThoughTheAppIsKilledDuringItsCelebration) {
    // An uninterrupted win sets the standard for the killed ones. The lambda ends this game before
    // the loop builds the next, and hands out copies of its figures.
    const auto [oneWin, itsPanel] = [] {
        ScreenGame game({.preset = autoCompleteOn});
        winTheFirstDeal(game);
        skipToTheWonPanel(game);
        return std::pair(winRecords(), panelFigures());
    }();
    EXPECT_EQ(oneWin.at("AllWins"), 1);
    EXPECT_EQ(oneWin.at("Siegesserie"), 1);
    EXPECT_EQ(oneWin.at("MovesHighscore"), itsPanel.at("moves"));
    EXPECT_EQ(oneWin.at("totalMoves"), itsPanel.at("moves"));

    // While the last cards fly, as the celebration begins, halfway through it, and with the won panel up.
    for (const float seconds : {0.0f, 1.0f, 3.0f, 8.0f, 25.0f}) {
        SCOPED_TRACE(format("killed %.0f s after the win was counted", seconds));
        ScreenGame game({.preset = autoCompleteOn});
        finishTheFirstDeal(game);
        // Taken before the wait, because the beginning of the celebration changes the move at
        // which a restart resumes.
        const int movesMade = game.table().getUndoState();
        game.wait(seconds);
        const bool celebrationBegun = game.table().getGewonnen();
        const bool panelShown = TestApp::screen().wonPanelOpen;
        // Exactly one of the two holds: either the won panel is up or a saved game is still on the
        // disk. That decides what the restart finds.
        ASSERT_NE(panelShown, !store().get(keys::KartenArray).empty());
        game.killAndRestart();
        game.settle();
        if (panelShown) {
            EXPECT_EQ(game.table().getUndoState(), 0) << "a new deal";
        } else {
            // If 60 moves were made, a kill before the celebration resumes at 60 and a later one
            // at 59, so that the last move can be made again.
            ASSERT_EQ(game.table().getUndoState(), movesMade - (celebrationBegun ? 1 : 0))
                << "the won game, one move before its win once the celebration has begun";
            winTheFirstDeal(game);
            skipToTheWonPanel(game);
            // The seconds are compared too, so winning again after the restart must not lengthen
            // the game.
            EXPECT_EQ(panelFigures(), itsPanel);
        }
        EXPECT_EQ(winRecords(), oneWin);

        // The next deal is the first one again.
        store().set(keys::FirstGameCheck, "");
        // After a kill with the panel up, a new deal is already on the table and the menu replaces
        // it. Otherwise the panel is open now, and its green button deals.
        if (panelShown) {
            game.chooseFromMenu(game.menu().newGameButton);
        } else {
            game.wait(1);
            game.pressPicture("ButtonBackgroundGreenSmall.webp");
        }
        game.settle();
        winTheFirstDeal(game);
        EXPECT_EQ(store().get(keys::AllWins), 2) << "a new deal counts again";
    }
}

TEST(Finish, AReplayAfterAKillDuringTheCelebrationCountsItsWinOnce) {
    ScreenGame game({.preset = autoCompleteOn});
    winTheFirstDeal(game);
    game.wait(3);
    game.killAndRestart();
    game.settle();
    game.chooseFromMenu(game.menu().replayButton);
    game.settle();
    // From move 0 the helper plays the whole line, so this is a full second win and not the end of
    // the resumed one.
    ASSERT_EQ(game.table().getUndoState(), 0);
    winTheFirstDeal(game);
    EXPECT_EQ(store().get(keys::AllWins), 2) << "the replay counts";

    // The replayed win is killed in its celebration as well. Winning it again must leave both the
    // total and the streak at 2.
    game.wait(3);
    game.killAndRestart();
    game.settle();
    winTheFirstDeal(game);
    EXPECT_EQ(store().get(keys::AllWins), 2) << "and only once";
    EXPECT_EQ(store().get(keys::Siegesserie), 2);
}

TEST(Finish, AWonGameLeftForANewDealIsNoLossAndKeepsTheStreak) {
    // From the won panel, and from the won game resumed after a kill during its celebration.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "resumed" : "from the panel");
        ScreenGame game({.preset = autoCompleteOn});
        winTheFirstDeal(game);
        ASSERT_GT(gameScreen().moves, 40);
        if (killed) {
            game.wait(3);
            game.killAndRestart();
            game.settle();
            // Checked again because the resumed game must bring its move count along; a new deal
            // from here has to be treated as leaving a won game.
            ASSERT_GT(gameScreen().moves, 40);
            game.chooseFromMenu(game.menu().newGameButton);
        } else {
            skipToTheWonPanel(game);
            game.wait(1);
            game.pressPicture("ButtonBackgroundGreenSmall.webp");
        }
        game.settle();
        EXPECT_EQ(game.table().getUndoState(), 0) << "a new deal";
        EXPECT_EQ(store().get(keys::totalLooseInRow), 0);
        EXPECT_EQ(store().get(keys::Siegesserie), 1);
    }
}

TEST(Finish, CountersResumedAtTheEndOfTheirRangeStayThereThroughTheWin) {
    // One more move, point or second would overflow the int, so the counters have to stop at this
    // value instead of wrapping round.
    constexpr int most = std::numeric_limits<int>::max();
    // As a first win, and as a win counted before a kill.
    for (const int counted : {0, 1}) {
        SCOPED_TRACE(counted ? "counted before" : "first count");
        // With wonGameCounted at 1 the win takes the path of one already counted, which must keep
        // to the same limit.
        TestGame game(oneMoveFromAutoComplete(), withStored({{"lastMoves", most},
                                                             {"lastPoints", most},
                                                             {"lastTime", most},
                                                             {"wonGameCounted", counted},
                                                             {"SettingAutoComplete", 1}}));
        game.drag("KD", cell);
        ASSERT_TRUE(waitForTheWin(game));
        skipToTheWonPanel(game);
        EXPECT_EQ(gameScreen().moves, most);
        EXPECT_EQ(gameScreen().points, most);
        EXPECT_EQ(gameScreen().gameSeconds, most);
    }
}

TEST(Finish, AWonTableCanBeReplayedInTheOtherOrientation) {
    TestGame game(oneMoveFromTheWin());
    game.win();
    game.wait(0.6f);
    // The device turns while the table is still won, so the replay has to lay it out for the new
    // size and bring the free cell's placeholder back to full opacity.
    game.turnDevice();
    game.table().replayGame();
    game.settle();
    EXPECT_FALSE(game.table().getGewonnen());
    EXPECT_EQ(game.table().contentSize(), visibleSize());
    EXPECT_EQ(game.table().tableTop().placeholder(freeCell(1)).opacity(), 255);
}

} // namespace
} // namespace tablebright::test
