/*
 * Opens the tutorial on its own or from the settings and checks its texts, its scrolling and the
 * ways it closes. Most tests start with openTutorial, which pushes the page through the menu
 * controller and hands back its scroll view. The final test goes through devices, positions,
 * editions and languages, with expectLastLineInReach opening and closing the page anew for each
 * combination.
 */
#include "consent/Tutorial.h"
#include "app/Config.h"
#include "consent/TutorialScrollView.h"
#include "harness/Reading.h"
#include "harness/SettingsGame.h"
#include "harness/TestGame.h"
#include "screen/MenuController.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

// The reference holds only until the tutorial closes, so each opening has to fetch it again.
TutorialScrollView& openTutorial() {
    TestApp::screen().pushTutorial();
    return *TutorialScrollView::sharedInstance();
}

TEST(Tutorial, SplitsTheRulesAfterTheirMiddleLineBreak) {
    using Parts = std::vector<std::string>;
    // Two breaks leave nothing to cut behind the middle one, so the text stays whole.
    EXPECT_EQ(splitInTwo("a\nb\nc"), Parts{"a\nb\nc"});
    EXPECT_EQ(splitInTwo("a\nb\nc\nd"), (Parts{"a\nb\nc", "\nd"}));
    // Of five breaks the third is the middle one and the cut falls at the fourth. The second part
    // keeps that break, so the parts joined give the whole text again.
    EXPECT_EQ(splitInTwo("a\nb\nc\nd\ne\nf"), (Parts{"a\nb\nc\nd", "\ne\nf"}));
    EXPECT_EQ(splitInTwo("a\n\nb\n\nc\n\nd"), (Parts{"a\n\nb\n\nc", "\n\nd"}));
}

TEST(Tutorial, EachEditionShowsItsOwnTextsAndPictures) {
    const struct {
        Edition edition;
        std::vector<const char*> keys;
        bool helpPictures;
    } cases[]{
        {Edition::FreeCell, {"textTwoFre", "textFiveFre"}, false},
        {Edition::Klondike, {"textThreeEasyKlo", "textFourKlo", "TutKlondikWaste"}, true},
        {Edition::Spider, {"textThree", "headLineThreeHard", "textFour", "TutKlondikStock"}, false},
        {Edition::Pyramid, {"textTwoSpe", "textFiveSpe"}, false},
    };
    for (const auto& [edition, keys, helpPictures] : cases) {
        TestApp app({.edition = edition});
        openTutorial();
        for (const char* key : keys)
            EXPECT_NE(app.findLabel(localized(key)), nullptr) << key;
        // Compared with a flag rather than just looked for, so a help picture in the wrong edition
        // fails too.
        EXPECT_EQ(app.findSprite("Help_2.webp") != nullptr, helpPictures);
    }
}

TEST(Tutorial, ScrollsAndKeepsTouchesFromTheTable) {
    TestGame game;
    const TutorialScrollView& page = openTutorial();
    // The card lies under the open page; a move counted here would mean the tap went through.
    game.tap("7D");
    EXPECT_EQ(TestApp::screen().moves, 0);
    game.drag(Vec2{160, 100}, Vec2{160, 300});
    // The finger moves 200 and the text must follow by more than 150.
    EXPECT_GT(page.content().y(), 150);
}

TEST(Tutorial, ClosesByTheBackKeyAndByATurnOfTheDevice) {
    TestApp app;
    openTutorial();
    app.pressBack();
    EXPECT_EQ(Tutorial::sharedInstance(), nullptr);
    EXPECT_EQ(app.timesPlayed("Button.mp3"), 1);

    openTutorial();
    app.turnDevice();
    EXPECT_EQ(Tutorial::sharedInstance(), nullptr);
    // Still one sound: the back key plays it, the turn closes the page silently.
    EXPECT_EQ(app.timesPlayed("Button.mp3"), 1);
    EXPECT_EQ(TestApp::screen().layerState, LayerState::None);
}

TEST(Tutorial, OpenedFromTheSettingsItOutlastsATurnAndLeadsBackToThem) {
    for (const TestDevice& device : {devices::phone, devices::longPhone}) {
        SettingsGame game({.device = device});
        game.openSettings();
        game.pressRow("tutorial");
        game.turnDevice();
        ASSERT_EQ(game.shown<Tutorial>().size(), 1u);
        // The scroll view must have taken on the turned screen's size, not kept the old one.
        EXPECT_EQ(TutorialScrollView::sharedInstance()->contentSize(), visibleSize());

        game.pressPicture("ButtonCloseX.webp");
        EXPECT_EQ(Tutorial::sharedInstance(), nullptr);
        EXPECT_TRUE(game.control("tutorial").isShown());
        // Going back now closes the settings and must not reach as far as closing the app.
        game.goBack();
        EXPECT_FALSE(game.settingsOpen());
        EXPECT_EQ(game.activity().count("closeApp"), 0);
    }
}

TEST(Tutorial, TheCloseButtonStaysOnTheScreenWithoutAStatusBar) {
    for (const TestDevice& device : devices::all) {
        TestApp app(
            {.device = device, .landscape = true, .preset = [] { store().set(keys::SettingBar, false); }});
        openTutorial();
        // The button's centre has to stay at least 18 from the left edge in landscape.
        EXPECT_GE(app.findButton("ButtonCloseX.webp")->worldBoundingBox().center().x, 18) << device.name;
        app.pressPicture("ButtonCloseX.webp");
        EXPECT_EQ(Tutorial::sharedInstance(), nullptr);
    }
}

TEST(Tutorial, LeavesNothingBehind) {
    TestApp app;
    expectNothingLeftBehind(app, [&] {
        openTutorial();
        app.pressPicture("ButtonCloseX.webp");
    });
}

void expectLastLineInReach(TestApp& app) {
    // Takes the lower edge of the last line with the page scrolled to its end. On a screen 568
    // high it must lie between 10 and 508.
    const float end = lastLineAtEnd(openTutorial()).minY();
    EXPECT_GE(end, 10);
    EXPECT_LE(end, visibleSize().height - 60) << "the page scrolls out of sight";
    // Closes the page and runs a step so that the next call opens a new one in its own language
    // and edition.
    Tutorial::sharedInstance()->pushCloseTutorial();
    app.step();
}

TEST(Tutorial, TheLastLineCanBeReachedInEveryLanguageOnEveryDevice) {
    for (const TestDevice& device : devices::all) {
        TestApp app({.device = device});
        // The word is only a label for the trace; the turn at the end of the round makes it true.
        for (const char* held : {"portrait", "landscape"}) {
            for (const Edition edition : allEditions) {
                SCOPED_TRACE(format("%s, %s, edition %d", device.name, held, static_cast<int>(edition)));
                // Changes the edition within the running app through the stored package id, so it
                // must come before the page opens.
                store().set(keys::BundleIDSolitaire, config::of(edition).packageId);
                forEachLanguage([&] { expectLastLineInReach(app); });
            }
            app.turnDevice();
        }
    }
}

} // namespace
} // namespace tablebright::test
