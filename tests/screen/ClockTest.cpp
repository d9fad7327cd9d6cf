/*
 * Checks when the seconds and moves of a game are counted, and what follows from them in the
 * store, the labels and the activity. The clock tests measure with secondsCountedIn, which lets
 * game time pass and returns the gain, so one game can be measured repeatedly while a menu, a
 * popup or the background comes between.
 */
#include "harness/ScreenGame.h"

namespace tablebright::test {
namespace {

int secondsCountedIn(ScreenGame& game, float seconds) {
    const int before = game.screen().gameSeconds;
    game.wait(seconds);
    return game.screen().gameSeconds - before;
}

TEST(GameClock, StartsWithTheFirstMoveOrHint) {
    ScreenGame game;
    EXPECT_EQ(secondsCountedIn(game, 3), 0);
    EXPECT_EQ(store().get(keys::totalTime), 0);

    game.press(game.bar().hintButton);
    // Sixty-one seconds cross a minute, so the label's 1:01 is checked along with the count.
    EXPECT_EQ(secondsCountedIn(game, 61), 61);
    EXPECT_TRUE(game.findLabel("1:01"));
    EXPECT_EQ(store().get(keys::lastTime), 61);
    EXPECT_EQ(store().get(keys::totalTime), 61);
}

TEST(GameClock, StandsStillBehindTheMenuAndThePopups) {
    ScreenGame game;
    game.playOpening(1);
    game.openMenu();
    EXPECT_EQ(secondsCountedIn(game, 2), 0);
    EXPECT_TRUE(game.screen().getSpielGestoppt());
    game.press(game.menu().cancelButton);
    EXPECT_EQ(secondsCountedIn(game, 2), 2);
    natives::openCustomRating();
    EXPECT_EQ(secondsCountedIn(game, 2), 0);
}

TEST(GameClock, WaitsForAMoveAfterTheBackgroundWhileTheTotalRunsOn) {
    ScreenGame game;
    game.playOpening(1);
    game.goToBackground();
    game.returnToForeground();
    // The two clocks part here: in the same three seconds the game clock gains 0 and the total
    // gains 3, until the undo counts as a move.
    const int total = store().get(keys::totalTime);
    EXPECT_EQ(secondsCountedIn(game, 3), 0);
    EXPECT_EQ(store().get(keys::totalTime), total + 3);
    game.press(game.bar().undoButton);
    EXPECT_EQ(secondsCountedIn(game, 3), 3);
}

TEST(GameClock, IsHeldAtZeroOnlyByTheFirstDeadEndOfAnInstall) {
    ScreenGame game;
    game.playOpening(2);
    game.screen().noPossibleMove(true);
    game.wait(5);
    EXPECT_EQ(game.screen().gameSeconds, 0);

    game.press(game.bar().undoButton);
    EXPECT_EQ(game.bar().playButton.position(), Vec2(game.bar().width() / 2, 23.5f));
    EXPECT_FALSE(game.bar().playButton.hasRunningActions());
    // The same call as before, but now the clock runs on, as the install has had its first dead
    // end.
    game.screen().noPossibleMove(true);
    EXPECT_EQ(secondsCountedIn(game, 2), 2);
}

TEST(Moves, PreloadAnInterstitialOnTheSixteenthAndShowTheTurningTipOnce) {
    ScreenGame game({.preset = [] { store().set(keys::playedGames, 2); }});
    const auto moveUpTo = [&](int count) {
        while (game.screen().moves < count)
            game.screen().makeAMove();
    };
    moveUpTo(9);
    EXPECT_FALSE(game.findSprite("RotatePopup.webp"));
    moveUpTo(15);
    EXPECT_TRUE(game.findSprite("RotatePopup.webp"));
    // Taken at fifteen moves, so that loads from the launch do not matter and the sixteenth must
    // add exactly one.
    const int loads = game.activity().count("createAndLoadNewInterstitial");
    moveUpTo(16);
    EXPECT_EQ(game.activity().count("createAndLoadNewInterstitial"), loads + 1);
    EXPECT_EQ(store().get(keys::totalMoves), 16);

    game.turnDevice();
    EXPECT_FALSE(game.findSprite("RotatePopup.webp"));
    game.chooseFromMenu(game.menu().newGameButton);
    moveUpTo(10);
    EXPECT_FALSE(game.findSprite("RotatePopup.webp"));
}

} // namespace
} // namespace tablebright::test
