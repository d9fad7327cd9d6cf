/*
 * Measures where things stand on the screen, on several devices, in both orientations and for
 * either hand. Many checks compare boxes in world coordinates with the visible area through
 * `encloses`; those on a bare ScreenLayout compute positions without launching a game. A test that
 * stores a setting while the game runs then calls the screen's own update, so that the places it
 * measures belong to the new setting.
 */
#include "harness/Reading.h"
#include "harness/ScreenGame.h"

#include "table/TableTop.h"
#include "ui/Background.h"

namespace tablebright::test {
namespace {

// Allows half a point on each side, so a box that ends at 320.4 still fits a screen 320 wide.
bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float slack = 0.5f;
    return outer.minX() <= inner.minX() + slack && outer.maxX() >= inner.maxX() - slack &&
           outer.minY() <= inner.minY() + slack && outer.maxY() >= inner.maxY() - slack;
}

// Compares each node with the one before it, so the caller must list them in the order in which
// they stand. Boxes may overlap a little; a node fails when its centre lies inside its neighbour's
// box.
void expectOnScreenAndApart(std::initializer_list<const Node*> nodes) {
    const Node* previous = nullptr;
    for (const Node* node : nodes) {
        EXPECT_TRUE(encloses({{}, visibleSize()}, node->worldBoundingBox()));
        EXPECT_FALSE(previous && previous->worldBoundingBox().contains(node->worldBoundingBox().center()));
        previous = node;
    }
}

// Here the screen is the inner box: the background may stick out, but may not leave a gap wider
// than the slack.
bool backgroundCoversScreen() {
    return encloses(ScreenGame::screen().backgroundSprite.worldBoundingBox(), {{}, visibleSize()});
}

TEST(ScreenLayout, EveryControlIsOnTheScreenOnEveryDeviceAfterEveryTurn) {
    for (const TestDevice& device : devices::all) {
        ScreenGame game({.device = device});
        const BottomBar& bar = game.bar();
        const PlayMenu& menu = game.menu();
        const TopLabels& labels = game.screen().topLabels;
        // Each hand comes twice because every pass turns the device once, so both hands are seen
        // in both orientations.
        for (const bool left : {false, false, true, true}) {
            SCOPED_TRACE(format("%s, %.0f wide, left %d", device.name, visibleSize().width, left));
            store().set(keys::SettingLeft, left);
            game.screen().pushLeftHand();
            expectOnScreenAndApart({&bar.secondRow.lockButton, &bar.settingsButton, &bar.fifthButton,
                                    &bar.playButton, &bar.hintButton, &bar.undoButton,
                                    &bar.secondRow.tutorialButton});
            expectOnScreenAndApart({&labels.pointsLabel, &labels.timeLabel, &labels.movesLabel});
            EXPECT_EQ(bar.undoButton.x() < bar.playButton.x(), left);

            game.press(bar.playButton);
            // The turn comes straight after the press, while the bar may still be sliding, and
            // must leave the play button hidden.
            game.turnDevice();
            expectOnScreenAndApart({&menu.newGameButton, &menu.statisticsButton, &menu.challengeButton,
                                    &menu.replayButton, &menu.cancelButton});
            EXPECT_FALSE(bar.playButton.isVisible()) << "the turn has ended the slide";
            game.press(menu.cancelButton);
            // Gives the menu time to close before the next pass measures the bar.
            game.wait(0.3f);
        }
    }
}

TEST(ScreenLayout, TheBarStandsClearOfNavigationKeysAndRoundedCorners) {
    ScreenLayout phone{.visible = {320, 568}, .softKeys = true};
    // The first sum gives 71. With false the bar stands at 43.75 - 27 = 16.75, and the long phone
    // with its status bar gives 49.
    EXPECT_FLOAT_EQ(phone.barPosition(40, true).y, 37 + 27 + 7);
    EXPECT_FLOAT_EQ(phone.barPosition(40, false).y + 27, 37 + 54 / 8.0f);
    phone.longPhone = true;
    phone.statusBarShown = true;
    EXPECT_FLOAT_EQ(phone.barPosition(40, true).y, -8 + 27 + 30);
}

TEST(ScreenLayout, QuickUndoKeepsTheSameDistanceFromEitherEdge) {
    ScreenLayout tablet{.visible = {512, 384}, .tablet = true};
    EXPECT_EQ(tablet.quickUndoPosition(), Vec2(512 - 40, 22));
    // The sign mirrors the button: 40 from the right edge is 472 on this width, and 40 from the
    // left is 40.
    tablet.handSign = -1;
    EXPECT_EQ(tablet.quickUndoPosition(), Vec2(40, 22));
}

TEST(ScreenLayout, TheScoreAloneIsCentredOnTheTopBand) {
    for (const TestDevice& device : devices::all) {
        ScreenGame game({.device = device, .preset = [] { store().set(keys::SettingPointsEnabled, false); }});
        const Label& score = game.screen().topLabels.pointsLabel;
        for (int turn = 0; turn < 2; ++turn) {
            const float width = visibleSize().width;
            const bool landscape = width > visibleSize().height;
            const std::string_view name = device.name;
            const bool longPhone = name == devices::longPhone.name;
            const bool tablet = !longPhone && name != devices::phone.name;
            SCOPED_TRACE(format("%s, %.0f wide", device.name, width));
            for (const int points : {0, 1280}) {
                // addPoints takes a difference, so this sets the score outright: from 1280 back to
                // 0 it adds -1280.
                game.screen().addPoints(points - game.screen().getPoints());
                game.screen().updateRotation();
                ASSERT_TRUE(score.isShown());
                const Rect seen = worldInkBox(score);
                EXPECT_TRUE(encloses({{}, visibleSize()}, seen));
                if (longPhone && landscape) {
                    // Beside the camera the score keeps to the left, as it does with time and moves.
                    EXPECT_FLOAT_EQ(score.worldBoundingBox().minX(), width / 4 - 102);
                    continue;
                }
                // The expected middle depends on the device. A tablet 512 wide in landscape gives
                // 256 + 15 = 271, a phone 320 wide gives 160 - 5 = 155.
                float middle = width / 2 - 5;
                if (longPhone)
                    middle = width / 2;
                else if (tablet && landscape)
                    middle = width / 2 + 15;
                EXPECT_NEAR(score.worldBoundingBox().center().x, middle, 0.01f);
                // The ink may stray further than the box, since glyphs do not fill their box
                // evenly.
                EXPECT_NEAR(seen.center().x, middle, 1.5f) << "the glyphs themselves";
            }
            game.turnDevice();
        }
    }
}

TEST(ScreenLayout, TheTableLiesTheSameInEveryEdition) {
    const auto placeOfACard = [](Edition edition) {
        ScreenGame game({.edition = edition, .preset = [] { store().set(keys::SettingLeft, true); }});
        return game.grip("AH");
    };
    const Vec2 inFreeCell = placeOfACard(Edition::FreeCell);
    EXPECT_EQ(placeOfACard(Edition::Spider), inFreeCell);
    EXPECT_EQ(placeOfACard(Edition::Pyramid), inFreeCell);
}

TEST(ScreenLayout, TheAutoButtonCoversNoPileAndItsCaptionStaysOnTheScreen) {
    for (const TestDevice& device : devices::all) {
        for (const bool left : {false, true}) {
            ScreenGame game(oneMoveFromAutoComplete(),
                            {.device = device, .landscape = true, .preset = [left] {
                                 store().set(keys::SettingLeft, left);
                                 store().set(keys::SettingAutoCompletePopup, false);
                             }});
            // This one move completes the position for auto-complete, and the wait lets the button
            // appear before it is measured.
            game.drag("KD", cell);
            game.wait(4);
            const QuickUndoButton& button = game.screen().quickUndoButton;
            const Label* caption = dynamic_cast<const Label*>(button.childByName("AutoString"));
            ASSERT_NE(caption, nullptr);
            for (int turn = 0; turn < 2; ++turn) {
                for (const bool statusBar : {true, false}) {
                    SCOPED_TRACE(format("%s, %.0f wide, left %d, status bar %d", device.name,
                                        visibleSize().width, left, statusBar));
                    store().set(keys::SettingBar, statusBar);
                    // Lays the screen out again for the status bar setting just stored, so that
                    // each pass measures fresh places.
                    game.screen().updateRotation();
                    for (const Sprite* pile : game.table().tableTop().placeholders())
                        EXPECT_FALSE(pile->worldBoundingBox().intersects(button.worldBoundingBox()));
                    EXPECT_TRUE(encloses({{}, visibleSize()}, worldInkBox(*caption)));
                }
                game.turnDevice();
            }
        }
    }
}

TEST(ScreenLayout, ACutoutShiftsTheTableOnceAlsoAfterANewDeal) {
    ScreenGame game({.device = devices::longPhone, .landscape = true, .preset = [] {
                         store().set(keys::SettingBar, false);
                     }});
    // Measured before the cutout is reported. A shift added again by the new deal would leave the
    // table at plain - 40.
    const float plain = game.table().x();
    natives::handleScreenCutouts(1);
    game.step();
    EXPECT_FLOAT_EQ(game.table().x(), plain - 20);
    game.chooseFromMenu(game.menu().newGameButton);
    game.wait(1);
    EXPECT_FLOAT_EQ(game.table().x(), plain - 20);
}

TEST(ScreenLayout, TheTableLeansWithTheDeviceOnlyWithParallaxOn) {
    ScreenGame game;
    // Parallax is off while the level place is read, so the tilt below is the sole cause of an
    // offset: (0.5, 1) must give (-2, 4).
    game.screen().pushParallax(false);
    const Vec2 level = game.table().position();
    for (const bool on : {false, true}) {
        game.screen().pushParallax(on);
        director().tilted({0.5f, 1});
        game.step();
        EXPECT_EQ(game.table().position(), level + (on ? Vec2(-2, 4) : Vec2()));
    }
}

TEST(Background, EveryKindCoversEveryScreen) {
    for (const TestDevice& device : devices::all) {
        ScreenGame game({.device = device});
        const std::string photo = game.dataDirectory() + "/photo.png";
        // Four bytes of 255 for each pixel make a plain opaque white picture, three times as wide
        // as high.
        savePng({.width = 30, .height = 10, .pixels = std::vector<std::uint8_t>(30 * 10 * 4, 255)}, photo);
        // The photo comes last, so it is the background that the restart below must bring back.
        for (const int number : {1, 2, 4, 8, 23, 99, ui::Background::photoNumber}) {
            if (number == ui::Background::photoNumber)
                game.pickPhoto(photo, 3);
            else
                game.screen().pushBackground(number);
            for (int turn = 0; turn < 2; ++turn) {
                EXPECT_TRUE(backgroundCoversScreen()) << device.name << ' ' << number << ' ' << turn;
                game.turnDevice();
            }
        }
        game.restart();
        EXPECT_EQ(game.screen().backgroundSprite.rotation(), 90) << "the photo is back, turned as it was";
        EXPECT_EQ(game.screen().backgroundSprite.width(), 15);
    }
}

} // namespace
} // namespace tablebright::test
