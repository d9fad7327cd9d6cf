/*
 * Opens and closes the settings panel in many ways and checks that the game underneath gets its
 * bar, its input and its state back. Many cases act while a slide is still running, by tapping,
 * pressing back or turning the device after a few frames, and then wait for it to end. Others run
 * through devices, editions and reading directions to check that the ends of the list can be
 * reached, and the last group does the same kind of work for the About page, which takes the place
 * of the rows inside the panel.
 */
#include "engine/graphics/Texture.h"
#include "harness/SettingsGame.h"

#include "app/Config.h"

namespace tablebright::test {
namespace {

// True only if the node is shown and lies wholly on the screen. Two opposite corners are enough,
// because both boxes are upright rectangles; a node cut off at an edge does not count.
bool onScreen(const Node& node) {
    const Rect box = node.worldBoundingBox();
    const Rect screen{{}, visibleSize()};
    return node.isShown() && screen.contains(box.origin) && screen.contains({box.maxX(), box.maxY()});
}

/// Swipes upwards over the rows and waits for the list to come to rest.
void fling(SettingsGame& game) {
    // The horizontal place comes from a line of the list itself, so the swipe lands on the panel
    // whichever side it is on.
    const float x = game.middleOf(game.label(config::makerLine)).x;
    game.drag({x, 60}, {x, visibleSize().height - 40}, 6);
    game.wait(3);
}

TEST(SettingsOverlay, EveryWayOutReturnsToTheGameWithoutAQuestion) {
    const std::pair<const char*, std::function<void(SettingsGame&)>> ways[] = {
        {"close button", [](SettingsGame& game) { game.pressPicture("ButtonCloseX.webp"); }},
        {"back key", [](SettingsGame& game) { game.pressBack(); }},
        {"tap beside the panel",
         [](SettingsGame& game) {
             game.tap(Vec2{300, 280});
         }},
    };
    SettingsGame game;
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        game.openSettings();
        ASSERT_TRUE(game.settingsOpen());
        EXPECT_FALSE(game.screen().barShown());
        leave(game);
        game.wait(0.6f);
        EXPECT_EQ(Settings::sharedInstance(), nullptr);
        EXPECT_TRUE(game.screen().barShown());
        EXPECT_EQ(game.screen().layerState, LayerState::None);
        EXPECT_FALSE(game.openDialog());
    }
    // A move that counts shows that the table takes touches again after the last way out.
    game.drag("7D", cell);
    EXPECT_EQ(game.screen().moves, 1);
}

TEST(SettingsOverlay, OnlyATapBesideThePanelClosesItInEitherReadingDirection) {
    for (const char* language : {"en", "ar"}) {
        for (const TestDevice& device : devices::all) {
            SCOPED_TRACE(format("%s %s", language, device.name));
            SettingsGame game({.device = device, .landscape = true, .language = language});
            game.openSettings();
            // The free part of the table changes sides with the reading direction, so the point is
            // taken at a tenth or at nine tenths of the width. On a screen 800 wide that is 80 or
            // 720.
            const Vec2 table{visibleSize().width * (store().get(keys::LeftLanguage) ? 0.1f : 0.9f), 150};
            game.pressInList(*game.findButton("gameVarianteOne.webp"));
            game.pressInList(game.label(localized("Lefty")));
            // Even a drag as short as 11 units is not a tap and must leave the panel open.
            game.drag(table, table + Vec2{0, 11});
            EXPECT_TRUE(game.settingsOpen());
            game.tap(table);
            EXPECT_FALSE(game.settingsOpen());
        }
    }
}

TEST(SettingsOverlay, ATapDuringTheSlideInLeavesItOpenAndTheBackKeyWorking) {
    SettingsGame game;
    // The button is pressed without waiting afterwards, so the tap on the next line falls into the
    // slide.
    game.pressPicture("settingsButton.webp");
    game.tap(Vec2{300, 280});
    game.wait(0.6f);
    ASSERT_TRUE(game.settingsOpen());
    game.goBack();
    EXPECT_FALSE(game.settingsOpen());
    // The back key must have been used up by the panel and not passed on as a wish to leave the
    // app.
    EXPECT_EQ(game.activity().count("closeApp"), 0);
}

TEST(SettingsOverlay, TapsDuringTheSlideOutNeitherAskAgainNorOpenAPage) {
    SettingsGame game;
    game.openSettings();
    game.pressInList(game.label("2"));
    // Scrolled into view beforehand, as the press on it has to follow directly after the tap that
    // starts the slide out.
    game.scrollTo(game.control("About"));
    game.tap(Vec2{300, 280});
    game.press(game.control("About"));
    game.tap(Vec2{300, 280});
    game.wait(0.6f);
    // The pending change asks once, although the place beside the panel was tapped twice.
    EXPECT_EQ(game.activity().openDialogs.size(), 1u);
    EXPECT_EQ(game.screen().layerState, LayerState::None);
}

TEST(SettingsOverlay, ItReturnsFromTheStylePickerHoweverSoonThatIsClosed) {
    SettingsGame game;
    game.openSettings();
    // Tries six successive moments, from 14 to 19 frames after the press, because the outcome of
    // the back key can depend on how far the change of pages has come.
    for (int frames = 14; frames < 20; ++frames) {
        SCOPED_TRACE(frames);
        game.pressRow("cardback");
        game.step(frames);
        game.goBack();
        // If the first step back did not close the picker, a second one has to. The settings must
        // be open again in both cases.
        if (game.screen().overlays.stylePickerOpen())
            game.goBack();
        ASSERT_TRUE(game.settingsOpen());
    }
}

TEST(SettingsOverlay, SwitchingTheStatusBarKeepsThePlaceInTheListAndThePendingQuestion) {
    SettingsGame game({.device = devices::longPhone});
    game.openSettings();
    // Chosen before the status bar is switched, so the question at the end shows that the pending
    // change outlived the switch.
    game.pressInList(game.label("2"));
    game.pressRow("Fullscreen");
    EXPECT_TRUE(onScreen(game.control("Fullscreen")));
    game.closeSettings();
    EXPECT_EQ(game.openDialog(), DialogTag::NewDealAfterSettings);
}

TEST(SettingsOverlay, TheTwoGameServiceCaptionsShrinkTogether) {
    SettingsGame game;
    game.openSettings();
    const float size = game.label(localized("Leaderboards")).fittedFontSize();
    // Proves that the caption was shrunk at all; two captions at full size would be equal without
    // being fitted together.
    EXPECT_LT(size, 22);
    EXPECT_EQ(game.label(localized("Achievements")).fittedFontSize(), size);
}

TEST(SettingsOverlay, QuitClosesTheAppOnceThePanelHasLeftEvenIfTheDeviceTurns) {
    SettingsGame game({.device = devices::longPhone});
    game.openSettings();
    game.turnDevice();
    game.pressPicture("ButtonAndroidEnd.webp");
    // Turned once more between the press and the end of the slide. The app must still be closed
    // exactly once, neither forgotten nor asked twice.
    game.turnDevice();
    EXPECT_EQ(game.activity().count("closeApp"), 0);
    game.wait(0.4f);
    EXPECT_EQ(game.activity().count("closeApp"), 1);
    EXPECT_EQ(Settings::sharedInstance(), nullptr);
}

TEST(SettingsOverlay, ADragThatStartsOnAButtonScrollsWithTheFingerAndPressesNothing) {
    SettingsGame game;
    game.openSettings();
    const MenuItem& toggle = game.control("Lefty");
    game.scrollTo(toggle);
    // Read before the drag, since the middle of the control moves with the list.
    const Vec2 from = game.middleOf(toggle);
    // Sixty units in sixty steps move the finger one unit at a time, so the list has to follow
    // closely and the press must still be dropped.
    game.drag(from, from + Vec2{0, 60}, 60);
    EXPECT_NEAR(game.middleOf(toggle).y, from.y + 60, 3);
    EXPECT_FALSE(store().get(keys::SettingLeft));
}

TEST(SettingsOverlay, TheFirstAndTheLastLineCanBeReachedOnEveryDeviceInEveryEditionAndAfterATurn) {
    for (const TestDevice& device : devices::all) {
        for (const Edition edition : allEditions) {
            SCOPED_TRACE(format("%s, edition %d", device.name, static_cast<int>(edition)));
            SettingsGame game({.device = device, .edition = edition});
            game.openSettings();
            for (int turn = 0; turn < 2; ++turn) {
                // In the second pass the list was at its end before the turn, so finding the first
                // line here means that the turn brought it back to the top.
                EXPECT_TRUE(onScreen(game.label(localized("statistic"))));
                EXPECT_TRUE(onScreen(*game.findButton("ButtonCloseX.webp")));
                for (int swipe = 0; swipe < 3; ++swipe)
                    fling(game);
                // The upper end of the range is where the list rests when its last line is
                // reached.
                EXPECT_FLOAT_EQ(game.list().content().y(), game.list().range().upper);
                EXPECT_TRUE(onScreen(game.label(config::makerLine)));
                game.turnDevice();
            }
        }
    }
}

TEST(SettingsOverlay, TheScrollHintShowsUntilThePlayerHasScrolled) {
    SettingsGame game;
    game.openSettings();
    // Closed without scrolling, so the hint must still be there at the next opening. Once the list
    // has been scrolled it stays away, even over a restart.
    game.closeSettings();
    game.openSettings();
    EXPECT_TRUE(game.findSprite("scrollingArrow.webp"));
    fling(game);
    EXPECT_FALSE(game.findSprite("scrollingArrow.webp"));
    game.restart();
    game.openSettings();
    EXPECT_FALSE(game.findSprite("scrollingArrow.webp"));
}

TEST(SettingsOverlay, OpeningAndClosingItAHundredTimesLeavesNothingBehind) {
    SettingsGame game({.preset = [] { store().set(keys::SettingAutoHint, false); }});
    const auto visit = [&] {
        game.openSettings();
        game.closeSettings();
    };
    // The caption of the new game is gone by then.
    game.wait(10);
    // One visit before counting lets anything created once and then kept be part of the baseline.
    visit();
    const int nodes = Node::liveCount();
    const auto textureBytes = Texture::liveBytes();
    for (int round = 0; round < 100; ++round)
        visit();
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(Texture::liveBytes(), textureBytes);
}

TEST(AboutPage, ShowsItsTitleAndEveryCreditInPlaceOfTheRows) {
    for (const char* language : {"en", "ar"}) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(format("%s, landscape %d", language, landscape));
            SettingsGame game({.landscape = landscape, .language = language});
            game.openSettings();
            game.pressRow("About");
            // The second press comes while the page is sliding in and must not disturb it.
            game.pressRow("About");
            game.wait(1);
            EXPECT_LT(game.middleOf(*game.findSprite("HeaderBackgroundStat.webp")).y, visibleSize().height);
            EXPECT_TRUE(onScreen(game.label(localized("Development"))));
            EXPECT_TRUE(onScreen(game.label(config::creditLines.back())));
            // The rows have to be out of view and not merely covered by the page.
            EXPECT_FALSE(onScreen(game.control("About")));
        }
    }
}

TEST(AboutPage, LeavingItByEitherWayKeepsTheSettingsOpenForTheBackKey) {
    SettingsGame game;
    // Both ways lead from the page to the rows first. Only the next step back closes the settings.
    for (const auto leave : {&SettingsGame::closeSettings, &SettingsGame::goBack}) {
        game.openSettings();
        game.pressRow("About");
        game.wait(1);
        // Unlike on the rows, a tap beside the panel does not leave this page.
        game.tap(Vec2{300, 280});
        EXPECT_TRUE(game.findLabel("Special Thanks"));

        (game.*leave)();
        EXPECT_FALSE(game.findLabel("Special Thanks"));
        EXPECT_TRUE(onScreen(game.control("About")));
        game.goBack();
        EXPECT_FALSE(game.settingsOpen());
        EXPECT_EQ(game.activity().count("closeApp"), 0);
    }
}

TEST(AboutPage, APreviewTappedWhileTheRowsSlideAwayOpensNothingButWorksOnceTheyAreBack) {
    {
        // A screen tall enough to show the previews and the About row at once.
        SettingsGame game({.device = {"tall phone", {1080, 3300}, 7}});
        game.openSettings();
        const MenuItem& preview = game.control("cardback");
        const MenuItem& about = game.control("About");
        const float between = (game.middleOf(preview).y + game.middleOf(about).y) / 2;
        // Brings the point midway between the two controls to the middle of the screen. The
        // distance is in screen units and the list has its own, hence the division: 100 units too
        // low at a scale of 2 moves the content up by 50.
        game.list().scrollTo(game.list().content().y() +
                             (visibleSize().height / 2 - between) / Settings::sharedInstance()->scale());
        ASSERT_TRUE(onScreen(preview) && onScreen(about));

        game.press(about);
        // Three frames in, the rows are still sliding, so the preview is hit while on its way out.
        game.step(3);
        game.press(preview);
        game.wait(1);
        EXPECT_FALSE(game.screen().overlays.stylePickerOpen());
        EXPECT_TRUE(game.findLabel("Special Thanks"));

        game.goBack();
        // The same control must work now, which shows that the earlier press was only ignored and
        // did not leave it dead.
        game.press(preview);
        game.wait(0.5f);
        EXPECT_TRUE(game.screen().overlays.stylePickerOpen());
    }
    SCOPED_TRACE("a turn in mid-slide");
    SettingsGame game;
    game.openSettings();
    game.pressRow("About");
    game.turnDevice();
    game.wait(1);
    game.pressRow("cardback");
    game.wait(0.5f);
    EXPECT_TRUE(game.screen().overlays.stylePickerOpen());
}

TEST(AboutPage, ATurnOfTheDeviceReturnsToTheRowsEvenInMidSlide) {
    SettingsGame game;
    game.openSettings();
    game.pressRow("About");
    game.turnDevice();
    game.wait(1);
    EXPECT_FALSE(game.findLabel("Special Thanks"));
    // The list must be back at its resting place and not stopped partway through the slide.
    EXPECT_EQ(game.list().x(), 0);
    game.goBack();
    EXPECT_FALSE(game.settingsOpen());
    EXPECT_EQ(game.activity().count("closeApp"), 0);
}

} // namespace
} // namespace tablebright::test
