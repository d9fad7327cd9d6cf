/*
 * Checks which requests the bridge sends to the activity, how the system's name and page addresses
 * are built, and what the sound switch mutes. Tests that need the application build a TestApp
 * first, because bridge(), store() and the player are reached through free functions and not
 * through the app object. They set stored values or prepared answers, make the call, and then read
 * what the fake activity or the app recorded. The tests of plain text functions run tables of
 * inputs and expected results instead.
 */
#include "app/ShippedPage.h"
#include "app/SoundPlayer.h"
#include "app/SystemName.h"
#include "harness/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/utsname.h>

namespace tablebright::test {
namespace {

using Requests = std::vector<std::string>;

TEST(Bridge, ConsentNeedsBothSwitches) {
    const TestApp app({.skipSplash = false});
    // Drops the calls made during the start, so that only those of the two consent updates are
    // compared.
    app.activity().calls.clear();
    // The first update runs on the stored defaults, which have to amount to consent; the second
    // follows after the opt-in is switched off.
    bridge().setGDPRSettings();
    store().set(keys::SettingGDPROptIn, false);
    bridge().setGDPRSettings();
    // The order counts. Consent enables analytics before setting the user property, while refusal
    // sets the property before it disables analytics. The CCPA status is the opposite of the
    // consent status.
    EXPECT_EQ(app.activity().requests(),
              (Requests{"setAnalyticsEnabled(true)", "setUserProperty(allow_personalized_ads, true)",
                        "VungleUpdateConsentStatusJava(true)", "VungleUpdateCCPAStatusJava(false)",
                        "setUserProperty(allow_personalized_ads, false)", "setAnalyticsEnabled(false)",
                        "VungleUpdateConsentStatusJava(false)", "VungleUpdateCCPAStatusJava(true)"}));
}

TEST(Bridge, NotificationsThatAreNotAllowedBringTheDialog) {
    // Each round has its own app, so a dialog opened in one cannot show up in the other.
    for (const bool allowed : {true, false}) {
        const TestApp app({.skipSplash = false});
        // Starts as false, so in the allowed round the bridge itself has to turn it on.
        store().set(keys::SettingLocalNoti, false);
        app.activity().answers["areNotiAllowed"] = allowed;
        bridge().registerNotifications();
        EXPECT_EQ(store().get(keys::SettingLocalNoti), allowed);
        // Compares two truth values, so it fails both for a missing dialog and for one that is not
        // wanted.
        EXPECT_EQ(app.openDialog() == DialogTag::NotificationPermission, !allowed);
    }
}

std::string supportMail(const AppSetup& setup) {
    const TestApp app(setup);
    bridge().openSupport();
    // The mail has to be the last request that openSupport makes. Argument 1 is the subject and
    // argument 2 the body.
    const ActivityCall mail = app.activity().calls.back();
    EXPECT_EQ(mail.text(1), "Android FreeCell Support");
    return mail.text(2);
}

TEST(Bridge, TheSupportMailDescribesGameAndDevice) {
    // The language and SDK version from the setup come back in the body, the version as "API Level
    // 33".
    EXPECT_EQ(supportMail({.language = "de", .sdkVersion = "33", .skipSplash = false}),
              "Your Message: \n \n \n Game -  Tablebright FreeCell | 1.0 \n"
              " Operating System  - Android API Level 33 | not available \n Language - de\n"
              " I consent to Quorvane storing the above details so that a response can be sent.");
}

TEST(Bridge, AShippedPageIsAFileAddressThatNoNameCanBend) {
    // Slashes stay, while spaces and characters with a meaning in addresses are escaped byte by
    // byte: "ü" is two bytes in UTF-8 and becomes %C3%BC. The percent sign is escaped as well, so
    // "c%d" turns into "c%25d" and cannot be read as an escape.
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/game/Pages/privacy_en.html", "file:///opt/game/Pages/privacy_en.html"},
        {"/home/Jo Doe/a?b#c%d&e;f", "file:///home/Jo%20Doe/a%3Fb%23c%25d%26e%3Bf"},
        {"/srv/Spiele/Müller/'x'\n", "file:///srv/Spiele/M%C3%BCller/%27x%27%0A"},
    };
    for (const auto& [path, address] : cases)
        EXPECT_EQ(fileAddress(path), address);
}

TEST(Bridge, TheSupportMailFromTheDesktopNamesItsSystem) {
    // Without an SDK version in the setup, the mail describes the desktop system.
    const std::string mail = supportMail({.skipSplash = false});
    utsname kernel{};
    ASSERT_EQ(uname(&kernel), 0);
    std::ifstream osRelease("/etc/os-release");
    std::string line;
    std::string system;
    // The key, equals sign and opening quote take 13 characters, and the closing quote one more.
    // For a quoted "Arch Linux" the line has 24 characters, and substr(13, 10) yields the bare
    // name. This relies on the value being quoted.
    while (std::getline(osRelease, line))
        if (line.starts_with("PRETTY_NAME="))
            system = line.substr(13, line.size() - 14);
    ASSERT_FALSE(system.empty()) << "the machines that run the tests name their system";
    EXPECT_NE(mail.find(format(" Operating System  - %s, %s %s | not available \n", system, kernel.sysname,
                               kernel.release)),
              std::string::npos)
        << mail;
    // Only the body is searched; the subject, checked in supportMail, does contain the word.
    EXPECT_EQ(mail.find("Android"), std::string::npos);
}

TEST(SystemName, ComesFromTheOsReleaseFileAndTheKernel) {
    // An empty pretty name falls back to NAME, and VERSION wins over VERSION_ID: Fedora gives "40
    // (Workstation)" and not "40". Values may have double, single or no quotes, the last line may
    // lack its line break, and a key that merely begins like PRETTY_NAME does not count.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n",
         "Debian GNU/Linux 12 (bookworm), Linux 6.1.0", "a pretty name"},
        {"NAME='Arch Linux'\nPRETTY_NAME=\n", "Arch Linux, Linux 6.1.0", "only a name"},
        {"NAME=Fedora\nVERSION=\"40 (Workstation)\"\nVERSION_ID=40\n", "Fedora 40 (Workstation), Linux 6.1.0",
         "a name and a version"},
        {"NAME=Gentoo\nVERSION_ID=2.15", "Gentoo 2.15, Linux 6.1.0", "a version number"},
        {"PRETTY_NAMES=\"Not this\"\n", "Linux 6.1.0", "no name"},
        {"", "Linux 6.1.0", "no file"},
    };
    for (const auto& [osRelease, name, what] : cases)
        EXPECT_EQ(systemName(osRelease, "Linux", "6.1.0"), name) << what;
    // With nothing known, no comma or space is left over.
    EXPECT_EQ(systemName("", "", ""), "");
}

TEST(Bridge, EachEditionSubmitsItsOwnBoards) {
    struct Case {
        Edition edition;
        // The number of entries expected in each submitted map.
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
        // Gives each key its own value, from 1 for ThreeVegas to 5 for AllWins, so a score sent to
        // the wrong board shows up.
        for (const auto key : {keys::ThreeVegas, keys::FourCardScoreModeTwo, keys::FourCardTime,
                               keys::OneCardTime, keys::AllWins})
            store().set(key, ++value);
        bridge().submitScore();
        bridge().submitScoreAdditional();

        // The main map is submitted first, so it is call 0 and the additional one call 1. If one
        // is missing, at() throws and the test fails.
        const auto sent = app.activity().callsOf("sendScoreMap");
        auto main = sent.at(0).map(0);
        auto additional = sent.at(1).map(0);
        // The sizes are compared first, because the lookups by [] below would add missing entries.
        EXPECT_EQ(std::pair(main.size(), additional.size()), std::pair(c.main, c.additional));
        EXPECT_EQ(main[bridge().leaderboardId("AllWins")], "5");
        EXPECT_EQ(std::pair(main[""], additional[""]), std::pair(c.unrankedInMain, c.unrankedInAdditional));
    }
}

TEST(SoundPlayer, TheEffectsSwitchSparesTheMusic) {
    TestApp app({.skipSplash = false});
    SoundPlayer::play2d("Button.caf");
    SoundPlayer::setEnableEffects(false);
    // The refused effect returns -1 and is not counted, so the count below stays at 1 after two
    // requests.
    EXPECT_EQ(SoundPlayer::play2d("Button.caf"), -1);
    // Started while effects are off, yet it has to be counted as played.
    SoundPlayer::play2d("jazz01.mp3", true, 0.05f);
    // The effect is requested as .caf but recorded as .mp3.
    EXPECT_EQ(app.timesPlayed("Button.mp3"), 1);
    EXPECT_EQ(app.timesPlayed("jazz01.mp3"), 1);
}

} // namespace
} // namespace tablebright::test
