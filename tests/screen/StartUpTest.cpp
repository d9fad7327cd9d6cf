/*
 * Starts the game screen from a prepared store and checks what it then shows, counts and keeps.
 * Most cases pass a preset that writes to the store ahead of the start, so a case can begin as a
 * returning player, a finished game or a player who has not yet consented. Restarts carry the
 * stored values into a second start, and the later checks read labels, buttons and counters from
 * the live screen.
 */
#include "engine/graphics/DrawList.h"
#include "harness/ScreenGame.h"

#include <climits>

namespace tablebright::test {
namespace {

TEST(GameScreen, ResumesCountersAndKindOfGameAfterARestart) {
    ScreenGame game;
    game.playOpening(6);
    game.wait(3);
    // Taken by value, so the comparison after the restart uses the old numbers and not those of
    // the live screen.
    const RunningGame before = game.screen();
    game.screen().dailyChallengeActive = true;
    store().set(keys::dailyChallengeRunde, rounds::today);

    game.restart();
    EXPECT_EQ(game.screen().gameSeconds, before.gameSeconds);
    EXPECT_TRUE(game.findLabel("Moves 6"));
    EXPECT_TRUE(game.findLabel(format("Score %d", before.points)));
    EXPECT_TRUE(game.findButton("dailyButton.webp"));
}

TEST(GameScreen, IgnoresTheStoredTimeOfAnUntouchedGameAndSurvivesExtremeCounters) {
    // Read as seconds, 200 would appear as 3:20. No move has been made, so the clock must still
    // begin at 0:00.
    ScreenGame game({.preset = [] { store().set(keys::lastTime, 200); }});
    EXPECT_TRUE(game.findLabel("0:00"));

    game.killAndRestart([] {
        // At INT_MAX one more increment overflows a signed int, which is undefined in C++. The
        // moves, the wait and the new game below push the counters on from there.
        for (const auto key : {keys::lastTime, keys::lastMoves, keys::lastPoints, keys::totalLooseInRow})
            store().set(key, INT_MAX);
    });
    game.playOpening(3);
    game.wait(2);
    game.chooseFromMenu(game.menu().newGameButton);
    EXPECT_TRUE(game.findLabel("Moves 0"));
}

TEST(GameScreen, AtRestDrawsTheSameFrameAgain) {
    ScreenGame game;
    game.wait(10);
    const DrawList resting = game.engine().draw();
    for (int frame = 0; frame < 30 * 60; ++frame) {
        game.step();
        // ASSERT stops at the first frame that differs, where EXPECT could report up to 1800
        // failures.
        ASSERT_EQ(game.engine().draw(), resting) << frame;
    }
    game.playOpening(1);
    // Shows that a move does change the draw list, without which the equality above would prove
    // little.
    EXPECT_NE(game.engine().draw(), resting);
}

TEST(GameScreen, StartsTheMusicOnlyWhenItIsOn) {
    for (const bool on : {false, true}) {
        ScreenGame game({.preset = [on] { store().set(keys::SettingMusik, on); }});
        EXPECT_EQ(game.timesPlayed("jazz01.mp3"), on ? 1 : 0);
    }
}

TEST(GameScreen, AFirstStartAsksForConsentOnceAndHoldsTheGame) {
    ScreenGame game({.consented = false, .preset = [] { store().set(keys::playedGames, 3); }});
    EXPECT_FALSE(game.screen().barShown());
    // The stored 3 must read 0 after a start without consent.
    EXPECT_EQ(store().get(keys::playedGames), 0);

    const std::size_t layers = game.screen().children().size();
    // Still being set after the three calls below counts as proof that the table was not replaced
    // by a new deal.
    const Ref<GameEngine> table = game.table();
    natives::firstStartPopup();
    game.screen().openATTPopup();
    game.screen().pushNewGame();
    game.step();
    // An unchanged number of children shows that none of the three calls stacked another layer on
    // the consent screen.
    EXPECT_EQ(game.screen().children().size(), layers);
    EXPECT_TRUE(table) << "no deal under the consent screen";
}

TEST(GameScreen, AFinishedKlondikeGameLeavesNoTableUntilTheNextDeal) {
    TestApp app({.edition = Edition::Klondike, .preset = [] { store().set(keys::gameFinished, true); }});
    app.wait(1.5f);
    EXPECT_FALSE(ScreenGame::screen().gameEngine);
    EXPECT_TRUE(app.findLabel(localized("newGamebyStart")));
    EXPECT_FALSE(ScreenGame::bar().hintButton.isEnabled());
    EXPECT_TRUE(ScreenGame::bar().playButton.playButtonWhite.isVisible());

    app.press(ScreenGame::bar().playButton);
    app.wait(0.3f);
    app.press(ScreenGame::menu().newGameButton);
    EXPECT_TRUE(ScreenGame::screen().gameEngine);
    EXPECT_TRUE(ScreenGame::bar().hintButton.isEnabled());
    EXPECT_FALSE(ScreenGame::bar().playButton.playButtonWhite.isVisible());
}

TEST(GameScreen, OffersARunningEventAndCountsItDown) {
    ScreenGame game({.edition = Edition::Pyramid, .time = {.month = 6, .day = 20, .hour = 22}});
    EXPECT_EQ(store().get(keys::currentEvent), 9);
    EXPECT_TRUE(game.findButton("eventIcon_9.webp"));
    game.openMenu();
    const Label& countdown = game.menu().eventTile.eventTimeLabel;
    EXPECT_TRUE(countdown.isShown());
    // The text is copied while countdown stays a reference to the live label, so the two can be
    // compared a second later.
    const std::string before = countdown.text();
    game.wait(1);
    // At 22:00 two hours remain until midnight, so the countdown has just dropped below 02:00:00.
    EXPECT_TRUE(before.starts_with("01:59:")) << before;
    // Comparing as text works because the fields are padded to a fixed width: "01:59:58" sorts
    // before "01:59:59".
    EXPECT_LT(countdown.text(), before);

    game.press(game.menu().cancelButton);
    store().set(keys::SettingEventPopup, false);
    game.screen().pushEventPopupDisable();
    EXPECT_FALSE(game.bar().secondRow.eventsButton.isVisible());
}

} // namespace
} // namespace tablebright::test
