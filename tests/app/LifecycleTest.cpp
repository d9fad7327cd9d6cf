/*
 * Plays what Android can do to a running game: send it to the background, bring it back on another
 * day, answer dialogs, close an interstitial, report a cutout and hand over a photo. The events
 * arrive through `natives` or the `TestApp` helpers, `wait` or `step` then lets frames pass where
 * the effect needs them, and the result is read from the store, the screen or the calls the fake
 * activity recorded. Several tests send an event that must have no effect, so they note the state
 * beforehand and compare.
 */
#include "app/Photo.h"
#include "app/SoundPlayer.h"
#include "harness/TestApp.h"
#include "screen/MenuController.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

using namespace std::string_literals;

std::string writePng(const TemporaryDirectory& folder, const std::string& name, int width, int height,
                     std::array<std::uint8_t, 4> pixel) {
    Image image{width, height};
    // Every pixel gets the same four bytes, in the order red, green, blue, alpha, so a test can
    // sample the picture anywhere.
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
    const std::string path = folder.path() + "/" + name;
    savePng(image, path);
    return path;
}

TEST(Lifecycle, NoTimePassesInTheBackground) {
    TestApp app({.preset = [] { store().set(keys::SettingBar, false); }});
    const MenuController& screen = TestApp::screen();
    app.wait(4.5f);
    app.goToBackground();
    app.wait(3);
    // Whole seconds are counted, so 4.5 gives 4, and the 3 seconds in the background add nothing.
    EXPECT_EQ(screen.foregroundSeconds, 4);

    // Clearing the record makes sure that the status bar call below comes from the return and not
    // from the launch.
    app.activity().calls.clear();
    app.returnToForeground();
    EXPECT_TRUE(app.activity().received("setStatusBarHidden(true)"));
    app.wait(1);
    EXPECT_EQ(screen.foregroundSeconds, 2) << "counted anew from 1";
}

TEST(Lifecycle, AStartOnANewDayLightsTheDot) {
    struct Case {
        const char* name;
        int daysLater;
        const char* winnableEnabled;
        bool interstitialLock;
        const char* dot;
        int losses;
    };
    // A new day lights the dot and raises the losses in a row to 6, unless winnable deals are
    // switched off, in which case the losses stay at 0. The interstitial lock makes the return
    // count as no new start at all, even a day later.
    const Case cases[] = {
        {"the same day", 0, "", false, "FALSE", 0},
        {"the next day", 1, "", false, "TRUE", 6},
        {"without winnable deals", 1, "FALSE", false, "TRUE", 0},
        {"back from an interstitial", 1, "", true, "FALSE", 0},
    };
    for (const Case& c : cases) {
        TestApp app({.skipSplash = false});
        store().set(keys::newNotiDot, "FALSE");
        store().set(keys::Winnable_Enabled, c.winnableEnabled);
        if (c.interstitialLock)
            natives::setInterstitialLock();
        // The factor is the seconds of a day, so the first case leaves the clock where it is.
        app.advanceClock(c.daysLater * 86400);
        natives::onStart();
        EXPECT_EQ(store().get(keys::newNotiDot), c.dot) << c.name;
        EXPECT_EQ(store().get(keys::totalLooseInRow), c.losses) << c.name;
    }
}

TEST(Lifecycle, OnlyYesToTheNewDealQuestionDealsAgain) {
    TestApp app;
    app.wait(3);
    const Bytes firstDeal = store().get(keys::KartenArray);
    // Three events that must not deal: No to the right question, Yes to another question, and a
    // closed interstitial without a Yes before it.
    natives::pushDialogButton(0, DialogTag::NewDealAfterSettings);
    natives::pushDialogButton(1, DialogTag::ResetVegas);
    natives::afterInterstitialClosed();
    app.wait(3);
    EXPECT_TRUE(store().get(keys::KartenArray) == firstDeal);

    natives::pushDialogButton(1, DialogTag::NewDealAfterSettings);
    app.wait(3);
    EXPECT_FALSE(store().get(keys::KartenArray) == firstDeal);
}

TEST(Lifecycle, AnswersForTheClosedSettingsAreDropped) {
    // A total other than 0 gives the Vegas reset something to wipe, so that a wrongly accepted
    // answer would show.
    TestApp app({.preset = [] { store().set(keys::gesamtVegas, 7); }});
    app.wait(3);
    const StoredValues before = store().values();
    // The permission's answer switches every reminder off wherever it comes (see the reminders' tests).
    for (const DialogTag tag : {DialogTag::ResetVegas, DialogTag::WithdrawConsent, DialogTag::PhotoRefused}) {
        for (const int button : {0, 1})
            natives::pushDialogButton(button, tag);
    }
    // The whole store is compared, so a stray write to any key fails the test.
    EXPECT_EQ(store().values(), before);
}

TEST(Lifecycle, AClosedInterstitialBringsTimeAndSoundBack) {
    TestApp app;
    // Time and effects are stopped by hand first, so that both have to be switched back on by the
    // closing.
    director().pause();
    SoundPlayer::setEnableEffects(false);
    natives::afterInterstitialClosed();
    app.step();
    EXPECT_TRUE(SoundPlayer::isEnabledEffects() && !director().isPaused());
    EXPECT_TRUE(app.activity().received("setOrientation(0)"));
}

TEST(Lifecycle, ACutoutPushesTheLayoutAsideFromTheNextFrameOn) {
    TestApp app({.device = devices::longPhone, .landscape = true, .preset = [] {
                     store().set(keys::SettingBar, false);
                 }});
    app.wait(3);
    const std::vector<Label*> labels = app.shown<Label>();
    // Adds up the labels' horizontal places on screen. The labels are collected once, so the
    // layout has to move these same objects.
    const auto placeSum = [&] {
        float sum = 0;
        for (const Label* label : labels)
            sum += label->convertToWorldSpace({}).x;
        return sum;
    };
    const float without = placeSum();
    for (const auto& [side, offset] : {std::pair{1, -20}, {5, -20}, {2, 20}, {-1, 20}, {0, 0}}) {
        natives::handleScreenCutouts(side);
        app.step();
        EXPECT_EQ(TestApp::screen().layout.cutoutOffset, offset) << side;
        // The difference of the two comparisons is the direction of the move: -1, 0 or 1. For side
        // 5 the sum shrinks, giving 0 - 1 = -1, which equals -20 / 20. Side 0 has to bring the
        // labels back to exactly where they were.
        EXPECT_EQ((placeSum() > without) - (placeSum() < without), offset / 20) << side;
    }
}

TEST(PickedPhoto, TheGraphicsDriverSetsTheLargestSize) {
    // With a limit of 64, a side of 64 is accepted and one of 65 refused, in width as in height.
    const TestEngine app({.device = {.largestTexture = 64}});
    const GameApplication application(std::make_shared<FakeActivity>());
    const TemporaryDirectory folder;
    EXPECT_TRUE(loadPhoto(writePng(folder, "fits.png", 64, 1, {0, 0, 0, 255})));
    EXPECT_FALSE(loadPhoto(writePng(folder, "tall.png", 1, 65, {0, 0, 0, 255})));
}

TEST(PickedPhoto, BecomesTheBackgroundAndLastsOverARestart) {
    const TemporaryDirectory folder;
    TestApp app;
    app.pickPhoto(writePng(folder, "half-clear.png", 30, 20, {128, 0, 0, 128}), 3);
    EXPECT_EQ(store().get(keys::customImageRotation), 3);
    // The first run looks at the photo just picked, the second at what a restart loads from the
    // store.
    for (int run = 0; run < 2; ++run) {
        const Image frame = app.render(1);
        const Color pixel = frame.colorAt(frame.width / 2, frame.height * 3 / 4);
        // The photo is half-clear red, so the test asks for a reddish pixel and not for an exact
        // value.
        EXPECT_TRUE(pixel.red > 40 && pixel.green < 10) << run;
        app.restart();
    }
}

TEST(PickedPhoto, OneThatCannotBeShownIsRefusedWithADialog) {
    const TemporaryDirectory folder;
    // The paths fail at different points: no file, no picture, a PNG that ends after its header,
    // and one pixel too wide. The header needs the `s` suffix, because a plain literal would end
    // at its first zero byte.
    const std::string unusable[] = {
        folder.path() + "/missing.jpg",
        folder.write("text.jpeg", "not a picture"),
        folder.write("only-a-header.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0"s),
        writePng(folder, "wide.png", maxTextureSize + 1, 1, {0, 0, 0, 255}),
    };
    TestApp app;
    for (const std::string& path : unusable) {
        SCOPED_TRACE(path);
        // Starting from 5 makes the fall back to 1 visible in each round.
        store().set(keys::SettingBackground, 5);
        app.pickPhoto(path);
        EXPECT_EQ(app.openDialog(), DialogTag::PhotoRefused);
        app.answerDialog(0);
        app.wait(0.6f);
        EXPECT_EQ(store().get(keys::SettingBackground), 1);
        EXPECT_TRUE(bridge().backgroundImageIsNull());
    }
}

TEST(PickedPhoto, AnotherKindOfFileOnlyResumesTheGame) {
    TestApp app;
    // The ending is compared with its case, so `.PNG` counts as another kind although `.png` is
    // accepted.
    for (const char* path : {"/photos/a.gif", "/photos/a.PNG"}) {
        director().pause();
        app.pickPhoto(path);
        EXPECT_FALSE(director().isPaused() || app.openDialog());
        EXPECT_EQ(store().get(keys::customImagePath), "");
    }
}

} // namespace
} // namespace tablebright::test
