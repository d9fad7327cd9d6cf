/*
 * Starts the game on simulated devices and checks what the player meets first: the visible size,
 * the device class, the texts and logo, the defaults without an activity, and the splash with its
 * background and cards. Most tests build a `TestApp` with `skipSplash = false`, so that the splash
 * is still on screen when they look. A test that changes a stored setting restarts the app before
 * looking again. The engine objects are reached through global accessors such as `store()` and
 * `director()`, so they are used while an app object is alive.
 */
#include "app/SplashScene.h"
#include "engine/jni/StartEntry.h"
#include "harness/Paths.h"
#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <regex>

namespace tablebright::test {
namespace {

namespace fs = std::filesystem;

/// The built resources without the numbered backgrounds, so that every number shows the first one.
void copyWithoutNumberedBackgrounds(const TemporaryDirectory& folder) {
    const fs::path root = projectPath("build/resources");
    // The whole file name has to match, so `Background_2.webp` is left out while
    // `Background_1.png` and `Background_1_Port.png` stay and can be shown in its place.
    const std::regex numbered("Background_[0-9]+\\.webp");
    // The iterator yields a folder before its contents, so the folder already exists in the copy
    // when the links inside it are made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path name = entry.path().lexically_relative(root);
        if (entry.is_directory())
            fs::create_directory(folder.path() / name);
        else if (!std::regex_match(entry.path().filename().string(), numbered))
            fs::create_symlink(entry.path(), folder.path() / name);
    }
}

TEST(Launch, TheViewFollowsTheDevice) {
    struct Case {
        TestDevice device;
        bool landscape;
        Size visible;
        float contentScale;
    };
    // On the two unusual shapes the short side is 384 and the long side follows the screen: 1280 /
    // 1024 * 384 = 480. Their content scale falls below 2 as the long side falls below 512, so 2 *
    // 480 / 512 = 1.875 and 2 * 384 / 512 = 1.5.
    const Case cases[] = {
        {devices::phone, false, {320, 568.9}, 2},
        {devices::phone, true, {568.9, 320}, 2},
        {devices::tablet, false, {384, 512}, 2},
        {devices::tablet, true, {512, 384}, 2},
        {{"5:4", {1024, 1280}, 8}, true, {480, 384}, 1.875f},
        {{"square", {1000, 1000}, 8}, false, {384, 384}, 1.5f},
    };
    for (const Case& c : cases) {
        const TestApp app({.device = c.device, .landscape = c.landscape, .skipSplash = false});
        // The phone's long side is 320 * 16 / 9 = 568.89, which the table rounds, hence the
        // tolerance.
        EXPECT_NEAR(visibleSize().width, c.visible.width, 0.2) << c.device.name;
        EXPECT_NEAR(visibleSize().height, c.visible.height, 0.2) << c.device.name;
        EXPECT_FLOAT_EQ(director().contentScale(), c.contentScale) << c.device.name;
    }
}

TEST(Launch, DeviceClassesIncludeTheirThresholds) {
    struct Case {
        DeviceFacts facts;
        bool tablet, longPhone, largeTablet;
    };
    // At 6.9 inches a ratio of 1.5 still makes a tablet and 1.51 no longer does, while 7.0 inches
    // allows 1.65. Large tablets are not a subset of tablets: 1.78 at 10 inches is large without
    // the tablet layout, and 1.4 at 11 inches has the tablet layout without being large.
    const Case cases[] = {
        {{1.5f, 6.9f}, true, false, false},  {{1.51f, 6.9f}, false, false, false},
        {{1.65f, 7.0f}, true, false, false}, {{1.78f, 10}, false, false, true},
        {{2.0f, 6}, false, true, false},     {{1.43f, 7.3f}, true, false, true},
        {{1.4f, 11}, true, false, false},
    };
    for (const auto& [facts, tablet, longPhone, largeTablet] : cases) {
        EXPECT_EQ(std::tuple(facts.isTabletLayout(), facts.isLongPhone(), facts.isLargeTablet()),
                  std::tuple(tablet, longPhone, largeTablet))
            << facts.deviceAspectRatio << " at " << facts.deviceDiagonalInches;
    }
}

TEST(Launch, LanguageAndCountryChooseTheTextsAndTheLogo) {
    struct Case {
        const char *language, *country;
        std::string texts, logo;
    };
    // The country may arrive as letters, as digits or as a longer tag such as `zh-Hant-HK`. It can
    // change the language itself: `fi` with `PH` gives `fil`, with `FI` it stays `fi`. Logos are
    // coarser than texts, so `es-US` and `es-LAT` both show the `es` logo.
    const Case cases[] = {
        {"en", "840", "en", "en"},          {"en", "AU", "en-GB", "en"},  {"sw", "KE", "en-GB", "en"},
        {"sw", "PR", "en", "en"},           {"de", "AT", "de", "de"},     {"fi", "FI", "fi", "fi"},
        {"fi", "PH", "fil", "fil"},         {"zh", "156", "zhs", "zhs"},  {"zh", "TW", "zht", "zht"},
        {"zh", "zh-Hant-HK", "zht", "zht"}, {"es", "ES", "es", "es"},     {"es", "MX", "es-US", "es"},
        {"es", "AR", "es-LAT", "es"},       {"pt", "076", "pt-BR", "pt"}, {"pt", "PT", "pt", "pt"},
    };
    for (const Case& c : cases) {
        TestApp app({.language = c.language, .country = c.country, .skipSplash = false});
        EXPECT_EQ(localization().fileName(), c.texts + ".json");
        EXPECT_TRUE(app.findSprite("SplashScene_logo_" + c.logo + ".webp")) << c.logo;
    }
}

TEST(Launch, EveryLanguageWithALogoOfItsOwnShowsIt) {
    // `iw` and `in` are the older codes for `he` and `id`, which Java's locales can still report,
    // so a logo has to be found under both spellings.
    for (const char* language : {"de", "cs", "da", "es", "fi", "fr", "hu", "it", "ja", "nl", "pl", "pt",
                                 "ru", "sv", "ar", "bn", "ca", "el", "he", "hi", "id", "ko", "ms", "nb",
                                 "ro", "sk", "ta", "te", "th", "tr", "uk", "vi", "iw", "in"}) {
        TestApp app({.language = language, .skipSplash = false});
        EXPECT_TRUE(app.findSprite(format("SplashScene_logo_%s.webp", language))) << language;
    }
}

TEST(Launch, WithoutTheActivityTheGameStartsOnDefaults) {
    const TestApp app({.activityPresent = false});
    EXPECT_TRUE(isEdition(Edition::Klondike));
    EXPECT_EQ(ui::boldFont(), "/system/fonts/SEC-Bold.ttf");
    EXPECT_EQ(localization().fileName(), "en.json");
    // The month asked for is 7 and the answer is still "Jan": without an activity to ask, the
    // bridge gives one fixed text.
    EXPECT_EQ(bridge().getMonthName(7), "Jan");
    EXPECT_EQ(bridge().device().androidApiLevel, 29);
}

TEST(Launch, LoadingTheLibraryAgainLeavesOnlyTheNewerApplication) {
    // A bare engine is enough here, because `startEntry` makes the application itself.
    const TestEngine app;
    // Nothing asks the virtual machine before the launch.
    JavaVM vm{};
    engine::jni::startEntry(vm);
    const GameApplication* first = GameApplication::current();
    engine::jni::startEntry(vm);
    const GameApplication* second = GameApplication::current();
    // `first` is compared as an address and never dereferenced, since the second start may have
    // ended that application's life.
    EXPECT_TRUE(first && second && second != first);
}

TEST(Splash, StartsTheAdsOnlyWithConsentAndHandsOverAfterTwoSeconds) {
    for (const bool consented : {false, true}) {
        TestApp app({.consented = consented, .skipSplash = false});
        // The reference does not keep the scene alive: it turns false once the scene is gone,
        // which the last expectation relies on.
        const Ref<SplashScene> splash = SplashScene::sharedInstance();
        app.wait(1.9f);
        EXPECT_EQ(app.activity().count("initAds"), consented ? 1 : 0);
        EXPECT_EQ(store().get(keys::MusicOnDemandState), "available");
        // This brings the clock to 2.05 seconds, just past the hand-over. The shared instance is
        // already cleared while the scene itself still exists; 0.2 seconds later that is gone too.
        app.wait(0.15f);
        EXPECT_TRUE(splash && !SplashScene::sharedInstance());
        app.wait(0.2f);
        EXPECT_FALSE(splash);
    }
}

TEST(Splash, ShowsTheChosenBackgroundAndRepairsAnInvalidOne) {
    struct Case {
        int stored;
        const char* picture;
        float rotation;
        int storedAfterwards;
    };
    TestApp app({.skipSplash = false});
    // Valid numbers run from 1 to 27, plus 100 for the player's photo. 0 and 28 lie just outside,
    // so the first background is shown and 1 is written back. 100 stays stored although no photo
    // exists, and shows the first picture unturned.
    for (const Case& c : {Case{2, "Background_2.webp", 90, 2},
                          {5, "Background_5.webp", 0, 5},
                          {27, "Background_27.webp", 90, 27},
                          {0, "Background_1_Port.png", 90, 1},
                          {28, "Background_1_Port.png", 90, 1},
                          {100, "Background_1.png", 0, 100}}) {
        store().set(keys::SettingBackground, c.stored);
        // The background is chosen as the game starts, so a new number needs a restart to show.
        app.restart();
        const Sprite* background = app.findSprite(c.picture);
        ASSERT_TRUE(background) << c.stored;
        EXPECT_EQ(background->rotation(), c.rotation) << c.stored;
        EXPECT_EQ(store().get(keys::SettingBackground), c.storedAfterwards);
    }
    // The loop has left 100 stored. With the custom image now marked as present, neither the first
    // background nor the loading picture may cover for it.
    store().set(keys::AndroidCustomImage, true);
    app.restart();
    EXPECT_FALSE(app.findSprite("Background_1.png") || app.findSprite("LoadingBG.webp"))
        << "dark for a photo";
}

TEST(Splash, EveryBackgroundCoversEveryScreenAlsoAfterATurn) {
    const TemporaryDirectory stripped;
    copyWithoutNumberedBackgrounds(stripped);
    // The last one is the photo's, with no photo stored.
    std::vector<int> numbers(27);
    std::iota(numbers.begin(), numbers.end(), 1);
    numbers.push_back(100);
    // The second round runs on the stripped copy, where the first picture has to cover the screen
    // for every number.
    for (const std::string& resources : {std::string(), stripped.path()}) {
        for (const TestDevice& device : devices::all) {
            TestApp app({.device = device, .skipSplash = false, .damagedResources = resources});
            for (const int number : numbers) {
                store().set(keys::SettingBackground, number);
                app.restart();
                // Two turns measure the other orientation first and then the one the app started
                // in.
                for (int turn = 0; turn < 2; ++turn) {
                    app.turnDevice();
                    // The background is the first sprite shown, behind the logo and the cards.
                    const Rect covered = app.shown<Sprite>().front()->boundingBox();
                    const auto [width, height] = visibleSize();
                    // Two opposite corners are enough because the bounding box is an upright
                    // rectangle. The 0.1 inset forgives rounding at the edges.
                    EXPECT_TRUE(covered.contains({0.1, 0.1}) && covered.contains({width - 0.1, height - 0.1}))
                        << "background " << number << " on a " << device.name << ", " << width << " wide"
                        << (resources.empty() ? "" : ", shown by the first");
                }
            }
        }
    }
}

TEST(Splash, ABackgroundWithoutItsPictureShowsTheFirstOneSizedAndTurnedByItsOwnNumber) {
    const TemporaryDirectory resources;
    copyWithoutNumberedBackgrounds(resources);
    struct Case {
        int stored;
        float rotation;
        /// Of the size that background 2 is shown at.
        float zoom;
    };
    TestApp app({.skipSplash = false, .damagedResources = resources.path()});
    store().set(keys::SettingBackground, 2);
    app.restart();
    // Background 2 gives the reference scale; the zoom factors below multiply it, so the test does
    // not depend on the picture's size.
    const float plain = app.findSprite("Background_1.png")->scale();
    for (const Case& c : {Case{3, 90, 1}, {4, 0, 1.3f}, {25, 0, 1.3f}, {100, 0, 1.3f}}) {
        store().set(keys::SettingBackground, c.stored);
        app.restart();
        const Sprite* background = app.findSprite("Background_1.png");
        ASSERT_TRUE(background) << c.stored;
        EXPECT_EQ(background->rotation(), c.rotation) << c.stored;
        EXPECT_FLOAT_EQ(background->scale(), c.zoom * plain) << c.stored;
        // A missing picture does not make the number invalid, so the player's choice stays stored,
        // unlike 0 or 28 above.
        EXPECT_EQ(store().get(keys::SettingBackground), c.stored);
    }
}

TEST(Splash, TheFirstBackgroundIsDecodedAheadAndHasNoMorePixelsInLandscapeThanInPortrait) {
    std::vector<Size> pixels;
    for (const bool landscape : {false, true}) {
        TestApp app({.landscape = landscape, .skipSplash = false});
        // One decode has happened before any frame is rendered, and the same count after `render`
        // shows that drawing reuses that texture.
        EXPECT_EQ(pictures().decodeCount(), 1) << "before it is drawn";
        const Sprite* background = app.shown<Sprite>().front();
        pixels.push_back(background->frame().texture->size());
        app.render();
        EXPECT_EQ(pictures().decodeCount(), 1) << "nor again when drawn";
    }
    // Index 0 is portrait and index 1 landscape. The check is for equal sizes, so fewer pixels in
    // landscape would fail as well.
    EXPECT_EQ(pixels[1], pixels[0]);
}

TEST(Splash, TheCardsAppearInReadingOrder) {
    for (const auto& [language, first, last] : {std::tuple{"en", "A", "D"}, {"he", "D", "A"}}) {
        TestApp app({.language = language, .skipSplash = false});
        // Half a second falls inside the sequence: the first card is fully opaque while the last
        // is still invisible. Hebrew reads from the right, so there D comes first.
        app.wait(0.5f);
        EXPECT_EQ(app.findSprite(format("WonEffectCard%s.webp", first))->opacity(), 255);
        EXPECT_EQ(app.findSprite(format("WonEffectCard%s.webp", last))->opacity(), 0);
    }
}

} // namespace
} // namespace tablebright::test
