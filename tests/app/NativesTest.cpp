/*
 * Calls the functions the Java side uses and checks their answers against the store, the device
 * and the bridge. With a launched `TestApp` they have to reflect the current values at once,
 * without a restart; on a bare `TestEngine`, where no application exists yet, they have to return
 * quietly and change nothing. The last test feeds the bridge unusable device facts and expects
 * usable ones back.
 */
#include "harness/TestApp.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

using namespace std::string_literals;

TEST(Natives, AnswerWithWhatTheStoreHolds) {
    struct Case {
        int orientation;
        bool sound, music, optIn, bar;
        int orientationAnswer;
        bool soundAnswer;
    };
    // Orientations -1 and 3 are answered with 0, while 2 passes through. The sound answer is true
    // when sound or music is on: the third row has music alone and still gives true, the first has
    // neither and gives false.
    const Case cases[] = {
        {-1, false, false, false, false, 0, false},
        {0, true, false, true, true, 0, true},
        {2, false, true, false, true, 2, true},
        {3, true, true, true, false, 0, true},
    };
    const TestApp app;
    for (const Case& c : cases) {
        store().set(keys::SettingOrientation, c.orientation);
        store().set(keys::SettingSound, c.sound);
        store().set(keys::SettingMusik, c.music);
        store().set(keys::SettingGDPROptIn, c.optIn);
        store().set(keys::SettingBar, c.bar);
        EXPECT_EQ(natives::getOrientation(), c.orientationAnswer) << c.orientation;
        EXPECT_EQ(natives::getSettingsSound(), c.soundAnswer) << c.sound << c.music;
        EXPECT_EQ(natives::getSettingsPersonalized(), c.optIn);
        EXPECT_EQ(natives::getSettingsFullscreen(), c.bar);
    }
}

TEST(Natives, AnswerWithTheDeviceAndTakeItsReports) {
    struct Case {
        TestDevice device;
        bool landscape, tablet;
        Size window;
    };
    // The tablet lies in landscape, so its window is wider than high; the tablet answer itself
    // comes from the device's class.
    const Case cases[] = {
        {devices::phone, false, false, {320, 568.9f}},
        {devices::tablet, true, true, {512, 384}},
    };
    for (const Case& c : cases) {
        const TestApp app({.device = c.device, .landscape = c.landscape});
        EXPECT_EQ(natives::getIsIpad(), c.tablet) << c.device.name;
        EXPECT_NEAR(natives::getEngineWindowWidth(), c.window.width, 0.2) << c.device.name;
        EXPECT_NEAR(natives::getEngineWindowHeight(), c.window.height, 0.2) << c.device.name;
        EXPECT_EQ(natives::getEngineContentScale(), 2);
        EXPECT_FALSE(natives::getBannerAllowed());

        // A fresh install starts signed in, so reporting false first proves that the store follows
        // the report in both directions.
        for (const bool signedIn : {false, true}) {
            natives::setGCLogin(signedIn);
            EXPECT_EQ(store().get(keys::GCLogin), signedIn);
        }
        EXPECT_FALSE(bridge().needsUpdate());
        natives::setUpdateAvailable(true);
        EXPECT_TRUE(bridge().needsUpdate());
    }
}

TEST(Natives, BeforeTheLaunchTheyDoNothing) {
    // A `TestEngine` has a store and frames but no game application, which is the state between
    // loading the library and the launch.
    TestEngine app;
    natives::onStart();
    natives::pushDialogButton(1, DialogTag::NewDealAfterSettings);
    natives::setInterstitialLock();
    natives::setUpdateAvailable(true);
    natives::afterInterstitialClosed();
    natives::handleScreenCutouts(1);
    natives::calculateLocalNotifications();
    natives::openCustomRating();
    natives::updateMenuRotation();
    natives::firstStartPopup();
    natives::firstStartPopupWithTutorial();
    // One frame passes so that work a call had put off to the next frame would run and show up
    // here.
    app.step();
    EXPECT_FALSE(natives::getIsIpad() || natives::getBannerAllowed() || natives::getPlayMenuOpen());
    // A launch or a new day writes the current day; 0 shows that `onStart` began none.
    EXPECT_EQ(store().get(keys::currentDay), 0);
}

TEST(Bridge, UnusableDeviceFactsGiveWayToDefaults) {
    const TestApp app;
    // The ratio, the diagonal, the API level and the country are all unusable at once, so each has
    // to be replaced by its own default. The level 29 is also what the game assumes without an
    // activity.
    bridge().setAndroidDeviceAttributes(0, -1, 0, "");
    const DeviceFacts& facts = bridge().device();
    EXPECT_EQ(std::tuple(facts.deviceAspectRatio, facts.deviceDiagonalInches, facts.androidApiLevel,
                         facts.deviceCountryCode),
              std::tuple(1.77f, 6.0f, 29, "US"s));
}

} // namespace
} // namespace tablebright::test
