/*
 * Checks which values a launch writes into the store: first values for a fresh install, defaults
 * that differ by edition, additions and repairs for an older store, and no change to the player's
 * values on a later launch. `launched` starts an edition, with a callback that can fill the store
 * as an earlier version would have left it, and `expectStored` compares the keys by their literal
 * spelling. The last test covers the statistics reset, which leaves some records standing.
 */
#include "app/Config.h"
#include "harness/TestApp.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

/// Spelled as stored, so that a changed key constant shows. Switches are 0 or 1.
void expectStored(const StoredValues& expected) {
    // Keys in the store that are not listed are ignored, so a test names just what it cares about.
    for (const auto& [key, value] : expected) {
        const auto stored = store().values().find(key);
        // The stored value is a variant, so a number kept as text would not equal the same number
        // kept as an integer. A missing key fails too.
        EXPECT_TRUE(stored != store().values().end() && stored->second == value) << key;
    }
}

// Without a callback the store starts empty and the launch is a fresh install.
TestApp launched(Edition edition, std::function<void()> olderStore = {}) {
    return TestApp(
        {.edition = edition, .consented = false, .skipSplash = false, .olderStore = std::move(olderStore)});
}

TEST(Registry, AFreshInstallGetsItsFirstValues) {
    const TestApp app = launched(Edition::FreeCell);
    // The current day is kept as the day of the year: the test clock's 10 March gives 31 + 28 + 10
    // = 69.
    expectStored({{"GameMode", 1},
                  {"isSpiderette", 0},
                  {"SettingShowMoves", 0},
                  {"BannerEnabled", "TRUE"},
                  {"attPopupUpdate", "test"},
                  {"cohortGroupATT", 2},
                  {"MovesHighscore", 10000},
                  {"SettingBackground", 1},
                  {"SettingCardFace", 10},
                  {"SettingSound", 1},
                  {"SettingMusik", 0},
                  {"SettingTapToMove", 1},
                  {"SettingAutoCompletePopup", 1},
                  {"SettingGDPR", 0},
                  {"SettingGDPROptIn", 1},
                  {"GCLogin", 1},
                  {"newNotiDot", "TRUE"},
                  {"currentDay", 69},
                  {"SettingLeft", 0},
                  {"SettingDarkenRowChallengeTemp", 0},
                  {"Link", "https://store.example.com/store/apps/details?id=at.qorv.tablebright.freecell"}});
    EXPECT_TRUE(app.activity().received("setUserProperty(SoliVersion, Tablebright FreeCell)"));
}

TEST(Registry, EachEditionHasItsOwnDefaults) {
    struct Case {
        Edition edition;
        int suits, oldSuits, darkenRow, expandedHint, cardBack, events, vegas;
        std::string sharePage;
    };
    // The Vegas amount starts at -52 for Klondike and at 0 elsewhere. Pyramid has no share page of
    // its own and links to Klondike's.
    const Case cases[] = {
        {Edition::FreeCell, 4, 4, 1, 1, 1, 0, 0, "/share-freecell"},
        {Edition::Klondike, 2, 2, 0, 1, 1, 1, -52, "/share-klondike"},
        {Edition::Spider, 1, 2, 1, 0, 2, 0, 0, "/share-spider"},
        {Edition::Pyramid, 1, 2, 1, 0, 1, 1, 0, "/share-klondike"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(config::of(c.edition).title);
        const TestApp app = launched(c.edition);
        EXPECT_EQ(storedEdition(), c.edition);
        EXPECT_EQ(store().get(keys::ThreeVegas), c.vegas);
        expectStored({{"SettingSuits", c.suits},
                      {"oldSettingSuits", c.oldSuits},
                      {"SettingDarkenRow", c.darkenRow},
                      {"SettingExpandetHint", c.expandedHint},
                      {"SettingCardBack", c.cardBack},
                      {"eventVersionEnabled", c.events},
                      {"LinkVellamor", config::webSite + c.sharePage}});
    }
}

TEST(Registry, AnOlderStoreKeepsWhatItHasAndGainsWhatItLacks) {
    const TestApp app = launched(Edition::Klondike, [] {
        // The markers tell the launch that this store has been through those steps before, so it
        // adds what is lacking instead of treating the game as new.
        for (const auto marker :
             {keys::Version1, keys::Version2, keys::Version2a, keys::Version3, keys::Version6})
            store().set(marker, "test");
        // The edition has to be on record, or the game count below would be reset, as the next
        // test shows.
        store().set(keys::BundleIDSolitaire, config::of(Edition::Klondike).packageId);
        store().set(keys::playedGames, 70);
        store().set(keys::totalTrophies, 3);
        store().set(keys::challangesComplete, Bytes(56));
        store().set(keys::SettingSuits, 1);
        store().set(keys::SettingBackground, 100);
        store().set(keys::SettingDarkenRow, true);
    });
    // The first three values survive. Of the others, the suits go from 1 to Klondike's 2, the
    // photo's background number 100 goes back to 1, and the darkened rows are carried over to the
    // temporary key.
    expectStored({{"playedGames", 70},
                  {"totalTrophies", 3},
                  {"challangesComplete", Bytes(56)},
                  {"attPopupUpdate", "test_2"},
                  {"BannerEnabled", "FALSE"},
                  {"askForLocalNotification", 0},
                  {"SettingSuits", 2},
                  {"SettingBackground", 1},
                  {"SettingDarkenRowChallengeTemp", 1},
                  {"GameMode", 1}});
}

TEST(Registry, AnOlderStoreWithoutItsEditionLosesOnlyItsGameCount) {
    // The package id is left out on purpose, so the edition is unknown until this launch records
    // it. The 70 played games then fall to 0 while the 30 wins stay.
    const TestApp app = launched(Edition::FreeCell, [] {
        for (const auto marker : {keys::Version1, keys::Version6})
            store().set(marker, "test");
        store().set(keys::playedGames, 70);
        store().set(keys::AllWins, 30);
    });
    EXPECT_EQ(storedEdition(), Edition::FreeCell);
    expectStored({{"playedGames", 0}, {"AllWins", 30}});
}

TEST(Registry, ALaterLaunchLeavesThePlayersValuesAlone) {
    TestApp app = launched(Edition::FreeCell);
    // The loop walks over a copy, so writing to the store cannot disturb it. Every integer becomes
    // 100, which makes any default written again stand out.
    for (const auto& [key, value] : StoredValues(store().values())) {
        if (std::holds_alternative<int>(value))
            store().setInt(key, 100);
    }
    StoredValues expected = store().values();
    // These three are worked out anew at each launch. All are 0 here, because the language does
    // not run from right to left and FreeCell has no events.
    for (const char* everyLaunch : {"LeftLanguage", "startAnewGameAfterSetting", "eventVersionEnabled"})
        expected[everyLaunch] = 0;

    // Runs the step that sets the defaults a second time on the same store, as a later launch
    // would.
    app.application().setUserDefaults();
    expectStored(expected);
}

TEST(Registry, RightToLeftLanguagesStartLeftHanded) {
    const TestApp app({.language = "ar", .skipSplash = false});
    expectStored({{"LeftLanguage", 1}, {"SettingLeft", 1}});
}

TEST(Registry, ResettingTheStatisticsKeepsStreakRecordAndChallenges) {
    // The two game counts lie on either side of a limit: the reset marks the tutorial as shown
    // after 6 games but not after 5. The editions differ so that the Vegas amount is seen
    // returning to 0 and to -52.
    for (const auto& [edition, games] : {std::pair{Edition::FreeCell, 5}, {Edition::Klondike, 6}}) {
        const TestApp app = launched(edition);
        // The same number goes into every key, so the last three, which the reset must spare, are
        // told apart from the cleared ones by keeping it.
        for (const auto key : {keys::playedGames, keys::AllWins, keys::yukonTime, keys::longestSiegesserie,
                               keys::OneVegas, keys::Siegesserie, keys::MovesHighscore, keys::totalTrophies})
            store().set(key, games);
        app.application().eraseAll();
        expectStored({{"playedGames", 0},
                      {"AllWins", 0},
                      {"yukonTime", 0},
                      {"longestSiegesserie", 0},
                      {"OneVegas", edition == Edition::FreeCell ? 0 : -52},
                      {"Siegesserie", games},
                      {"MovesHighscore", games},
                      {"totalTrophies", games}});
        EXPECT_EQ(store().get(keys::tutorialShowed), games > 5);
    }
}

} // namespace
} // namespace tablebright::test
