/*
 * Drives whole games through the offer to finish a game automatically and through the rating
 * popup. The offer tests mostly start one move short of the offer, make that move with KD and then
 * answer by text or button. What follows is read from the screen's own flags, the pictures on the
 * buttons and whether the game gets won. The rating tests open their popup through the native call
 * and check what it closes, hides and gives back.
 */
#include "harness/ScreenGame.h"

#include "screen/popups/RatingPopup.h"

namespace tablebright::test {
namespace {

// Polls for the win up to a limit of 5, so an expected false also shows that nothing plays on by
// itself.
bool finishes(ScreenGame& game) {
    return game.waitUntil([&] { return game.table().getGewonnen(); }, 5);
}

/// A resumed game offers its Auto buttons at once; switching the offer on again makes it due, as in a game
/// dealt afresh.
void armTheOffer(ScreenGame& game) {
    game.screen().pushAutoPopup();
}

TEST(AutoCompleteOffer, YesFinishesTheGameAlsoAfterATurnOfTheDevice) {
    ScreenGame game(oneMoveFromAutoComplete());
    armTheOffer(game);
    game.drag("KD", cell);
    // The offer must outlast both a tap near the corner and the turn, as Yes is pressed only
    // afterwards.
    game.tap(Vec2{5, 5});
    game.turnDevice();
    game.pressText(localized("AlertYes"));
    EXPECT_TRUE(finishes(game));
    EXPECT_FALSE(game.screen().barShown());
}

TEST(AutoCompleteOffer, NoLeavesTheAutoButtonsAndTheNextDealTakesThemAway) {
    ScreenGame game(oneMoveFromAutoComplete());
    armTheOffer(game);
    game.drag("KD", cell);
    game.pressText(localized("AlertNo"));
    EXPECT_FALSE(finishes(game));
    EXPECT_TRUE(game.findButton("undoButtonAuto.webp"));
    game.tapTable();
    game.pressPicture("undoButtonFastAuto.webp");
    EXPECT_TRUE(finishes(game));

    game.screen().pushNewGameWithoutChallenge();
    EXPECT_EQ(game.bar().undoButton.picture(), "undoButton.webp");
    EXPECT_TRUE(game.screen().autoOfferArmed);
}

TEST(AutoCompleteOffer, ComesOnceInAGameThoughTheAppIsClosedAndOpenedAgain) {
    ScreenGame game;
    const auto line = winningLine("first");
    game.play(line);
    ASSERT_TRUE(game.screen().autoPopup) << "a new deal offers to finish itself";
    game.pressText(localized("AlertNo"));

    game.restart();
    game.settle();
    // The undo state counts the moves made, so after 40 moves the last one is at index 39. It is
    // read before the undo, which lowers the count.
    const WrittenMove last = line.at(game.table().getUndoState() - 1);
    game.table().pushUndoFunc();
    game.settle();
    game.play({last});
    EXPECT_FALSE(game.screen().autoPopup) << "the offer was declined in this game";
    EXPECT_TRUE(game.findButton("undoButtonAuto.webp"));

    game.chooseFromMenu(game.menu().replayButton);
    game.settle();
    game.play(line);
    EXPECT_TRUE(game.screen().autoPopup) << "a replay offers again";
}

TEST(AutoCompleteOffer, SwitchedOffGoesStraightToTheAutoButton) {
    ScreenGame game(oneMoveFromAutoComplete(),
                    {.preset = [] { store().set(keys::SettingAutoCompletePopup, false); }});
    game.drag("KD", cell);
    EXPECT_FALSE(game.screen().autoPopup);
    game.pressPicture("undoButtonAuto.webp");
    EXPECT_TRUE(finishes(game));
}

TEST(AutoCompleteOffer, NeverComesInAVegasGame) {
    ScreenGame game(oneMoveFromAutoComplete());
    // The suffix alone marks the game as Vegas, and it has to be there before the drag that would
    // bring the offer.
    game.screen().pointsSuffix = " $";
    game.drag("KD", cell);
    EXPECT_FALSE(game.screen().autoPopup);
    EXPECT_FALSE(game.screen().autoCompleteMode);
}

TEST(RatingPopup, ClearsTheScreenComesOnlyOnceAndClosesThreeWays) {
    ScreenGame game;
    // The star comes last because it opens the link: each round begins by checking that no link
    // has been opened yet.
    const std::function<void()> ways[]{[&] { game.pressPicture("ButtonCloseX.webp"); },
                                       [&] {
                                           game.tap(Vec2{5, 5});
                                       },
                                       [&] { game.pressText(localized("RateStar")); }};
    for (const auto& close : ways) {
        EXPECT_EQ(game.activity().count("openURL"), 0);
        game.chooseFromMenu(game.menu().statisticsButton);
        natives::openCustomRating();
        natives::openCustomRating();
        game.wait(0.3f);
        EXPECT_EQ(game.shown<RatingPopup>().size(), 1u);
        EXPECT_FALSE(game.screen().overlays.statisticsOpen() || game.screen().barShown());
        close();
        EXPECT_TRUE(game.shown<RatingPopup>().empty());
    }
    EXPECT_TRUE(game.activity().received("openURL(" + store().get(keys::Link) + ")"));
}

TEST(RatingPopup, GivesTheBarBackWhenThereIsNoTableToTap) {
    ScreenGame game;
    game.screen().removeTable();
    natives::openCustomRating();
    game.wait(0.3f);
    EXPECT_FALSE(game.screen().barShown());
    game.pressPicture("ButtonCloseX.webp");
    game.step();
    EXPECT_TRUE(game.screen().barShown());
}

// The popup closes the open settings itself, so a single press of back afterwards has to reach the
// app.
TEST(RatingPopup, LeavesTheBackKeyWorkingAfterItClosedTheSettings) {
    ScreenGame game;
    game.press(game.bar().settingsButton);
    game.wait(1);
    natives::openCustomRating();
    game.wait(1);
    game.pressPicture("ButtonCloseX.webp");
    game.pressBack();
    EXPECT_EQ(game.activity().count("closeApp"), 1);
}

} // namespace
} // namespace tablebright::test
