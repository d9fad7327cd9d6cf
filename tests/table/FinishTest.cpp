#include "harness/TestGame.h"

#include "table/GameScreen.h"
#include "table/TableTop.h"
#include "table/rules/Rules.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

void autoCompleteOn() {
    store().set(keys::SettingAutoComplete, true);
}

bool waitForTheWin(TestGame& game) {
    return game.waitUntil([&] { return game.table().getGewonnen(); }, 6);
}

TEST(Finish, TheFirstDealIsWonByDragsInBothOrientations) {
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
    EXPECT_FALSE(waitForTheWin(game));
    EXPECT_TRUE(gameScreen().autoPopup);

    game.table().pushAutoCompleteNow();
    game.wait(0.2f);
    EXPECT_TRUE(game.table().getEndAnimation());
    EXPECT_GE(gameScreen().points, 40) << "the cards score before they fly";
    game.table().pushAutoCompleteNow();
    game.table().pushUndoFunc();
    EXPECT_TRUE(waitForTheWin(game));
    EXPECT_EQ(gameScreen().moves, 5);
    EXPECT_EQ(store().get(keys::AllWins), 1);
}

TEST(Finish, UndoAndHintsSpoilTheirAchievementsAndVegasModeKeepsItsBest) {
    TestGame game(oneMoveFromTheWin(), {.preset = [] { store().set(keys::SettingDarkenRow, true); }});
    game.table().pushUndoFunc();
    game.table().pushShowHintFunc();
    game.win();
    EXPECT_FALSE(gameScreen().autoPopup) << "nothing is left to complete";
    EXPECT_EQ(store().get(keys::fiveWinsUndo), 0);
    EXPECT_EQ(store().get(keys::tenWinsHints), 0);
    EXPECT_EQ(store().get(keys::AllVegas), gameScreen().points);
}

TEST(Finish, IsCalledOffByAnUndoOrAReplayInTheSecondBefore) {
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
    game.killAndRestart();
    EXPECT_TRUE(waitForTheWin(game));
}

TEST(Finish, AWonTableCanBeReplayedInTheOtherOrientation) {
    TestGame game(oneMoveFromTheWin());
    game.win();
    game.wait(0.6f);
    game.turnDevice();
    game.table().replayGame();
    game.settle();
    EXPECT_FALSE(game.table().getGewonnen());
    EXPECT_EQ(game.table().contentSize(), visibleSize());
    EXPECT_EQ(game.table().tableTop().placeholder(freeCell(1)).opacity(), 255);
}

} // namespace
} // namespace tablebright::test
