/*
 * Asks for hints by button and by waiting, and checks what the player is shown. A hint appears as
 * a node named HintEffect, which the tests poll through ghost(), or as a label when no card can be
 * moved.
 */
#include "harness/TestGame.h"

#include "table/GameScreen.h"
#include "table/TableTop.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

// Null while no hint is showing, so it doubles as the test for one.
Node* ghost(TestGame& game) {
    return game.findNamed("HintEffect");
}

TEST(Hint, AGhostFliesToTheTargetOrBlinksInPlace) {
    for (const bool flying : {true, false}) {
        TestGame game({{"KD AH"}}, {.preset = [&] { store().set(keys::SettingExpandetHint, flying); }});
        game.table().pushShowHintFunc();
        Vec2 last;
        // The node is gone once the hint ends, so its position is noted on each poll and the last
        // one is compared. Had no ghost appeared, last would keep its initial value and fail the
        // comparison.
        ASSERT_TRUE(game.waitUntil([&] {
            if (ghost(game))
                last = ghost(game)->position();
            return !ghost(game);
        }));
        const Node& end = flying ? game.table().tableTop().placeholder(foundation(4)) : game.card("AH");
        EXPECT_LT((last - end.position()).length(), 0.01f);
        EXPECT_EQ(gameScreen().moves, 0);
    }
}

TEST(Hint, WithoutAMoveItMarksTheEmptyCellOrSaysThatTheGameIsStuck) {
    // All cards are clubs, so none can go on another, and the ace lies under the six.
    TestGame game({{"AC 6C", "KC", "QC", "JC", "TC", "9C", "8C", "7C"}, "", "", 1});
    game.table().pushShowHintFunc();
    ASSERT_TRUE(ghost(game));
    EXPECT_EQ(ghost(game)->position(), game.table().tableTop().placeholder(freeCell(1)).position());
    EXPECT_TRUE(game.findLabel(localized("selectCell")));

    game.tap("7C");
    EXPECT_FALSE(ghost(game));
    game.table().pushShowHintFunc();
    EXPECT_FALSE(ghost(game));
    EXPECT_TRUE(game.findLabel(localized("noMoves")));
}

TEST(Hint, IsNotGivenWhileTheCardsAreDealtOrFlyHome) {
    TestGame game(oneMoveFromAutoComplete());
    game.drag("KD", cell);
    game.table().pushAutoCompleteNow();
    game.wait(0.3f);
    game.table().pushShowHintFunc();
    // Both answers are ruled out, the ghost and the advice to use a cell.
    EXPECT_FALSE(ghost(game) || game.findLabel(localized("selectCell")));

    game.table().replayGame();
    game.table().pushShowHintFunc();
    EXPECT_FALSE(ghost(game));
    game.settle();
    game.table().pushShowHintFunc();
    EXPECT_TRUE(ghost(game));
}

TEST(Hint, ComesByItselfAfterSixteenIdleSecondsAndThenEveryTwenty) {
    TestGame game;
    EXPECT_FALSE(game.waitUntil([&] { return ghost(game); }, 20)) << "the clock has not started";
    game.tap("AH");
    // The first hint is due at 16 seconds: none by 14.5, one by 17. Two seconds after it, 17.5
    // quiet ones reach 19.5 and the next 2.5 reach 22, which brackets the 20.
    for (const float quiet : {14.5f, 17.5f}) {
        EXPECT_FALSE(game.waitUntil([&] { return ghost(game); }, quiet));
        EXPECT_TRUE(game.waitUntil([&] { return ghost(game); }, 2.5f));
        game.wait(2);
    }
}

} // namespace
} // namespace tablebright::test
