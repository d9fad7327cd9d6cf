/*
 * Drives the bottom bar through taps, presses and waits, and checks the buttons it shows, the
 * moves it undoes and the values it stores. Each test launches its own ScreenGame; a `preset` puts
 * settings into the store for the launch, so a test can begin as an older install. A tap on the
 * table hides the bar and the next one brings it back, unless something holds it.
 */
#include "harness/Reading.h"
#include "harness/ScreenGame.h"

namespace tablebright::test {
namespace {

TEST(BottomBar, CollapsesAtATapOnTheTableUnlessLocked) {
    ScreenGame game;
    game.tapTable();
    EXPECT_FALSE(game.findButton("playButton.webp"));
    // Brings the bar back, since the first tap has hidden it and the lock button sits on it.
    game.tapTable();
    game.pressPicture("buttonUnlock.webp");
    // After the restart the lock must still hold, which shows that it is stored.
    game.restart();
    game.tapTable();
    EXPECT_TRUE(game.findButton("playButton.webp"));
    EXPECT_TRUE(game.findButton("buttonLock.webp"));

    game.openMenu();
    EXPECT_FALSE(game.screen().barShown()) << "the lock holds against taps only";
}

TEST(BottomBar, PlayTakesNoTapWhileTheBarSlidesAway) {
    ScreenGame game;
    game.screen().collapseBar();
    game.press(game.bar().playButton);
    EXPECT_FALSE(game.screen().playMenuOpen());
}

TEST(BottomBar, UndoIsDeadUntilThereIsAMoveAndRepeatsWhileHeld) {
    ScreenGame game;
    game.press(game.bar().undoButton);
    EXPECT_EQ(game.timesPlayed("pushUndo.mp3"), 0);

    game.playOpening(8);
    game.press(game.bar().undoButton);
    EXPECT_EQ(game.table().getUndoState(), 7);

    const Vec2 undo = game.bar().undoButton.worldBoundingBox().center();
    game.touchDown(undo);
    // After 0.45 seconds the held button has undone nothing yet. Three seconds more are enough for
    // its repeats to take back the other seven moves.
    game.wait(0.45f);
    EXPECT_EQ(game.table().getUndoState(), 7);
    game.wait(3);
    game.touchUp(undo);
    EXPECT_EQ(game.table().getUndoState(), 0);
    EXPECT_FALSE(game.bar().undoLit());
}

TEST(BottomBar, QuickUndoStandsInForTheCollapsedBarOnTabletsOnly) {
    for (const TestDevice& device : {devices::tablet, devices::phone}) {
        ScreenGame game({.device = device, .preset = [] { store().set(keys::SettingQuickUndo, true); }});
        game.playOpening(2);
        EXPECT_FALSE(game.screen().quickUndoButton.isVisible());
        game.tapTable();
        game.press(game.screen().quickUndoButton);
        // Two moves were played. The tablet's button takes one back and leaves 1; on the phone the
        // same press must leave both.
        EXPECT_EQ(game.table().getUndoState(), game.screen().layout.tablet ? 1 : 2);
    }
}

TEST(BottomBar, ReducedSoundsSilenceItsButtons) {
    ScreenGame game({.preset = [] { store().set(keys::SettingSoundMiddle, true); }});
    game.sounds().clear();
    game.press(game.bar().hintButton);
    game.chooseFromMenu(game.menu().cancelButton);
    EXPECT_TRUE(game.sounds().empty());
}

TEST(BottomBar, RetiresTheTutorialButtonAfterFiveGames) {
    ScreenGame game({.preset = [] { store().set(keys::playedGames, 5); }});
    EXPECT_TRUE(game.findButton("buttonTut.webp"));
    // Five games still show the button and the sixth removes it, so the pair pins the limit from
    // both sides.
    game.killAndRestart([] { store().set(keys::playedGames, 6); });
    game.tapTable();
    game.tapTable();
    EXPECT_FALSE(game.findButton("buttonTut.webp"));
    EXPECT_TRUE(store().get(keys::tutorialShowed));
}

TEST(BottomBar, TheSolutionButtonCostsTenMinutesAndTakesTheBarAwayUntilTheWonPanel) {
    ScreenGame game({.edition = Edition::Klondike});
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    game.pressPicture("starButton.webp");
    EXPECT_EQ(game.screen().gameSeconds, 600);
    EXPECT_EQ(store().get(keys::lastTime), 600) << "stored with the tap";
    EXPECT_FALSE(game.screen().topLabels.timeLabel.isShown());
    game.tapTable();
    EXPECT_FALSE(game.screen().barShown()) << "no tap brings the bar back while the solution plays";
    EXPECT_FALSE(natives::getPlayMenuOpen());
}

TEST(BottomBar, TheFifthCaptionKeepsToItsLineWidthInEveryLanguage) {
    // Its letters are drawn with two units to spare on either side.
    constexpr float lineWidth = 100, inkMargin = 4;
    for (const auto& [language, country] : everySpeaker) {
        SCOPED_TRACE(format("%s-%s", language, country));
        ScreenGame game({.edition = Edition::Klondike, .language = language, .country = country});
        // Called in three states of the game: at the start, with the solution on offer, and in a
        // challenge. Each caption may have 100 + 4 = 104 units of ink. ASSERT_TRUE leaves just the
        // lambda, so a missing caption does not keep the others from being checked.
        const auto expectWithinItsLine = [&](const char* key) {
            const Label* caption = game.findLabel(localized(key));
            ASSERT_TRUE(caption) << key;
            EXPECT_LE(caption->inkBounds().size.width, lineWidth + inkMargin) << caption->text();
        };
        expectWithinItsLine("Style");
        game.chooseFromMenu(game.menu().statisticsButton);
        game.settle();
        expectWithinItsLine("Solution");
        store().set(keys::dailyChallengeRunde, 2);
        bridge().saveTempDate();
        game.screen().pushChallengeGame();
        game.settle();
        expectWithinItsLine("daily");
    }
}

} // namespace
} // namespace tablebright::test
