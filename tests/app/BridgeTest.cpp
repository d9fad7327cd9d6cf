#include "app/ShippedPage.h"
#include "app/SoundPlayer.h"
#include "harness/TestApp.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

using Requests = std::vector<std::string>;

TEST(Bridge, ConsentNeedsBothSwitches) {
    const TestApp app({.skipSplash = false});
    app.activity().calls.clear();
    bridge().setGDPRSettings();
    store().set(keys::SettingGDPROptIn, false);
    bridge().setGDPRSettings();
    EXPECT_EQ(app.activity().requests(),
              (Requests{"setAnalyticsEnabled(true)", "setUserProperty(allow_personalized_ads, true)",
                        "VungleUpdateConsentStatusJava(true)", "VungleUpdateCCPAStatusJava(false)",
                        "setUserProperty(allow_personalized_ads, false)", "setAnalyticsEnabled(false)",
                        "VungleUpdateConsentStatusJava(false)", "VungleUpdateCCPAStatusJava(true)"}));
}

TEST(Bridge, NotificationsThatAreNotAllowedBringTheDialog) {
    for (const bool allowed : {true, false}) {
        const TestApp app({.skipSplash = false});
        store().set(keys::SettingLocalNoti, false);
        app.activity().answers["areNotiAllowed"] = allowed;
        bridge().registerNotifications();
        EXPECT_EQ(store().get(keys::SettingLocalNoti), allowed);
        EXPECT_EQ(app.openDialog() == DialogTag::NotificationPermission, !allowed);
    }
}

TEST(Bridge, TheSupportMailDescribesGameAndDevice) {
    const TestApp app({.language = "de", .skipSplash = false});
    bridge().openSupport();
    const ActivityCall mail = app.activity().calls.back();
    EXPECT_EQ(mail.text(1), "Android FreeCell Support");
    EXPECT_EQ(mail.text(2),
              "Your Message: \n \n \n Game -  Tablebright FreeCell | 1.0 \n"
              " Operating System  - Android API Level 29 | not available \n Language - de\n"
              " I consent to Quorvane storing the above details so that a response can be sent.");
}

TEST(Bridge, AShippedPageIsAFileAddressThatNoNameCanBend) {
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/game/Pages/privacy_en.html", "file:///opt/game/Pages/privacy_en.html"},
        {"/home/Jo Doe/a?b#c%d&e;f", "file:///home/Jo%20Doe/a%3Fb%23c%25d%26e%3Bf"},
        {"/srv/Spiele/Müller/'x'\n", "file:///srv/Spiele/M%C3%BCller/%27x%27%0A"},
    };
    for (const auto& [path, address] : cases)
        EXPECT_EQ(fileAddress(path), address);
}

TEST(Bridge, EachEditionSubmitsItsOwnBoards) {
    struct Case {
        Edition edition;
        std::size_t main, additional;
        std::string unrankedInMain, unrankedInAdditional;
    };
    const Case cases[] = {{Edition::FreeCell, 10, 3, "", ""},
                          {Edition::Klondike, 11, 3, "1", ""},
                          {Edition::Pyramid, 7, 4, "", "3"},
                          {Edition::Spider, 9, 5, "2", "4"}};
    for (const Case& c : cases) {
        const TestApp app({.edition = c.edition, .skipSplash = false});
        int value = 0;
        for (const auto key : {keys::ThreeVegas, keys::FourCardScoreModeTwo, keys::FourCardTime,
                               keys::OneCardTime, keys::AllWins})
            store().set(key, ++value);
        bridge().submitScore();
        bridge().submitScoreAdditional();

        const auto sent = app.activity().callsOf("sendScoreMap");
        auto main = sent.at(0).map(0);
        auto additional = sent.at(1).map(0);
        EXPECT_EQ(std::pair(main.size(), additional.size()), std::pair(c.main, c.additional));
        EXPECT_EQ(main[bridge().leaderboardId("AllWins")], "5");
        EXPECT_EQ(std::pair(main[""], additional[""]), std::pair(c.unrankedInMain, c.unrankedInAdditional));
    }
}

TEST(SoundPlayer, TheEffectsSwitchSparesTheMusic) {
    TestApp app({.skipSplash = false});
    SoundPlayer::play2d("Button.caf");
    SoundPlayer::setEnableEffects(false);
    EXPECT_EQ(SoundPlayer::play2d("Button.caf"), -1);
    SoundPlayer::play2d("jazz01.mp3", true, 0.05f);
    EXPECT_EQ(app.timesPlayed("Button.mp3"), 1);
    EXPECT_EQ(app.timesPlayed("jazz01.mp3"), 1);
}

} // namespace
} // namespace tablebright::test
