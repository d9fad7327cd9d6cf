/*
 * Plays a game to its last move and checks what follows: the burst, the won panel, the records and
 * reports, and the ways back to a table, the calendar or the events. A Win starts one move from
 * the end with fixed counters, so the results are known in advance. Its helpers go as far as a
 * test needs, either to the skipped animation or on to the panel with its buttons. Stored numbers
 * given to the setup decide which kind of game is won and which records it meets. The last two
 * tests leave the win aside and cover the rating and promotion requests.
 */
#include "app/Config.h"
#include "harness/ScreenGame.h"
#include "results/FunFactBox.h"
#include "results/ResultsGrid.h"
#include "results/WonPanel.h"
#include "screen/MenuController.h"
#include "screen/hud/BottomBar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tablebright::test {
namespace {

constexpr const char* greenButton = "ButtonBackgroundGreenSmall.webp";
constexpr const char* blueButton = "ButtonBackgroundBlueSmall.webp";

/// A game that the 87th move wins after 100 seconds, with 520 points before the bonus.
class Win : public TestGame {
public:
    explicit Win(AppSetup setup = {}) : TestGame(oneMoveFromTheWin(), std::move(setup)) {
        // The winning card adds 1 move and 10 points, which gives 87 and 520. The 7520 that the
        // tests expect therefore leaves 7000 for the bonus.
        screen().moves = 86;
        screen().points = 510;
        screen().gameSeconds = 100;
        // A running clock would carry the game past the 100 seconds that the panel has to show as
        // 1:40.
        screen().setStopTime(true);
    }

    void winAndSkipAnimation() {
        win();
        tap(visibleSize().center());
    }
    // The blue button appears later than the panel itself, so once it is found the panel can be
    // pressed. A failed ASSERT leaves this function only, and the calling test goes on.
    void reachPanel() {
        winAndSkipAnimation();
        ASSERT_TRUE(waitUntil([&] { return findButton(blueButton) != nullptr; }));
    }
    int stars() { return countSprites("newRekord.webp"); }
    // The button has to exist, as its box is read without a check. False means that it lies wholly
    // outside the visible area, not that it is missing.
    bool onScreen(std::string_view buttonPicture) {
        return Rect{{}, visibleSize()}.intersects(findButton(buttonPicture)->worldBoundingBox());
    }
};

TEST(WonFlow, TheBurstLeadsToThePanelWithTheResults) {
    Win game;
    game.winAndSkipAnimation();
    EXPECT_TRUE(game.findSprite("WonEffectBG.webp"));
    EXPECT_EQ(game.timesPlayed("Won.mp3"), 1);
    // The two waits close in on the change from burst to panel: no panel at 2.7 seconds, the panel
    // open and the burst gone at 3.0. The buttons are there by 3.75.
    game.wait(2.7f);
    EXPECT_FALSE(game.screen().wonPanel);
    game.wait(0.3f);
    EXPECT_FALSE(game.findSprite("WonEffectBG.webp"));
    EXPECT_TRUE(game.screen().wonPanelOpen);
    EXPECT_FALSE(game.screen().barShown());
    EXPECT_FALSE(game.findButton(blueButton)) << "the buttons wait for stray taps to pass";
    game.wait(0.75f);
    EXPECT_TRUE(game.findButton(blueButton));

    for (const char* text : {"87", "1:40", "7,520"})
        EXPECT_TRUE(game.findLabel(text)) << text;
    // Moves, time and score are all records in an empty store, which makes one star for each.
    EXPECT_EQ(game.stars(), 3);
    EXPECT_EQ(store().get(keys::FourCardScore), 7520);
    EXPECT_EQ(store().get(keys::MovesHighscore), 87);
    EXPECT_EQ(store().get(keys::longestSiegesserie), 1);
    EXPECT_EQ(store().get(keys::lastMoves), 0);
    EXPECT_TRUE(game.activity().received("sendEvent(Conversion_FirstWin)"));
    EXPECT_FALSE(game.openDialog());
}

TEST(WonFlow, OlderRecordsStandWithoutAStar) {
    // Each stored record beats this win: 70 moves against 87, 60 seconds against 100, 12005 points
    // against 7520. The panel shows the records as they stood.
    Win game(withStored({{"MovesHighscore", 70}, {"FourCardTime", 60}, {"AllScore", 12005}}));
    game.reachPanel();
    for (const char* text : {"70", "1:00", "12,005"})
        EXPECT_TRUE(game.findLabel(text)) << text;
    EXPECT_EQ(game.stars(), 0);
}

TEST(WonFlow, AWinReportsTheAchievementsAtOnceAndTheLeaderboardsSoonAfter) {
    Win game(withStored({{"GCLogin", false}, {"allWinsAchievements", 4}}));
    game.win();
    const auto reports = game.activity().callsOf("reportAchievment");
    // Asserted and not merely expected, because the lines below index into the list.
    ASSERT_EQ(reports.size(), 9u);
    EXPECT_EQ(reports[0].text(0), config::GameServiceIds::firstWinOne);
    // Four stored wins and this one make 5.
    EXPECT_EQ(reports[6].number(1), 5);
    EXPECT_TRUE(reports[6].flag(2));
    EXPECT_EQ(game.activity().count("sendScoreMap"), 0);

    // Right after the win no scores had been sent. Now both maps are there, and 7520 shows that
    // the first holds the score with its bonus.
    game.wait(3.1f);
    const auto maps = game.activity().callsOf("sendScoreMap");
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].map(0).size(), 10u);
    EXPECT_EQ(maps[0].map(0).at(bridge().leaderboardId("FourCardScore")), "7520");
    EXPECT_EQ(maps[1].map(0).size(), 3u);
}

TEST(WonFlow, NotEvenALockedBarLetsThePlayerLeaveBeforeThePanel) {
    Win game;
    game.screen().pushLock();
    game.win();
    EXPECT_FALSE(game.screen().barShown());
    game.tap(visibleSize().center());
    // The bar was locked before the win and is asked for again after the tap. Neither may bring it
    // up, or the player could leave before the panel comes.
    game.screen().pushHide(true);
    EXPECT_FALSE(game.screen().barShown());
}

TEST(WonFlow, ADealInTheMiddleOfItLeavesNothingOverTheNewGame) {
    // One second falls into the burst and three come after the panel has opened, so the deal
    // interrupts both stages.
    for (const float seconds : {1.0f, 3.0f}) {
        Win game(withStored({{"Siegesserie", 4}}));
        game.winAndSkipAnimation();
        game.wait(seconds);
        game.screen().pushAlertView(1, DialogTag::NewDealAfterSettings);
        // Long enough for a panel still on its way from the burst to come up, so one that the deal
        // failed to call off is caught here.
        game.wait(4);
        EXPECT_FALSE(game.screen().wonPanel) << seconds;
        EXPECT_FALSE(game.screen().wonBackdrop) << seconds;
        // At least 4 and not exactly 4, as the win itself may have raised the stored streak before
        // the deal.
        EXPECT_GE(store().get(keys::Siegesserie), 4);
    }
}

TEST(WonFlow, ARestartDuringTheBurstBeginsWithFreshCounters) {
    Win game;
    game.winAndSkipAnimation();
    // The win is stored before the burst is over. The restarted app must therefore begin anew,
    // with AllWins at 1, and not take up the won game with its 87 moves.
    game.killAndRestart();
    EXPECT_EQ(TestApp::screen().moves, 0);
    EXPECT_EQ(TestApp::screen().points, 0);
    EXPECT_EQ(store().get(keys::AllWins), 1);
}

TEST(WonPanel, NewGameDealsAndKeepsTheStreak) {
    Win game;
    game.reachPanel();
    game.pressPicture(greenButton);
    game.settle();
    EXPECT_FALSE(game.screen().wonPanel);
    EXPECT_FALSE(game.screen().wonBackdrop);
    EXPECT_FALSE(game.table().getGewonnen());
    EXPECT_EQ(game.screen().points, 0);
    EXPECT_EQ(store().get(keys::Siegesserie), 1);
}

TEST(WonPanel, MenuLeavesAnEmptyTableFromWhichTheNextGameStarts) {
    Win game;
    game.reachPanel();
    game.pressPicture(blueButton);
    game.wait(0.5f);
    EXPECT_FALSE(game.screen().wonPanel);
    EXPECT_FALSE(game.screen().wonBackdrop);
    // The FreeCell edition takes its engine down on the way to the menu. The checks that follow go
    // to the screen, and the table is asked again only after the next game has been dealt.
    EXPECT_FALSE(GameEngine::sharedInstance());
    EXPECT_TRUE(game.screen().barShown());
    EXPECT_FALSE(game.screen().bottomBar.hintButton.isEnabled());
    EXPECT_TRUE(game.findLabel("0:00"));
    EXPECT_EQ(game.screen().points, 0);

    game.pressPicture("playButton.webp");
    game.wait(1);
    game.press(game.findSprite("MenuIconNew.webp"));
    game.settle();
    EXPECT_TRUE(game.table().isVisible());
    EXPECT_TRUE(game.screen().bottomBar.hintButton.isEnabled());
}

TEST(WonPanel, TheLeaderboardOpensOnlyForAPlayerWhoIsSignedIn) {
    Win game;
    game.reachPanel();
    for (const bool signedIn : {false, true}) {
        store().set(keys::GCLogin, signedIn);
        // Each round counts its own calls. The flag compares as 0 or 1, so signed in means exactly
        // one request for the leaderboard and signed out means none.
        game.activity().calls.clear();
        game.pressPicture("RedHighscoreButton_GP.webp");
        EXPECT_EQ(game.activity().count("showLeaderboard"), signedIn);
        EXPECT_EQ(game.activity().count("reportAchievment") > 0, signedIn);
        EXPECT_TRUE(store().get(keys::GCLoginShowLeaderboard));
    }
}

TEST(WonPanel, TheFunFactFoldsAwayAndFollowsATurnOfTheDevice) {
    Win game(withStored({{"CloseFactsEnabled", true}}));
    game.reachPanel();
    EXPECT_TRUE(game.findSprite("WonQuote.webp"));
    game.pressPicture("closeFacts.webp");
    EXPECT_TRUE(game.findSprite("WonQuoteDis.webp"));
    // Folded and turned are separate states, which makes four pictures. The turn has to keep the
    // box folded, and unfolding it has to keep the picture for the turned screen.
    game.turnDevice();
    EXPECT_TRUE(game.findSprite("WonQuoteQuerDis.webp"));
    EXPECT_EQ(game.screen().wonPanel->position(), visibleSize().center());
    game.pressPicture("closeFacts.webp");
    EXPECT_TRUE(game.findSprite("WonQuoteQuer.webp"));
}

TEST(WonPanel, AMediatekDeviceGetsNoFunFact) {
    Win game;
    // The answer has to be in place before the win brings the panel.
    game.activity().answers["getMediatekCPU"] = true;
    game.reachPanel();
    EXPECT_TRUE(game.shown<FunFactBox>().empty());
}

TEST(WonPanel, TheEighthWinInvitesToShare) {
    // Seven stored wins and this one make the eighth.
    Win game(withStored({{"AllWins", 7}}));
    game.reachPanel();
    ASSERT_EQ(game.openDialog(), DialogTag::Share);
    // A printf-style format would read these % signs as conversions, so the link arrives unchanged
    // only if it is passed as text and never as the format itself. It is stored while the dialog
    // is open, before the answer that makes use of it.
    store().set(keys::LinkVellamor, "https://example.com/%s%n");
    game.answerDialog(1);

    const auto shares = game.activity().callsOf("androidShare");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].text(0), localized("shareHeadFre"));
    EXPECT_TRUE(shares[0].text(1).starts_with("\n"));
    EXPECT_TRUE(shares[0].text(1).ends_with("https://example.com/%s%n"));
    EXPECT_EQ(game.activity().callsOf("reportAchievment").back().text(0), config::GameServiceIds::share);
}

TEST(WonPanel, ADailyChallengeOffersOnlyTheWayBackToTheCalendar) {
    Win game(withStored(
        {{"wasDailyChallengeActive", true}, {"dailyChallengeRunde", 2}, {"CloseFactsEnabled", true}},
        {.time = {.day = 2}}));
    store().set(keys::firstDailyQuick, "TRUE");
    game.reachPanel();
    EXPECT_TRUE(game.findLabel(format(localized("Fun_Facts_1"), 20.38)));
    // The green button is still part of the panel but lies off the screen, where it cannot be
    // pressed.
    EXPECT_FALSE(game.onScreen(greenButton));
    game.pressText(localized("DailyWonButton"));
    EXPECT_FALSE(game.screen().dailyChallengeActive);
    EXPECT_TRUE(game.screen().overlays.calendarOpen());
}

TEST(WonPanel, AnEventGameAddsALevelAndLeadsBackToTheEvent) {
    Win game(withStored({{"eventGameActive", true}, {"currentEvent", 5}, {"currentCompletedEventLevel", 8}},
                        {.edition = Edition::Klondike, .time = {.month = 3, .day = 10}}));
    game.reachPanel();
    EXPECT_EQ(store().get(keys::eventsGewonnen), "050126-");
    // The event game is over as soon as the panel is up, yet the blue button still has to find its
    // way back to the events. Once that way is taken, wasEventGameActive is off too.
    EXPECT_FALSE(store().get(keys::eventGameActive));
    EXPECT_FALSE(game.onScreen(greenButton));
    game.pressPicture(blueButton);
    EXPECT_FALSE(store().get(keys::wasEventGameActive));
    // Klondike hides its table here and does not take it down, so it can still be asked.
    EXPECT_FALSE(game.table().isVisible());
    EXPECT_TRUE(game.screen().overlays.eventsOpen());
}

TEST(WonPanel, AnEditionThatKeepsItsWonTableCanStillReachTheBarAfterAnEventGame) {
    Win game(withStored({{"eventGameActive", true}}, {.edition = Edition::Pyramid}));
    game.reachPanel();
    game.pressPicture(blueButton);
    game.wait(1);
    ASSERT_TRUE(game.screen().overlays.eventsOpen());
    game.pressBack();
    game.wait(1);
    EXPECT_TRUE(game.screen().barShown());

    // The request comes up while the bar is shown, and closing it must not take the bar along.
    natives::openCustomRating();
    game.wait(0.3f);
    game.pressPicture("ButtonCloseX.webp");
    game.step();
    EXPECT_TRUE(game.screen().barShown()) << "after the rating request";
}

TEST(WonPanel, NextDealsAndReturnsToWhereTheGameCameFrom) {
    for (const bool event : {true, false}) {
        // Both branches name StoredNumbers because bare braces have no type on which the
        // conditional could agree.
        const StoredNumbers kind =
            event ? StoredNumbers{{"eventGameActive", true}}
                  : StoredNumbers{{"wasDailyChallengeActive", true}, {"dailyChallengeRunde", 2}};
        Win game(withStored(kind, {.edition = Edition::Klondike}));
        game.reachPanel();
        store().set(keys::firstDailyQuick, "TRUE"); // or the calendar would start a game by itself
        game.screen().pushNext();
        game.wait(1);
        EXPECT_FALSE(game.screen().wonPanel);
        EXPECT_FALSE(game.table().getGewonnen());
        EXPECT_FALSE(game.screen().dailyChallengeActive);
        // Exactly one of the two opens: the events after an event game, the calendar after a daily
        // challenge.
        EXPECT_EQ(game.screen().overlays.eventsOpen(), event);
        EXPECT_EQ(game.screen().overlays.calendarOpen(), !event);
    }
}

TEST(WonPanel, ReplayAfterMenuDealsTheWonGameAgainOnItsOwnTable) {
    for (const auto& [device, landscape] : {std::pair{devices::phone, false}, {devices::tablet, true}}) {
        // A count other than the usual four shows whether the replay keeps the free cells of the
        // won game or falls back on a default.
        for (const int freeCells : {4, 1}) {
            SCOPED_TRACE(format("%s, %d free cells", device.name, freeCells));
            Position nearlyWon = oneMoveFromTheWin();
            nearlyWon.freeCellCount = freeCells;
            ScreenGame game(nearlyWon, {.device = device, .landscape = landscape});
            // Copied before the win, since the table that holds the deal is gone once the menu has
            // been reached.
            const Deal won = game.table().dealtGame().deal;
            game.win();
            game.tap(visibleSize().center());
            ASSERT_TRUE(game.waitUntil([&] { return game.findButton(blueButton) != nullptr; }));
            game.pressPicture(blueButton);
            game.wait(0.5f);
            ASSERT_FALSE(GameEngine::sharedInstance()) << "the FreeCell edition takes its table down";

            game.chooseFromMenu(game.menu().replayButton);
            game.settle();
            EXPECT_TRUE(game.board() == Board::dealt(won, freeCells));
        }
    }
}

/// The Klondike edition's winnable deal, played by its solution to the won panel.
void solveWinnableDeal(ScreenGame& game) {
    // In the Klondike edition this menu button deals the winnable game, as the assertion confirms.
    // The star then has the solution played move by move, which is why the wait for the panel may
    // last 120 seconds.
    game.chooseFromMenu(game.menu().statisticsButton);
    game.settle();
    ASSERT_TRUE(game.screen().winnableGameActive);
    game.pressPicture("starButton.webp");
    ASSERT_TRUE(game.waitUntil([&] { return game.findButton(blueButton) != nullptr; }, 120));
}

TEST(WonPanel, AfterASolutionsWinTheBestRowShowsOnlyWhatThePlayerHasStored) {
    const auto bestRow = [](ScreenGame& game) {
        // The best row is the panel's lowest.
        std::map<float, std::string> row;
        // Takes the grid's own labels that lie below -30 in its coordinates. The map sorts them by
        // x, so the texts come out from left to right; two labels at the same x would leave a
        // single entry.
        for (const Label* label : game.shown<Label>())
            if (dynamic_cast<const ResultsGrid*>(label->parent()) && label->position().y < -30)
                row[label->position().x] = label->text();
        std::vector<std::string> texts;
        for (const auto& [x, text] : row)
            texts.push_back(text);
        return texts;
    };
    {
        // The solution's win sets no record, so each of the three cells shows a dash and not the
        // result just reached.
        SCOPED_TRACE("a fresh install");
        ScreenGame game({.edition = Edition::Klondike});
        solveWinnableDeal(game);
        EXPECT_EQ(bestRow(game), (std::vector<std::string>{"\u2013", "\u2013", "\u2013"}));
    }
    {
        // The time shown is the lesser of the two stored ones, 60 seconds against 95, and reads
        // 1:00.
        SCOPED_TRACE("with records of the player's");
        ScreenGame game(withStored(
            {{"MovesHighscore", 70}, {"OneCardTime", 95}, {"TwoCardTime", 60}, {"AllScore", 12005}},
            {.edition = Edition::Klondike}));
        solveWinnableDeal(game);
        EXPECT_EQ(bestRow(game), (std::vector<std::string>{"70", "1:00", "12,005"}));
    }
}

TEST(Rating, OpensTheStorePage) {
    TestGame game;
    TestApp::screen().openRating();
    game.wait(2);
    game.pressText(localized("RateStar"));
    // The address is read from the store here as well, so the test holds whatever page is stored
    // there.
    EXPECT_TRUE(game.activity().received(format("openURL(%s)", store().get(keys::Link))));
}

TEST(Promotion, OpensAnInstalledAppOrElseItsStorePageButNeverItself) {
    TestApp app;
    MenuController& screen = TestApp::screen();
    // Spider counts as installed through the second of its identifiers, while the request to open
    // it names its packageId.
    app.activity().installedApps = {config::of(Edition::Spider).appIdentifiers[1]};
    // Drops the calls made while the app started, so that only the presses below are compared.
    app.activity().calls.clear();
    screen.pushIconFreeCell();
    screen.pushIconSpider();
    screen.pushIconKlondike();
    screen.pushIconSpiderette();
    screen.wexmoorPromo = false;
    screen.pushIconSpiderette();
    // Five presses make four requests, as the icon of the running edition asks for nothing. The
    // Spiderette icon leads to the puzzle app at first and to Pyramid once the promo flag is off.
    EXPECT_EQ(app.activity().requests(),
              (std::vector{format("openAppOnDevice(%s)", config::of(Edition::Spider).packageId),
                           format("openMarketURL(%s)", config::of(Edition::Klondike).packageId),
                           format("openMarketURL(%s)", config::puzzlePackageId),
                           format("openMarketURL(%s)", config::of(Edition::Pyramid).packageId)}));
}

} // namespace
} // namespace tablebright::test
