/*
 * Opens the play menu and presses what it offers: closing it, the update notice, new games and
 * replays, along with challenges and the back key. The layout tests go through editions, modes and
 * devices, launching a game for each combination with a store that inMode prepares, and compare
 * drawn ink, not just node boxes. Several tests of new games watch the store's counters or hold a
 * Ref to the old table, which becomes empty when a deal replaces that table.
 */
#include "harness/ScreenGame.h"

#include "app/Config.h"
#include "harness/Paths.h"
#include "harness/Pixels.h"
#include "harness/Reading.h"
#include "harness/SettingsGame.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>

namespace tablebright::test {
namespace {

TEST(PlayMenu, ClosesByCancelByATapBesideItAndByTheBackKey) {
    ScreenGame game;
    // The three ways run in the same game, so each must also leave the menu able to open again.
    const std::function<void()> ways[]{[&] { game.pressText(localized("cancel")); },
                                       [&] {
                                           game.tap(Vec2{5, 5});
                                       },
                                       [&] { game.pressBack(); }};
    for (const auto& close : ways) {
        game.openMenu();
        EXPECT_TRUE(game.findLabel(localized("FirstStartHeadFreecell")));
        close();
        game.wait(0.3f);
        EXPECT_FALSE(natives::getPlayMenuOpen());
        EXPECT_TRUE(game.screen().barShown());
        EXPECT_FALSE(game.findSprite("playBG.webp") || game.findButton("BackBlackButton.webp"));
    }
    // The back key was used up by the menu and must not have reached the app.
    EXPECT_EQ(game.activity().count("closeApp"), 0);
}

/// The menu's title in each edition, in the standard mode and in the easy one.
struct Title {
    Edition edition;
    const char* standard;
    const char* easy;
    /// The standard title is the text of this key in the device's language.
    bool translated = false;

    // An easy title is the same in every language. A standard one is looked up when `translated`
    // is set, as for Klondike; "Spider" and "Pyramid" are shown as they stand.
    std::string text(bool easyMode) const {
        return easyMode ? easy : translated ? localized(standard) : standard;
    }
};

constexpr Title everyTitle[]{{Edition::FreeCell, "FirstStartHeadFreecell", "FreeCell Easy", true},
                             {Edition::Klondike, "FirstStartHeadKlondik", "Yukon", true},
                             {Edition::Spider, "Spider", "Spiderette"},
                             {Edition::Pyramid, "Pyramid", "Tri-Peaks"}};

/// A store left in the easy mode, or in the standard one, by the game in progress.
AppSetup inMode(bool easy, AppSetup setup) {
    // Stores the three mode keys together whatever the edition, so that one helper serves every
    // title. GameMode is 2 for easy and 1 for standard; the other two are plain flags.
    return withStored({{"GameMode", easy ? 2 : 1}, {"isSpiderette", easy}, {"LastGameMode", easy}}, setup);
}

/// The ornament is centred on the title's measured width, which for "FreeCell Easy" lies a point left of
/// the middle of its letters.
constexpr float centring = 1.5f;

// Allows the ornament's picture to dip into the letters with its lower edge, as just its centre
// must be above them. The lower edge may lie less than 5 points above the letters, which keeps the
// ornament from floating away. Two opposite corners on the screen mean that the whole box is.
void expectOrnamentCentredAbove(TestApp& game, const Label& title) {
    const Sprite* ornament = game.findSprite("HeadlineGrafik.webp");
    ASSERT_TRUE(ornament);
    const Rect letters = worldInkBox(title);
    const Rect line = ornament->worldBoundingBox();
    EXPECT_NEAR(line.center().x, letters.center().x, centring);
    EXPECT_GT(line.center().y, letters.maxY()) << "it stands above the letters";
    EXPECT_LT(line.minY(), letters.maxY() + 5) << "it stays by them";
    EXPECT_TRUE(Rect({}, visibleSize()).contains(line.origin) &&
                Rect({}, visibleSize()).contains({line.maxX(), line.maxY()}));
}

TEST(PlayMenu, TheTitleOrnamentIsCentredAboveEveryTitle) {
    // Phones appear upright only, since a phone in landscape shows neither the title nor the
    // ornament.
    const struct {
        TestDevice device;
        bool landscape;
    } screens[]{{devices::phone, false},       {devices::longPhone, false}, {devices::tablet, false},
                {devices::largeTablet, false}, {devices::tablet, true},     {devices::largeTablet, true}};
    for (const Title& title : everyTitle) {
        for (const auto& [device, landscape] : screens) {
            for (const bool easy : {false, true}) {
                SCOPED_TRACE(
                    format("%s, easy %d, %s, landscape %d", title.standard, easy, device.name, landscape));
                ScreenGame game(
                    inMode(easy, {.device = device, .landscape = landscape, .edition = title.edition}));
                game.openMenu();
                const Label* shown = game.findLabel(title.text(easy));
                ASSERT_TRUE(shown);
                expectOrnamentCentredAbove(game, *shown);
            }
        }
    }
}

TEST(PlayMenu, TheTitleOrnamentFollowsTheTitleFromOneOpeningToTheNext) {
    SettingsGame game;
    // Both openings happen in one running game, so an ornament placed once for the first title
    // would fail if the second title is centred elsewhere.
    const auto openMenuShowing = [&](const std::string& text) {
        game.press(ScreenGame::bar().playButton);
        game.wait(0.3f);
        const Label* title = game.findLabel(text);
        ASSERT_TRUE(title);
        expectOrnamentCentredAbove(game, *title);
    };
    openMenuShowing(localized("FirstStartHeadFreecell"));
    game.pressBack();
    game.wait(0.6f);
    game.openSettings();
    game.pressPicture("gameVarianteTwo.webp");
    game.closeSettings();
    game.answerDialog(1);
    game.settle();
    openMenuShowing("FreeCell Easy");
}

TEST(PlayMenu, OffersAnUpdateOnlyWhenTheStoreHasOne) {
    ScreenGame game;
    game.openMenu();
    EXPECT_FALSE(game.findButton("updateButton.webp"));
    game.pressBack();
    game.wait(0.3f);
    natives::setUpdateAvailable(true);
    game.chooseFromMenu(game.menu().updateButton);
    // Looks for the package name anywhere in the text of the last call, so the rest of that call
    // may change freely.
    EXPECT_NE(game.activity().calls.back().toString().find(config::of(Edition::FreeCell).packageId),
              std::string::npos);
}

// A passed EXPECT records no part, so the count rises with a failure. Comparing two counts tells
// whether something failed in between, which HasFailure cannot, as it also reports earlier
// failures of the test.
int failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

struct Reach {
    std::string_view device;
    float points;
};

/// How far past the panel's right edge the notice's plate may reach upright, through its wobble, with any
/// title in any language: what it was measured to reach, plus a point. It reaches that far beside "FreeCell
/// Easy".
constexpr Reach reachPastThePanel[]{
    {"phone", 24.7f}, {"long-phone", 24.7f}, {"tablet", 11.5f}, {"large-tablet", 11.5f}};

// Needs an entry for the device in the table above, since the search result is dereferenced
// directly: a device added to devices::all must be measured and listed there.
float allowedReach(const TestDevice& device) {
    return std::ranges::find(reachPastThePanel, std::string_view(device.name), &Reach::device)->points;
}

/// Follows the update notice through its whole wobble, and stops at the first moment that shows a fault.
/// Raises `farthest`, if given, to how far past the panel's right edge its plate reached upright.
void expectNoticeClearOfTheTitle(ScreenGame& game, const TestDevice& device, const std::string& titleText,
                                 bool landscape, float* farthest = nullptr) {
    // Pixels below about a quarter of full opacity (64 of 255) do not count as part of a picture.
    const auto seen = [](Rgba pixel) { return pixel.alpha >= 64; };
    natives::setUpdateAvailable(true);
    game.openMenu();
    const Sprite* panel = game.findSprite("playBG.webp");
    const Label* title = game.findLabel(titleText);
    const Label* caption = game.findLabel(localized("Update Available!"));
    const Sprite* ornament = game.findSprite("HeadlineGrafik.webp");
    ASSERT_TRUE(panel && caption);
    // From here on a title without an ornament has been ruled out, so `title`, `letters` and
    // `line` are set together or not at all.
    ASSERT_EQ(title != nullptr, ornament != nullptr) << "a phone in landscape shows neither";
    const Rect panelBox = panel->worldBoundingBox();
    const ShownPixels tile(game.menu().updateButton.image());
    // Found once in the picture itself; each frame then maps the same points to where the turned
    // notice shows them.
    const std::vector<Vec2> plate = tile.outline(seen);
    std::optional<Rect> line, letters;
    if (ornament) {
        const ShownPixels rule(*ornament);
        // Takes just the rows about the middle of the picture, where the line runs: of 40 rows, 19
        // to 21. The box of the whole ornament could be taller and forbid places that are free.
        line = rule.boxOnScreen(rule.outline(seen, rule.height() / 2 - 1, rule.height() / 2 + 1));
        letters = worldInkBox(*title);
    }

    const MenuItem& notice = game.menu().updateButton;
    const int failuresBefore = failures();
    float largestTurn = notice.rotation(), smallestTurn = largestTurn;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const float turnBefore = notice.rotation();
        game.step();
        largestTurn = std::max(largestTurn, notice.rotation());
        smallestTurn = std::min(smallestTurn, notice.rotation());
        const Rect shown = tile.boxOnScreen(plate);
        // The ink box goes through the caption's own transform, so it turns with the notice.
        const Rect words = caption->toWorld().apply(caption->inkBounds());
        SCOPED_TRACE(format("%.2f s in, turned %.1f", frame / 60.0, notice.rotation()));
        EXPECT_TRUE(Rect({}, visibleSize()).contains(shown.origin) &&
                    Rect({}, visibleSize()).contains({shown.maxX(), shown.maxY()}));
        EXPECT_FALSE(line && shown.intersects(*line)) << "it crosses the ornament's line";
        EXPECT_FALSE(title && shown.intersects(title->worldBoundingBox())) << "it covers the title";
        EXPECT_FALSE(letters && std::ranges::any_of(tile.onScreen(plate),
                                                    [&](Vec2 rim) { return letters->contains(rim); }))
            << "its plate covers the title's letters";
        EXPECT_FALSE(letters && words.intersects(*letters)) << "its caption covers the title's letters";
        if (landscape) {
            EXPECT_GT(shown.minX(), panelBox.maxX()) << "it stands beside the panel";
        } else {
            if (farthest)
                *farthest = std::max(*farthest, shown.maxX() - panelBox.maxX());
            EXPECT_LE(shown.maxX() - panelBox.maxX(), allowedReach(device))
                << "it reaches further past the panel";
            if (bridge().isIPad()) {
                // A title that leaves it no room on the panel keeps it close beside the title's end.
                EXPECT_TRUE(shown.maxX() <= panelBox.maxX() || shown.minX() <= letters->maxX() + 8)
                    << "it stands on the panel";
            } else {
                // On a phone the caption's own place ends a few points past the panel; the plate passes
                // it by no more than its rim, turned.
                EXPECT_LE(shown.maxX(), caption->worldBoundingBox().maxX() + 5);
            }
        }
        if (failures() > failuresBefore)
            break; // one moment is enough to tell
        // Standing still is not enough to stop, as the notice may rest before it starts. It must
        // also have turned to about 8 degrees and been near 0.
        if (notice.rotation() == turnBefore && largestTurn >= 7.9f && smallestTurn <= 0.1f)
            break; // it is back at rest after a whole wobble
    }
    // The loop also ends when its 480 frames run out. Without this check a notice that never moved
    // would pass.
    EXPECT_TRUE(failures() > failuresBefore || (largestTurn >= 7.9f && smallestTurn <= 0.1f))
        << "the whole wobble was seen";
}

TEST(PlayMenu, TheUpdateNoticeKeepsClearOfEveryTitleAndStaysOnItsSideOfThePanelsEdgeAsItWobbles) {
    for (const TestDevice& device : devices::all) {
        for (const bool landscape : {false, true}) {
            for (const Title& title : everyTitle) {
                for (const bool easy : {false, true}) {
                    SCOPED_TRACE(format("%s, landscape %d, %s, easy %d", device.name, landscape,
                                        title.standard, easy));
                    ScreenGame game(
                        inMode(easy, {.device = device, .landscape = landscape, .edition = title.edition}));
                    expectNoticeClearOfTheTitle(game, device, title.text(easy), landscape);
                }
            }
        }
    }
}

// Takes the device as a parameter, so each device is a test of its own that can run and fail apart
// from the others.
class UprightDevice : public testing::TestWithParam<TestDevice> {};

/// Every title, some of them translated, with the notice's caption in every language.
TEST_P(UprightDevice, TheUpdateNoticeKeepsClearOfTheTitleInEveryLanguage) {
    std::set<std::string> languageFiles;
    // Starts below any number because a plate that stays inside the panel gives a negative reach.
    float farthest = -std::numeric_limits<float>::infinity();
    for (const auto& [language, country] : everySpeaker) {
        for (const Title& title : everyTitle) {
            for (const bool easy : {false, true}) {
                SCOPED_TRACE(format("%s-%s, %s, easy %d", language, country, title.standard, easy));
                ScreenGame game(inMode(easy, {.device = GetParam(),
                                              .edition = title.edition,
                                              .language = language,
                                              .country = country}));
                languageFiles.insert(localization().fileName());
                expectNoticeClearOfTheTitle(game, GetParam(), title.text(easy), false, &farthest);
            }
        }
    }
    // Holds the measured table from below as well: with 24.7 allowed on a phone, some title must
    // reach past 22.7. Otherwise the limit has become looser than what is really drawn.
    EXPECT_GT(farthest, allowedReach(GetParam()) - 2)
        << "it reaches less far than it was measured to: measure again";
    std::set<std::string> shipped;
    for (const auto& file : std::filesystem::directory_iterator(projectPath("resources/languages")))
        shipped.insert(file.path().filename().string());
    // Each shipped language file must have been loaded by some speaker, so a language added
    // without one fails here.
    EXPECT_EQ(languageFiles, shipped);
}

INSTANTIATE_TEST_SUITE_P(PlayMenu, UprightDevice, testing::ValuesIn(devices::all), [](const auto& device) {
    std::string name = device.param.name;
    // Test names may not contain a hyphen, so "long-phone" becomes "longphone".
    std::erase(name, '-');
    return name;
});

TEST(BackKey, ClosesOneLayerEveryHalfSecondAndLastTheApp) {
    ScreenGame game;
    game.chooseFromMenu(game.menu().statisticsButton);
    ASSERT_TRUE(game.screen().overlays.statisticsOpen());
    game.pressBack();
    // Comes within half a second of the press before, so it must do nothing, not close the app.
    game.pressBack();
    EXPECT_FALSE(game.screen().overlays.statisticsOpen());
    EXPECT_TRUE(game.screen().barShown());
    EXPECT_EQ(game.activity().count("closeApp"), 0);
    game.wait(0.6f);
    game.pressBack();
    EXPECT_EQ(game.activity().count("closeApp"), 1);
}

TEST(BackKey, StillWorksAfterTheSettingsWereRefusedUnderTheConsentPopup) {
    ScreenGame game({.consented = false});
    game.screen().pushSettings();
    // Closes the consent popup. The refused settings must not have left behind anything that
    // swallows the back key.
    for (const char* caption : {"OK", "CloseNew"})
        game.pressText(localized(caption));
    game.pressBack();
    EXPECT_EQ(game.activity().count("closeApp"), 1);
}

TEST(NewGame, CountsOnlyATouchedGameAndALossFromFortyOneMoves) {
    // Both sides of the limits: 0 moves is an untouched game, 40 counts as played, and 41 also
    // counts as lost. The streak of 3 is gone in each case.
    const struct { int moves, played, losses; } cases[]{{0, 0, 0}, {40, 1, 0}, {41, 1, 1}};
    for (const auto& [moves, played, losses] : cases) {
        ScreenGame game({.preset = [] { store().set(keys::Siegesserie, 3); }});
        // Becomes empty when the table is destroyed, which is how the test sees that the new deal
        // has replaced it.
        const Ref<GameEngine> oldTable = game.table();
        game.screen().moves = moves;
        game.chooseFromMenu(game.menu().newGameButton);
        EXPECT_FALSE(oldTable);
        EXPECT_EQ(store().get(keys::playedGames), played);
        EXPECT_EQ(store().get(keys::playedGamesFour), played);
        EXPECT_EQ(store().get(keys::totalLooseInRow), losses);
        EXPECT_EQ(store().get(keys::Siegesserie), 0);
        EXPECT_TRUE(game.findLabel("Moves 0"));
        EXPECT_TRUE(game.findLabel(localized("new game #2")));
    }
}

TEST(NewGame, ARequestThatMeetsADealHoldsOffTheNextForASecondAndAHalf) {
    // The Pyramid edition lets the table finish the deal it is on, and the request that met it is used up.
    ScreenGame game({.edition = Edition::Pyramid});
    game.chooseFromMenu(game.menu().newGameButton);
    const Ref<GameEngine> dealing = game.table();
    ASSERT_TRUE(dealing->dealing);
    game.chooseFromMenu(game.menu().newGameButton);
    ASSERT_TRUE(dealing);
    game.openMenu();
    ASSERT_TRUE(game.waitUntil([&] { return !dealing->dealing; }));

    game.press(game.menu().newGameButton);
    EXPECT_TRUE(dealing) << "the first request was less than a second and a half ago";
    EXPECT_TRUE(game.screen().playMenuOpen());
    game.wait(1.5f);
    game.press(game.menu().newGameButton);
    EXPECT_FALSE(dealing);
}

TEST(NewGame, FollowsOnlyAYesToTheSettingsQuestion) {
    ScreenGame game;
    const Ref<GameEngine> table = game.table();
    // Button 0 must leave the table alone and button 1 must deal.
    natives::pushDialogButton(0, DialogTag::NewDealAfterSettings);
    EXPECT_TRUE(table);
    natives::pushDialogButton(1, DialogTag::NewDealAfterSettings);
    EXPECT_FALSE(table);
}

TEST(NewGame, FromTheWonPanelKeepsTheStreakAndAsksForAReviewAfterTheFirstWin) {
    ScreenGame game(oneMoveFromTheWin());
    game.win();
    game.tapTable();
    ASSERT_TRUE(game.waitUntil([&] { return game.screen().wonPanelOpen; }));
    game.wait(1);
    game.pressPicture("ButtonBackgroundGreenSmall.webp");
    game.settle();
    EXPECT_FALSE(game.screen().wonPanel);
    // A new game from the play menu sets the streak to 0; this one leaves the win counted.
    EXPECT_EQ(store().get(keys::Siegesserie), 1);
    EXPECT_EQ(game.activity().count("openInAppReview"), 1);
    EXPECT_FALSE(game.screen().autoCompleteMode);

    game.chooseFromMenu(game.menu().newGameButton);
    EXPECT_EQ(game.activity().count("openInAppReview"), 1);
}

TEST(NewGame, AChallengeCountsTheGameItReplacesOnceAndEndsWithTheNextGame) {
    ScreenGame game;
    game.playOpening(1);
    // The round and the date are set before the challenge starts, and the new game below must
    // clear both.
    store().set(keys::dailyChallengeRunde, 2);
    bridge().saveTempDate();
    game.screen().pushChallengeGame();
    game.settle();
    // The one move played above makes the replaced game count, and just once.
    EXPECT_EQ(store().get(keys::playedGames), 1);
    EXPECT_EQ(store().get(keys::playedGamesOne), 1);
    EXPECT_TRUE(store().get(keys::wasDailyChallengeActive));
    EXPECT_TRUE(game.findButton("dailyButton.webp"));

    game.chooseFromMenu(game.menu().newGameButton);
    EXPECT_TRUE(game.findButton("styleButton.webp"));
    EXPECT_EQ(store().get(keys::dailyChallengeRunde), 0);
    EXPECT_TRUE(bridge().isSelectedDateNil());
}

TEST(Replay, DealsTheSameCardsWithFreshCountersAndCountsNoGame) {
    ScreenGame game;
    // Kept before any move, so the replay can be compared with the deal itself.
    const Board dealt = game.board();
    game.playOpening(5);
    game.chooseFromMenu(game.menu().replayButton);
    game.settle();
    EXPECT_TRUE(game.board() == dealt);
    EXPECT_TRUE(game.findLabel("Moves 0") && game.findLabel("Score 0") && game.findLabel("0:00"));
    // Five moves would count as a played game on a new deal; a replay leaves the count at 0.
    EXPECT_EQ(store().get(keys::playedGames), 0);
}

} // namespace
} // namespace tablebright::test
