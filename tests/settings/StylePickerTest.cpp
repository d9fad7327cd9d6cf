/*
 * Drives the style popup inside a running test game and checks what a choice leaves behind in the
 * settings store and on the screen. Picker opens the popup as it is built, so a test starts with
 * the grid at hand and goes from tab to cell to expectation. Cells are looked up by their number
 * as a name, and the grid is reached through its shared instance, so the popup must be open
 * whenever a helper touches them. Store and picture are compared separately, because a choice has
 * to reach both.
 */
#include "app/Photo.h"
#include "harness/Reading.h"
#include "harness/SettingsGame.h"
#include "harness/TestGame.h"
#include "screen/MenuController.h"
#include "settings/styles/StylePopup.h"
#include "settings/styles/StyleScrollView.h"
#include "ui/ListWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tablebright::test {
namespace {

class Picker : public TestGame {
public:
    explicit Picker(AppSetup setup = {}) : TestGame(std::move(setup)) { open(); }

    // Opens the popup directly, without the settings screen. A test calls it again after
    // restart(), which leaves the popup closed.
    void open() {
        TestApp::screen().pushStyle(StyleTab::Current);
        wait(0.3f);
    }
    void showTab(std::string_view captionKey) {
        pressText(localized(captionKey));
        wait(0.3f);
    }
    StyleScrollView& grid() const { return *StyleScrollView::sharedInstance(); }
    Node& cellOf(int number) { return *findNamed(std::to_string(number)); }
    void choose(int number) {
        // Brings the cell to height 200 before the press, since a cell further along the grid may
        // be out of reach. A cell at y 650 in the content asks for an offset of -450, and 650 -
        // 450 = 200.
        grid().scrollTo(200 - cellOf(number).y());
        press(cellOf(number));
    }
    /// The number of the cell under the yellow frame.
    int marked() {
        // The frame carries no number itself, so the menu item at exactly the same position
        // supplies it. That item's name must be numeric, or std::stoi throws. Without a yellow
        // frame the answer is 0, which is no cell's number here.
        for (const Sprite* frame : shown<Sprite>())
            for (const MenuItem* item : shown<MenuItem>())
                if (frame->picture().starts_with("selectedFrameYellow") &&
                    item->position() == frame->position())
                    return std::stoi(item->name());
        return 0;
    }
    bool showsThumbnail() {
        // A thumbnail is told by a ColorLayer among the children of cell 100, the cell for the
        // player's own photo.
        return std::ranges::any_of(cellOf(100).children(),
                                   [](Node* child) { return dynamic_cast<ColorLayer*>(child); });
    }

    std::string writePhoto(int width, int height) const {
        // The path is fixed, so a second call replaces the earlier photo under the same name. One
        // test depends on that.
        const std::string path = dataDirectory() + "/photo.png";
        // Four bytes a pixel, all 255, make an opaque white picture: 900 by 100 takes 360,000
        // bytes.
        savePng({width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(4 * width * height), 255)},
                path);
        return path;
    }
};

TEST(StylePicker, EveryBackgroundBackAndDeckCanBeChosen) {
    Picker app;
    for (int number = 1; number <= 27; ++number) {
        app.choose(number);
        EXPECT_EQ(store().get(keys::SettingBackground), number);
        EXPECT_EQ(app.marked(), number);
        // Background 1 is checked by its stored number and its frame alone, not by a sprite.
        if (number > 1) {
            EXPECT_NE(app.findSprite(format("Background_%d.webp", number)), nullptr);
        }
    }
    app.showTab("cardbackStyle");
    for (int number = 1; number <= 40; ++number) {
        app.choose(number);
        EXPECT_EQ(store().get(keys::SettingCardBack), number);
    }
    app.showTab("cardfaceStyle");
    for (int number = 1; number <= 12; ++number) {
        // Taken anew before each choice, so every face must differ from the one before it. This
        // holds for number 1 too because the game starts with another face, 10.
        const auto faces = app.card("7D").frame().texture;
        app.choose(number);
        EXPECT_EQ(store().get(keys::SettingCardFace), number);
        EXPECT_NE(app.card("7D").frame().texture, faces);
    }

    // After the restart the mark can come only from the store: 27 was the last background chosen,
    // and the later choices on the other tabs must not have disturbed it.
    app.restart();
    app.open();
    EXPECT_EQ(app.marked(), 27);
}

TEST(StylePicker, BothEndsOfEveryTabCanBeTappedOnEveryDevice) {
    // The ends are meant by place in the grid, not by number: card faces are numbered 1 to 12, yet
    // 5 and 11 are the pair tried here.
    const struct {
        const char* tab;
        int first, last;
    } tabs[]{{"backgroundStyle", 1, 27}, {"cardbackStyle", 1, 40}, {"cardfaceStyle", 5, 11}};
    for (const TestDevice& device : devices::all) {
        Picker app({.device = device});
        for (const char* held : {"portrait", "landscape"}) {
            for (const auto& [tab, first, last] : tabs) {
                app.showTab(tab);
                // The last cell comes first so that both choices are real changes. Background 1 is
                // already chosen at the start, and pressing it first would prove nothing.
                for (const int number : {last, first}) {
                    app.choose(number);
                    EXPECT_EQ(app.marked(), number) << device.name << ", " << held << ", " << tab;
                }
            }
            // The device also turns after the second pass, so the popup has been through two turns
            // when its button is pressed.
            app.turnDevice();
        }
        app.pressText(localized("done"));
        EXPECT_EQ(StylePopup::sharedInstance(), nullptr);
    }
}

TEST(StylePicker, ADragOrATapOutsideTheWindowChoosesNothing) {
    Picker app;
    const Vec2 start = app.cellOf(3).worldBoundingBox().center();
    // The finger goes down on a cell and moves 150 up, which must count as scrolling and not as a
    // choice. The store is checked once, after the taps below, for both.
    app.drag(start, start + Vec2{0, 150});
    app.wait(3);
    // Asking for 100 of the 150 leaves some slack in how closely the content follows the finger.
    EXPECT_GT(app.grid().content().y(), app.grid().range().lower + 100);

    // Scrolls away from the start first, so that cells can lie behind the title, at whose height
    // the taps land.
    app.grid().scrollTo(-500);
    for (const int x : {5, 100, 220})
        app.tap({x, app.findLabel(localized("Style"))->worldBoundingBox().center().y});
    EXPECT_EQ(store().get(keys::SettingBackground), 1);

    // Pressing the tab that already shows must keep the same grid and take it back to its starting
    // offset.
    const StyleScrollView* grid = &app.grid();
    app.showTab("backgroundStyle");
    EXPECT_EQ(&app.grid(), grid);
    EXPECT_EQ(grid->content().y(), grid->range().lower);
}

TEST(StylePicker, NoThumbnailShimmersThroughTheMasks) {
    Picker app;
    app.showTab("cardfaceStyle");
    app.grid().scrollTo(-400);
    // Two pictures that differ only in the grid's visibility: whatever differs between them was
    // drawn by the grid.
    const Image withGrid = app.render(1);
    app.grid().setVisible(false);
    const Image withoutGrid = app.render(1);

    const float windowTop = app.shown<ui::ListMask>().front()->worldBoundingBox().minY();
    const int middle = withGrid.width / 2;
    // Scene heights count from the bottom and image rows from the top, so these rows are the strip
    // above the window. With a height of 480 and a window top at 400 they are rows 0 to 79.
    for (int row = 0; row < static_cast<int>(visibleSize().height - windowTop); ++row)
        ASSERT_EQ(withGrid.colorAt(middle, row), withoutGrid.colorAt(middle, row)) << row;
    // Guards the loop above, which would also pass if the grid drew nothing at all.
    EXPECT_NE(withGrid.pixels, withoutGrid.pixels);
}

TEST(StylePicker, EveryCreditIsDarkLetteringOnALightGround) {
    Picker app;
    int credits = 0;
    for (const char* tab : {"cardbackStyle", "cardfaceStyle"}) {
        app.showTab(tab);
        for (const Label* credit : app.shown<Label>()) {
            if (!credit->text().ends_with("Tablebright"))
                continue;
            SCOPED_TRACE(format("%s at %d", tab, static_cast<int>(credit->y())));
            ++credits;
            app.grid().scrollTo(200 - credit->y());
            const Image seen = app.render(1);
            const Rect box = credit->worldBoundingBox();
            int light = 0;
            int dark = 0;
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
                    // Turns the scene's y into an image row: in a picture 480 high, y 0 is row
                    // 479. This relies on rendering one pixel to a scene unit.
                    const Color pixel = seen.colorAt(x, seen.height - 1 - y);
                    const int level = (pixel.red + pixel.green + pixel.blue) / 3;
                    // Levels from 80 to 200 count as neither, which leaves out the blended edges
                    // of the letters.
                    light += level > 200 ? 1 : 0;
                    dark += level < 80 ? 1 : 0;
                }
            }
            const float area = box.size.width * box.size.height;
            // A box of 100 by 20 has an area of 2000, so it needs more than 1000 light pixels and
            // more than 100 dark ones.
            EXPECT_GT(light, area / 2);
            EXPECT_GT(dark, area / 20);
        }
    }
    // Without this count the test would pass if the filter on the text matched no label.
    EXPECT_EQ(credits, 3);
}

TEST(StylePicker, TheBackKeyClosesItOnceItHasFadedIn) {
    Picker app;
    // Uses pressText and not showTab, whose wait would let the change of tab finish. The first
    // back key must come too early and leave the popup open.
    app.pressText(localized("cardbackStyle"));
    app.pressBack();
    ASSERT_NE(StylePopup::sharedInstance(), nullptr);
    app.wait(0.6f);
    app.pressBack();
    EXPECT_EQ(StylePopup::sharedInstance(), nullptr);
    EXPECT_TRUE(TestApp::screen().barShown());
    EXPECT_EQ(TestApp::screen().layerState, LayerState::None);
}

TEST(StylePicker, OpenedFromTheSettingsItLeadsBackToThem) {
    SettingsGame game;
    game.openSettings();
    game.pressInList(*game.findButton("moreBacks.webp"));
    game.wait(0.6f);
    EXPECT_FALSE(game.settingsOpen());
    game.press(game.findNamed("12"));
    game.pressText(localized("done"));
    game.wait(0.6f);
    EXPECT_NE(game.findSprite("settingsCardPreview_12.webp"), nullptr);

    game.goBack();
    EXPECT_FALSE(game.settingsOpen());
    EXPECT_TRUE(game.screen().barShown());
    // A move on the table shows that no closed layer still holds back the input.
    game.tap("7D");
    EXPECT_EQ(game.screen().moves, 1);
}

TEST(StylePicker, StoredNumbersThatNameNothingReadAsTheDefaults) {
    for (const auto& [edition, back] : {std::pair{Edition::FreeCell, 1}, {Edition::Spider, 2}}) {
        // The numbers lie outside the ranges on both sides: backgrounds end at 27, card faces at
        // 12, and -3 is below the first card back. The default card back depends on the edition,
        // the other two do not.
        Picker app({.edition = edition, .preset = [] {
                        store().set(keys::SettingBackground, 55);
                        store().set(keys::SettingCardBack, -3);
                        store().set(keys::SettingCardFace, 13);
                    }});
        EXPECT_EQ(app.marked(), 1);
        app.showTab("cardbackStyle");
        EXPECT_EQ(app.marked(), back);
        EXPECT_EQ(app.findButton("cardBack_2new_Spider.webp") != nullptr, edition == Edition::Spider);
        app.showTab("cardfaceStyle");
        EXPECT_EQ(app.marked(), 10);
    }
}

TEST(StylePicker, APickedPhotoShowsInItsCellUntilAnotherBackgroundIsChosen) {
    Picker app;
    app.choose(100);
    EXPECT_EQ(app.activity().count("openImagePicker"), 1);
    // The engine stands still while the image picker is in front.
    EXPECT_FALSE(director().isAnimating());
    app.pickPhoto(app.writePhoto(900, 100), 2);
    app.wait(0.6f);
    EXPECT_EQ(store().get(keys::SettingBackground), 100);
    EXPECT_EQ(app.marked(), 100);
    ASSERT_TRUE(app.showsThumbnail());
    // A photo nine times as wide as it is high must still end inside the cell's right edge.
    EXPECT_LT(app.cellOf(100).children().back()->boundingBox().maxX(), app.cellOf(100).width());

    app.restart();
    app.open();
    EXPECT_TRUE(app.showsThumbnail());
    // Loading the stored photo again must yield the texture already in use, or neither sprite
    // would match it.
    EXPECT_EQ(std::ranges::count(app.shown<Sprite>(), loadStoredPhoto().texture,
                                 [](Sprite* sprite) { return sprite->frame().texture; }),
              2)
        << "the table and the cell share one texture";
    app.choose(2);
    EXPECT_FALSE(app.showsThumbnail());
    EXPECT_FALSE(store().get(keys::AndroidCustomImage));
}

TEST(StylePicker, ACancelledOrRefusedPhotoIsNotChosen) {
    Picker app;
    app.choose(4);
    app.choose(100);
    // Coming back without having delivered a photo is how a cancelled picker looks to the game.
    natives::resumeEngine();
    app.wait(0.6f);
    EXPECT_EQ(store().get(keys::SettingBackground), 4);
    EXPECT_EQ(app.marked(), 4);

    app.choose(100);
    // One pixel beyond the limit in width is enough to be refused, and a height of 1 keeps the
    // file small. Unlike a cancelled picker, a refused photo sets the background to 1 and does not
    // keep 4.
    app.pickPhoto(app.writePhoto(maxTextureSize + 1, 1));
    app.wait(0.6f);
    EXPECT_TRUE(app.openDialog());
    EXPECT_EQ(store().get(keys::SettingBackground), 1);
    EXPECT_FALSE(app.showsThumbnail());
}

TEST(StylePicker, APhotoSinceReplacedByAHugeOneLeavesItsCellBare) {
    Picker app;
    app.choose(100);
    app.pickPhoto(app.writePhoto(40, 30));
    app.wait(0.6f);
    app.writePhoto(1, maxTextureSize + 1);
    // Leaving the tab and returning makes the cell read the photo afresh, now too tall to load.
    // The choice itself stays.
    app.showTab("cardbackStyle");
    app.showTab("backgroundStyle");
    EXPECT_EQ(app.marked(), 100);
    EXPECT_FALSE(app.showsThumbnail());
}

TEST(StylePicker, LeavesNothingBehind) {
    TestGame game;
    // Starts from a plain TestGame, so that the popup both opens and closes inside the measured
    // function.
    expectNothingLeftBehind(game, [&] {
        TestApp::screen().pushStyle(StyleTab::CardBacks);
        game.wait(0.3f);
        game.pressText(localized("done"));
    });
}

TEST(StylePicker, DoesNotWaitForAPhotoFromAMissingActivity) {
    Picker app({.activityPresent = false});
    app.choose(100);
    // The later presses show that the popup still takes input after a photo was asked for in vain.
    app.showTab("cardbackStyle");
    app.pressText(localized("done"));
    EXPECT_EQ(StylePopup::sharedInstance(), nullptr);
}

TEST(StylePicker, StaysTheBackKeysLayerWhenANewGameIsDealtUnderIt) {
    Picker app;
    natives::pushDialogButton(1, DialogTag::NewDealAfterSettings);
    app.pressBack();
    EXPECT_EQ(StylePopup::sharedInstance(), nullptr);
    // The back key must have gone to the popup and not on to the game, where it would close the
    // app.
    EXPECT_EQ(app.activity().count("closeApp"), 0);
}

} // namespace
} // namespace tablebright::test
