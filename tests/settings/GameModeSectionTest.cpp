/*
 * Changes the rules of play in the settings and checks when closing them asks for a new deal.
 * Answer 1 deals anew with the changed rules, while answer 0 keeps the running game and leaves the
 * change in the store for the next deal. Other cases cover rows that depend on one another, where
 * one choice forces, blocks or switches off another.
 */
#include "harness/SettingsGame.h"

namespace tablebright::test {
namespace {

TEST(GameModeSection, ChangedFreeCellsAskAndYesDealsAnew) {
    SettingsGame game;
    // One move made beforehand tells the outcomes apart: a new deal brings the count back to 0, a
    // kept game still shows 1.
    game.drag("7D", cell);
    game.openSettings();
    game.pressInList(game.label("2"));
    game.closeSettings();
    ASSERT_EQ(game.openDialog(), DialogTag::NewDealAfterSettings);
    game.answerDialog(1);
    game.settle();
    EXPECT_EQ(game.board().freeCellCount(), 2);
    EXPECT_EQ(game.screen().moves, 0);
}

TEST(GameModeSection, NoKeepsTheGameEvenOverARestartAndTheNextDealTakesTheChange) {
    SettingsGame game;
    game.drag("7D", cell);
    game.openSettings();
    game.pressInList(game.label("1"));
    game.closeSettings();
    game.answerDialog(0);
    game.restart();
    game.settle();
    // The store already says 1, but the kept game goes on with the four cells it was dealt with,
    // even after being loaded again.
    EXPECT_EQ(game.board().freeCellCount(), 4);
    EXPECT_EQ(game.screen().moves, 1);

    game.screen().pushNewGameWithoutChallenge();
    game.settle();
    EXPECT_EQ(game.board().freeCellCount(), 1);
}

TEST(GameModeSection, AChangeThatIsTakenBackAsksNothing) {
    SettingsGame game;
    game.openSettings();
    game.pressInList(game.label("2"));
    // Four is the number the game was dealt with, so what counts is the difference at closing and
    // not the number of presses.
    game.pressInList(game.label("4"));
    game.pressRow("darkenRow");
    // In this edition the change of hands does not touch the deal, whereas Klondike asks after it.
    game.pressRow("Lefty");
    game.closeSettings();
    EXPECT_FALSE(game.openDialog());
}

TEST(GameModeSection, TheEasyVariantHoldsTheCellsAtFour) {
    SettingsGame game;
    game.openSettings();
    game.pressInList(game.label("2"));
    game.pressPicture("gameVarianteTwo.webp");
    // The choice must bounce off: the stored number stays at 4, the selection mark stays on the 4,
    // and the 1 is drawn at half opacity, 127 of 255.
    game.pressInList(game.label("1"));
    EXPECT_EQ(store().get(keys::GameMode), 2);
    EXPECT_EQ(store().get(keys::SettingSuits), 4);
    EXPECT_EQ(game.findButton("SuitButtonSel.webp"), game.label("4").parent());
    EXPECT_EQ(game.label("1").opacity(), 127);
    game.closeSettings();
    EXPECT_EQ(game.openDialog(), DialogTag::NewDealAfterSettings);
    game.answerDialog(0);

    game.openSettings();
    game.pressPicture("gameVarianteOne.webp");
    // Back in the first variant the same press takes effect again.
    game.pressInList(game.label("1"));
    EXPECT_FALSE(store().get(keys::isSpiderette));
    EXPECT_EQ(store().get(keys::SettingSuits), 1);
}

TEST(GameModeSection, CumulativeVegasComesAndGoesWithVegas) {
    SettingsGame game({.edition = Edition::Klondike});
    game.openSettings();
    // Only the cumulative row is pressed, yet both must show as on. Further down, switching off
    // Vegas alone takes the cumulative row with it.
    game.pressRow("VegasGesamt");
    EXPECT_TRUE(game.showsOn("VegasScore") && game.showsOn("VegasGesamt"));
    EXPECT_TRUE(store().get(keys::SettingGesamtVegasChallengeTemp));
    game.closeSettings();
    EXPECT_EQ(game.openDialog(), DialogTag::NewDealAfterSettings);
    game.answerDialog(0);

    game.openSettings();
    game.pressRow("VegasScore");
    EXPECT_FALSE(game.showsOn("VegasScore") || game.showsOn("VegasGesamt"));
    EXPECT_FALSE(store().get(keys::SettingDarkenRowChallengeTemp));
}

TEST(GameModeSection, TheVegasTotalIsResetOnlyOnConfirmation) {
    SettingsGame game({.edition = Edition::Klondike});
    // The lowest int has no positive counterpart, since 2147483648 is one more than the highest
    // int. The label must still show the sign and all the digits.
    store().set(keys::gesamtVegas, std::numeric_limits<int>::min());
    game.openSettings();
    const Label& total = game.label("- 2147483648");
    for (const int button : {0, 1}) {
        // In the second round this check proves that answer 0 left the total alone.
        EXPECT_NE(store().get(keys::gesamtVegas), 0);
        game.pressInList(game.label(localized("Reset")));
        game.answerDialog(button);
        game.wait(0.6f);
    }
    EXPECT_EQ(store().get(keys::gesamtVegas), 0);
    EXPECT_TRUE(store().get(keys::resetVegas));
    // The same label object is read again, so the open page must have updated its caption in
    // place.
    EXPECT_EQ(total.text(), "0");
}

TEST(GameModeSection, KlondikeAsksAfterAChangeOfHandsExceptInYukon) {
    SettingsGame game({.edition = Edition::Klondike});
    game.openSettings();
    game.pressRow("Lefty");
    game.closeSettings();
    EXPECT_TRUE(game.openDialog());
    game.answerDialog(0);

    // With this key set, the same press on the same row must no longer lead to a question.
    store().set(keys::isSpiderette, true);
    game.openSettings();
    game.pressRow("Lefty");
    game.closeSettings();
    EXPECT_FALSE(game.openDialog());
}

TEST(GameModeSection, HeartsNeedOneSuit) {
    SettingsGame game({.edition = Edition::Spider});
    game.openSettings();
    game.pressInList(game.label("2"));
    game.pressRow("Hearts");
    // While two suits are chosen the press must leave the option off. It works only after the
    // change to one suit.
    EXPECT_FALSE(store().get(keys::SettingHearts));
    game.pressInList(game.label("1"));
    game.pressRow("Hearts");
    EXPECT_TRUE(store().get(keys::SettingHearts));
}

} // namespace
} // namespace tablebright::test
