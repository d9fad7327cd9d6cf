/*
 * Plays the daily challenge through its screens: open the calendar from the play menu, pick a day,
 * win its game and return to see the crown, the progress bar and the trophies. Progress lives in
 * the store as records of solved days, while the bridge holds the day being played, so the tests
 * check both next to what is on screen. Further tests move the clock, damage the records, turn the
 * device, or close and kill the app around a win. The helpers in the middle replay a known winning
 * line from wherever the table stands, which lets a resumed game be finished. Unless a test sets
 * another time, today is 10 March 2026.
 */
#include "harness/ChallengePlayer.h"

#include <random>

namespace tablebright::test {
namespace {

// A win on today's challenge earns the big crown, a win on a past day the small one.
constexpr const char* bigCrown = "BigChallengeCrown.webp";
constexpr const char* smallCrown = "ChallengeCrown.webp";
constexpr const char* medal = "medalComplete.webp";

// Finds the calendar's cells by their day number and its arrows by name, so these helpers need the
// calendar to be open and on the right month.
class Player : public ChallengePlayer {
public:
    /// Has seen the calendar before, so it does not start a game by itself.
    explicit Player(AppSetup setup = {}) : ChallengePlayer(std::move(setup)) {
        store().set(keys::firstDailyQuick, "TRUE");
    }

    void openCalendar() {
        openPlayMenu();
        pressText(localized("challenge"));
    }
    bool calendarOpen() { return findSprite("ChallengeBG.webp") != nullptr; }
    void pressDay(int day) { press(findNamed(std::to_string(day))); }
    void monthBack() { press(findNamed("monthBack")); }
    void monthForward() { press(findNamed("monthForward")); }
    void playDay(int day) {
        pressDay(day);
        pressPlay();
    }
    bool frameIsOn(int day) {
        const Sprite* frame = findSprite("SelectedChallengeFrame.webp");
        // The positions are relative to their parents, so the comparison holds as long as the
        // frame and the cells are placed in the same coordinates.
        return frame && frame->position() == findNamed(std::to_string(day))->position();
    }
    // `at` throws when no progress bar is on screen, so a closed calendar cannot pass for an empty
    // bar.
    float barFill() { return shown<ProgressBar>().at(0)->percentage(); }
};

TEST(DailyChallenge, TheFirstOpeningDealsTodayAndItsWinIsCrowned) {
    Player player({.preset = [] { store().set(keys::SettingAutoComplete, true); }});
    // Undoes what the `Player` constructor has stored, so this counts as the first opening, which
    // skips the calendar and deals today's game at once.
    store().set(keys::firstDailyQuick, "");
    player.openCalendar();
    EXPECT_FALSE(player.calendarOpen());
    EXPECT_FALSE(player.screen().playMenuOpen());
    EXPECT_TRUE(player.screen().barShown());
    // The round is 2 for today's challenge and 1 for a past day's.
    EXPECT_EQ(store().get(keys::dailyChallengeRunde), 2);
    EXPECT_EQ(bridge().getSelectedDateString(), "3/10/2026");

    player.settle();
    player.play(winningLine("daily-5"));
    // The line needs no moves to the very end: with auto-complete on, the table brings the
    // remaining cards home by itself, which takes some time.
    ASSERT_TRUE(player.waitUntil([&] { return player.table().getGewonnen(); }));
    player.leaveWonPanel();
    ASSERT_TRUE(player.calendarOpen());
    EXPECT_TRUE(player.findLabel(localized("complete")));
    EXPECT_TRUE(player.frameIsOn(10));
    EXPECT_EQ(player.timesPlayed("Krone.mp3"), 1);
    EXPECT_TRUE(bridge().isSelectedDateNil());

    // The checks follow one animation. After 5.5 seconds the crown is in flight and the bar still
    // empty, 0.75 seconds later it is over the bar, and after another 1.5 seconds it is gone and
    // the bar has grown.
    player.wait(5.5f);
    EXPECT_EQ(player.countVisibleSprites(bigCrown), 2) << "one stays on its day, one flies";
    EXPECT_EQ(player.barFill(), 0);
    player.wait(0.75f);
    const Vec2 landing = player.findSprite(bigCrown)->worldBoundingBox().center();
    EXPECT_TRUE(player.findSprite("BalkenGlow.webp")->worldBoundingBox().contains(landing));
    player.wait(1.5f);
    EXPECT_EQ(player.countVisibleSprites(bigCrown), 1);
    // One solved day out of March's 31 fills the bar by about 3.2 percent.
    EXPECT_FLOAT_EQ(player.barFill(), 100.0f / 31);
    EXPECT_TRUE(player.frameIsOn(9)) << "the next day to solve";
    EXPECT_TRUE(player.findLabel("March 9"));
    EXPECT_TRUE(player.findLabel(localized("play")));
}

TEST(DailyChallenge, APastDayKeepsItsPlaceAndEarnsTheSmallCrownOnce) {
    Player player({.edition = Edition::Klondike});
    player.openCalendar();
    player.monthBack();
    player.playDay(17);
    EXPECT_EQ(store().get(keys::dailyChallengeRunde), 1);

    // Opening the calendar in the middle of the game has to show the day being played and offer to
    // deal it again; closing it leaves the game as it was.
    player.openCalendar();
    EXPECT_TRUE(player.findLabel("February 17"));
    EXPECT_TRUE(player.findLabel(localized("redeal")));
    player.pressText(localized("close"));

    player.winAndReturn();
    player.wait(4.3f);
    EXPECT_TRUE(player.findLabel("February"));
    EXPECT_EQ(player.countVisibleSprites(smallCrown), 1);
    EXPECT_EQ(player.countVisibleSprites(bigCrown), 0);

    player.playDay(17);
    // Forgets the sounds of the first win, so that the count below belongs to the second one
    // alone.
    player.sounds().clear();
    player.winAndReturn();
    ASSERT_TRUE(player.calendarOpen());
    EXPECT_EQ(player.timesPlayed("Krone.mp3"), 0);
    EXPECT_EQ(bridge().getChallengesCompleteCount(), 1);
    EXPECT_TRUE(bridge().isSelectedDateNil());
}

TEST(DailyChallenge, AWinResumedAfterItsCountKeepsItsDaysCrownOrIsCrownedAsItWouldHaveBeen) {
    // As the store holds it now, and as a store from before the day was crowned with its win held it.
    for (const bool crownedWithTheWin : {true, false}) {
        SCOPED_TRACE(crownedWithTheWin ? "crowned with the win" : "counted without its crown");
        Player player({.preset = [] { store().set(keys::SettingAutoComplete, true); }});
        store().set(keys::firstDailyQuick, "");
        player.openCalendar();
        player.settle();
        auto line = winningLine("daily-5");
        player.play(line);
        // The day is recorded when the end animation begins, before the game counts as won. A kill
        // during the celebration therefore finds the crown already stored.
        ASSERT_TRUE(player.waitUntil([&] { return player.table().getEndAnimation(); }));
        const Bytes crowned = store().get(keys::challangesComplete);
        ASSERT_EQ(SolvedDays(crowned).count(), 1);

        // Closed during the celebration.
        player.wait(3);
        // The callback changes the store between the two runs. Emptying the solved days leaves a
        // win that was counted but never crowned.
        player.killAndRestart([&] {
            if (!crownedWithTheWin)
                store().set(keys::challangesComplete, {});
        });
        player.settle();
        ASSERT_GT(player.table().getUndoState(), 0) << "the won game resumes";
        // The undo state is the number of moves already on the table, so that many are dropped
        // from the front of the line and the rest continues the game.
        line.erase(line.begin(), line.begin() + player.table().getUndoState());
        player.play(line);
        ASSERT_TRUE(player.waitUntil([&] { return player.table().getGewonnen(); }));
        EXPECT_EQ(store().get(keys::challangesComplete), crowned) << "byte for byte";
        player.leaveWonPanel();
        EXPECT_TRUE(player.calendarOpen());
        EXPECT_EQ(store().get(keys::challangesComplete), crowned) << "and only once";
        // The win was counted before the kill, and finishing the same game again must not count it
        // twice.
        EXPECT_EQ(store().get(keys::AllWins), 1);
    }
}

TEST(DailyChallenge, AWinWithoutAPlayedDayReturnsToToday) {
    Player player;
    player.openCalendar();
    player.playDay(4);
    // Forgets the played day in the middle of its game, so the calendar has no day to crown when
    // the win returns to it.
    bridge().setSelectedDateNil();
    player.winAndReturn();
    ASSERT_TRUE(player.findLabel("March 10"));
    player.pressPlay();
    EXPECT_EQ(bridge().getSelectedDateString(), "3/10/2026");
}

TEST(DailyChallenge, TheTenthTwentiethAndLastDayEachBringATrophy) {
    // The last day depends on the month: February 2028 has 29 days, so the third trophy comes with
    // day 29.
    const struct { int day, trophies; } cases[] = {{10, 1}, {20, 2}, {29, 3}};
    for (const auto& [day, trophies] : cases) {
        SCOPED_TRACE(day);
        // The clock stands on the month's last day, so every day of it is open. Days 10 and 20 are
        // then past days and 29 is today, which tries both kinds of win.
        Player player({.time = {2028, 2, 29}});
        // Solves the days before the one played. For day 10 that is 1 to 9, so the win makes it
        // ten.
        solveDays({2028, 2, 1}, day - 1);
        player.openCalendar();
        EXPECT_EQ(player.countVisibleSprites(medal), trophies - 1);
        player.playDay(day);
        player.winAndReturn();
        EXPECT_TRUE(player.findLabel(format("x%d", trophies - 1)));
        // The new trophy is counted after the crown's animation, so the old number is checked
        // first and the new one once it has ended.
        player.wait(8.6f);
        EXPECT_TRUE(player.findLabel(format("x%d", trophies)));
        EXPECT_EQ(player.countVisibleSprites(medal), trophies);
        EXPECT_EQ(player.timesPlayed("Trophy.mp3"), 1);
    }
}

TEST(DailyChallenge, MonthsBrowseFromTheStartToToday) {
    Player player({.time = {2028, 1, 15}});
    // The game was first started on 15 January and is now opened in March, so there are months to
    // browse on both sides of that start.
    player.setClock({2028, 3, 5});
    player.openCalendar();
    player.pressDay(6);
    player.monthForward();
    EXPECT_TRUE(player.frameIsOn(5)) << "nothing after today can be reached";

    // December comes twice because the calendar ends there: one month before the first start can
    // still be reached, and a further step back stays on it.
    for (const auto& [month, length] : {std::pair{"February", " / 29"},
                                        {"January", " / 31"},
                                        {"December", " / 31"},
                                        {"December", " / 31"}}) {
        player.monthBack();
        EXPECT_TRUE(player.findLabel(month) && player.findLabel(length)) << month;
        EXPECT_FALSE(player.findSprite("SelectedChallengeFrame.webp"));
    }
    // The selection survives turning the page. The 31st is picked in December, the page moves on
    // to January, and the play button still deals December's day.
    player.pressDay(31);
    player.monthForward();
    player.pressPlay();
    EXPECT_EQ(bridge().getSelectedDateString(), "12/31/2027");
}

TEST(DailyChallenge, AClockSetBackBeforeTheFirstDayLeavesItsMonthOpenUpToToday) {
    Player player({.time = {2028, 1, 15}});
    player.openCalendar();
    player.pressText(localized("close"));
    // The clock now stands before any day the calendar would offer, which has to open November up
    // to the 20th instead of leaving nothing to play.
    player.setClock({2027, 11, 20});
    player.openCalendar();
    ASSERT_TRUE(player.findLabel("November"));
    for (int day = 1; day <= 30; ++day) {
        const auto* cell = dynamic_cast<const MenuItem*>(player.findNamed(std::to_string(day)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->isEnabled(), day <= 20) << day;
        // A locked day is dimmed to 63 as well as disabled, so the player can see that it does not
        // react.
        EXPECT_EQ(cell->opacity(), day <= 20 ? 255 : 63) << day;
    }
    EXPECT_TRUE(player.frameIsOn(20));

    player.pressDay(25);
    EXPECT_TRUE(player.frameIsOn(20)) << "nothing after today can be picked";
    player.playDay(5);
    EXPECT_EQ(bridge().getSelectedDateString(), "11/5/2027");
}

TEST(DailyChallenge, MidnightMakesTheOpenCalendarsTodayAPastDay) {
    // Summer time begins in this night.
    Player player({.time = {2026, 3, 28, 23, 59, 0}, .timeZone = "CET-1CEST,M3.5.0,M10.5.0/3"});
    player.openCalendar();
    player.advanceClock(4 * 3600);
    // The open calendar keeps the 28th selected. Whether that is today's or a past day's round is
    // decided when the game is dealt, so it is now 1.
    player.pressPlay();
    EXPECT_EQ(bridge().getSelectedDateString(), "3/28/2026");
    EXPECT_EQ(store().get(keys::dailyChallengeRunde), 1);

    player.openCalendar();
    EXPECT_TRUE(player.findLabel(localized("redeal")));
    player.playDay(29);
    EXPECT_EQ(bridge().getSelectedDateString(), "3/29/2026");
    EXPECT_EQ(store().get(keys::dailyChallengeRunde), 2);
}

TEST(DailyChallenge, OnlyRecordsOfRealDaysCountAsSolved) {
    Player player;
    // Random bytes between the solved days, as a damaged store may hold them.
    std::mt19937 random(7);
    const auto garbage = [&](std::size_t size) {
        Bytes bytes(size);
        std::ranges::generate(bytes, [&] { return static_cast<std::byte>(random()); });
        return bytes;
    };
    store().set(keys::challangesComplete, garbage(300 * DateRecord::size));
    solveDays({2026, 3, 2}, 3);
    Bytes stored = store().get(keys::challangesComplete);
    // The 20 bytes beyond the 40 records mean that the data need not end on a record's border, and
    // the reader has to cope with a piece left over.
    const Bytes tail = garbage(40 * DateRecord::size + 20);
    stored.insert(stored.end(), tail.begin(), tail.end());
    store().set(keys::challangesComplete, stored);

    player.openCalendar();
    ASSERT_TRUE(player.calendarOpen());
    // The three solved days, 2 to 4 March, have to come out as the label, as the crowns and as the
    // bridge's count; any random record taken for a day would raise one of them.
    EXPECT_TRUE(player.findLabel(" 3 ")) << "beside its label";
    EXPECT_EQ(player.countVisibleSprites(smallCrown), 3);
    EXPECT_EQ(bridge().getChallengesCompleteCount(), 3);
}

TEST(DailyChallenge, EveryWayOutLeadsBackToTheTable) {
    Player player({.device = devices::tablet});
    // The close button, a tap beside the page and the back key. The tablet is used because its
    // page leaves a margin at the left edge to tap on.
    const std::function<void()> exits[] = {[&] { player.pressText(localized("close")); },
                                           [&] {
                                               player.tap({5, 250});
                                           },
                                           [&] { player.pressBack(); }};
    for (const auto& exit : exits) {
        player.openCalendar();
        player.pressText("March 10");
        ASSERT_TRUE(player.calendarOpen()) << "a tap on the page itself does nothing";
        exit();
        EXPECT_FALSE(player.calendarOpen());
        // The calendar was opened from the play menu, and leaving must close that too instead of
        // returning to it.
        EXPECT_FALSE(player.findSprite("playBG.webp"));
        EXPECT_TRUE(player.screen().barShown());
        EXPECT_EQ(player.screen().layerState, LayerState::None);
    }
}

TEST(DailyChallenge, TheReminderAsksForPermissionAndTheTrophyOpensItsBoard) {
    Player player;
    player.activity().answers["areNotiAllowed"] = false;
    player.openCalendar();
    player.pressPicture("donotAgainDisabled.webp");
    // The reminder is stored as on even though Android does not allow notifications yet; the
    // dialog then asks for the permission.
    EXPECT_TRUE(store().get(keys::dailyReminderEnabled));
    EXPECT_EQ(player.openDialog(), DialogTag::NotificationPermission);
    player.pressPicture("donotAgainEnabled.webp");
    EXPECT_FALSE(store().get(keys::dailyReminderEnabled));

    player.pressPicture("Trophy.webp");
    EXPECT_TRUE(player.activity().received("showLeaderboardWithID(freecell.trophies)"));
}

TEST(DailyChallenge, APermissionRefusedInTheSettingsSwitchesTheReminderOff) {
    // The reminder starts switched on while notifications are off in the settings, so pressing
    // that row asks for a permission the activity does not have.
    Player player({.preset = [] {
        store().set(keys::dailyReminderEnabled, true);
        store().set(keys::SettingLocalNoti, false);
    }});
    player.activity().answers["areNotiAllowed"] = false;
    player.openCalendar();
    ASSERT_TRUE(player.findButton("donotAgainEnabled.webp"));
    player.goBack();
    player.openSettings();
    player.pressRow("localNot");
    // Button 0 refuses, and that has to reach the calendar's own switch as well.
    player.answerDialog(0);
    player.closeSettings();
    player.openCalendar();
    EXPECT_TRUE(player.findButton("donotAgainDisabled.webp"));
}

TEST(DailyChallenge, ThePageFitsATabletInLandscape) {
    Player player({.device = devices::tablet, .landscape = true});
    player.openCalendar();
    // The header must end below the upper edge of the screen and the button begin above the lower
    // one, since landscape leaves the page the least height.
    EXPECT_LT(player.findSprite("HeaderBackgroundChall.webp")->worldBoundingBox().maxY(),
              visibleSize().height);
    EXPECT_GT(player.findButton("ButtonBackgroundRedSmall.webp")->worldBoundingBox().minY(), 0);
}

TEST(DailyChallenge, ThePageAndItsBackingMoveAwayFromACutoutTogether) {
    Player player({.device = devices::longPhone});
    store().set(keys::SettingBar, false);
    player.openCalendar();
    player.turnDevice();
    natives::handleScreenCutouts(2);
    player.step();
    // Leaving the month and coming back fills the page again, which must not lose the shift.
    player.monthBack();
    player.monthForward();
    // A cutout on side 2 moves the layout by 20, so the page and the picture behind it are both
    // centred 20 to the right of the middle.
    for (const char* picture : {"HeaderBackgroundChallQuer.webp", "playBG.webp"})
        EXPECT_NEAR(player.findSprite(picture)->worldBoundingBox().center().x, visibleSize().width / 2 + 20,
                    0.1);
}

/// The phone upright and the tablet in landscape; the cards go home by themselves once none is blocked.
std::vector<AppSetup> twoDevices() {
    std::vector<AppSetup> setups{{.device = devices::phone}, {.device = devices::tablet, .landscape = true}};
    for (AppSetup& setup : setups)
        setup.preset = [] { store().set(keys::SettingAutoComplete, true); };
    return setups;
}

std::string nameOf(const AppSetup& setup) {
    return std::string(setup.device.name) + (setup.landscape ? " in landscape" : " upright");
}

std::string newGameCaption(Player& player) {
    const auto* caption = dynamic_cast<Label*>(player.findNamed("testName"));
    // A missing node and one that is no label both give an empty text, because the cast yields
    // null for either.
    return caption ? caption->text() : "";
}

/// Plays today's winning line on from the move the table has reached, `moves` moves of it or to its win.
void playOnToday(Player& player, std::optional<int> moves = {}) {
    auto line = winningLine("daily-5");
    // The number of moves on the table serves as the position in the line, which holds only if
    // every move so far came from this same line.
    line.erase(line.begin(), line.begin() + player.table().getUndoState());
    // The remaining line must have at least `moves` entries, because `resize` would fill a shorter
    // one up with empty moves.
    if (moves)
        line.resize(static_cast<std::size_t>(*moves));
    player.play(line);
    if (!moves) {
        // An `ASSERT` in a helper leaves just the helper, so after a failure here the calling test
        // still runs on.
        ASSERT_TRUE(player.waitUntil([&] { return player.table().getGewonnen(); }));
    }
}

/// Deals today's challenge from the calendar and plays it as `playOnToday` does.
void playToday(Player& player, std::optional<int> moves = {}) {
    player.openCalendar();
    player.playDay(10);
    player.settle();
    ASSERT_EQ(store().get(keys::dailyChallengeRunde), rounds::today);
    playOnToday(player, moves);
}

void expectTheDailyLook(Player& player) {
    player.wait(1);
    // A daily game shows its own button in place of the style button, and its date in place of the
    // new game's number.
    EXPECT_TRUE(player.findButton("dailyButton.webp"));
    EXPECT_FALSE(player.findButton("styleButton.webp"));
    EXPECT_EQ(newGameCaption(player), "3/10/2026");
}

/// Wins the game on from where it stands, and answers whether its panel offers the way back to the calendar.
bool winLeadsToTheCalendar(Player& player) {
    player.tap(visibleSize().center());
    EXPECT_TRUE(player.waitUntil([&] { return player.findButton("ButtonBackgroundBlueSmall.webp"); }));
    player.wait(0.5f);
    const bool toCalendar = player.findLabel(localized("DailyWonButton")) != nullptr;
    const MenuItem* newGame = player.findButton("ButtonBackgroundGreenSmall.webp");
    // The button can exist while it lies outside the screen, so it counts as offered only if it
    // overlaps the visible area.
    const bool newGameOffered = newGame && Rect{{}, visibleSize()}.intersects(newGame->worldBoundingBox());
    EXPECT_NE(newGameOffered, toCalendar) << "either the next game or the way back to the calendar";
    // The blue button is there in both cases; where it leads is what differs, and that has to
    // agree with its label.
    player.pressPicture("ButtonBackgroundBlueSmall.webp");
    player.wait(1);
    EXPECT_EQ(player.calendarOpen(), toCalendar);
    return toCalendar;
}

TEST(DailyChallenge, AfterItsWinTheNextStartShowsTheOrdinaryGameItDeals) {
    // In each way the won challenge has already been handed over to the next game when the app
    // ends, though the player has not left the win yet.
    const std::pair<const char*, std::function<void(Player&)>> ways[] = {
        {"closed at its won panel",
         [](Player& player) {
             ASSERT_TRUE(player.waitUntil([&] { return player.screen().wonPanelOpen; }, 6));
             player.restart();
         }},
        {"killed at its won panel",
         [](Player& player) {
             ASSERT_TRUE(player.waitUntil([&] { return player.screen().wonPanelOpen; }, 6));
             player.killAndRestart();
         }},
        {"killed as its win is announced, after the hand-over",
         [](Player& player) {
             player.wait(1);
             ASSERT_TRUE(player.screen().winBurst);
             player.killAndRestart();
         }},
    };
    for (const AppSetup& device : twoDevices()) {
        for (const auto& [way, restart] : ways) {
            SCOPED_TRACE(nameOf(device) + ", " + way);
            Player player(device);
            playToday(player);
            player.tap(visibleSize().center());
            restart(player);
            player.settle();

            player.wait(1);
            EXPECT_TRUE(player.findButton("styleButton.webp"));
            EXPECT_FALSE(player.findButton("dailyButton.webp"));
            // The challenge was the first game, so the ordinary one that follows is number 2.
            EXPECT_EQ(newGameCaption(player), localized("new game #2"));
            EXPECT_FALSE(player.findLabel("3/10/2026"));

            // Its won panel leads to the next game, not to the calendar.
            player.resumeAt(oneMoveFromTheWin());
            player.win();
            EXPECT_FALSE(winLeadsToTheCalendar(player));
            // The ordinary win adds no solved day, so the challenge's own win remains the single
            // one.
            EXPECT_EQ(bridge().getChallengesCompleteCount(), 1);
        }
    }
}

TEST(DailyChallenge, AnUnfinishedChallengeResumesAsTheDaysChallengeAfterARestart) {
    const std::pair<const char*, std::function<void(Player&)>> ways[] = {
        {"closed", [](Player& player) { player.restart(); }},
        {"killed", [](Player& player) { player.killAndRestart(); }},
    };
    for (const AppSetup& device : twoDevices()) {
        for (const auto& [way, restart] : ways) {
            SCOPED_TRACE(nameOf(device) + ", " + way);
            Player player(device);
            playToday(player, 6);
            restart(player);
            player.settle();
            // Neither closing nor killing may lose a move: all six are back, and `playOnToday`
            // continues with the seventh.
            ASSERT_EQ(player.table().getUndoState(), 6);
            expectTheDailyLook(player);
            playOnToday(player);
            EXPECT_TRUE(winLeadsToTheCalendar(player));
            EXPECT_EQ(bridge().getChallengesCompleteCount(), 1);
        }
    }
}

TEST(DailyChallenge, AWinKilledDuringItsCelebrationResumesAsTheDaysChallenge) {
    for (const AppSetup& device : twoDevices()) {
        SCOPED_TRACE(nameOf(device));
        Player player(device);
        playToday(player);
        // Two seconds without a tap leave the celebration running, so unlike the ways above the
        // game has not been handed over when the app is killed.
        player.wait(2);
        player.killAndRestart();
        player.settle();
        expectTheDailyLook(player);
        // The resumed table stands before its win, so the rest of the line is played again. The
        // win then leads to the calendar but is still counted once.
        playOnToday(player);
        EXPECT_TRUE(winLeadsToTheCalendar(player));
        EXPECT_EQ(store().get(keys::AllWins), 1);
    }
}

} // namespace
} // namespace tablebright::test
