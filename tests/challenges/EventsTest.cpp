/*
 * Plays the nine-level events through the real screens, from the play menu's tile to the postcard,
 * the deals and the hall of fame. EventPlayer adds the routes into those views to ChallengePlayer,
 * while progress and medals live in the store, where tests plant them beforehand or check them
 * afterwards. Wins move the level on, and the tests stop the app, change the date or turn the
 * device at awkward moments to show that a win is counted once and for the right event. Waits
 * matter throughout, since views and tiles change over time.
 */
#include "challenges/events/Medals.h"
#include "deals/FixedDeals.h"
#include "harness/ChallengePlayer.h"
#include "screen/menu/PlayMenu.h"

namespace tablebright::test {
namespace {

constexpr const char* hallButton = "ButtonBackgroundGreenChal.webp";

/// Event 6 runs from 1 to 10 April.
class EventPlayer : public ChallengePlayer {
public:
    explicit EventPlayer(LocalTime time = {2026, 4, 2}, Edition edition = Edition::Klondike)
        : ChallengePlayer({.edition = edition, .time = time}) {}

    void openEvents() {
        openPlayMenu();
        press(screen().playMenu.eventTile.eventButton);
    }
    // This holds in the hall of fame as well as in the event view, so tests tell the two apart by
    // their description pictures.
    bool eventsOpen() { return findButton(hallButton) != nullptr; }

    // Picks shown sprites by the start of their picture name, so "medal_6" matches a medal of
    // event 6 whatever its variant. The pointers are not owned; collect them again once the scene
    // has changed.
    std::vector<Sprite*> sprites(std::string_view prefix) {
        std::vector<Sprite*> found = shown<Sprite>();
        std::erase_if(found,
                      [prefix](const Sprite* sprite) { return !sprite->picture().starts_with(prefix); });
        return found;
    }

    /// The medals are of 2001, 2002 and so on.
    void openHallWith(int medals) {
        std::string record;
        // An entry is a two-digit event and a four-digit year counted from 1900, so two medals
        // give "060101-060102-". The record is stored before the views open.
        for (int index = 0; index < medals; ++index)
            record += format("06%04d-", 101 + index);
        store().set(keys::eventsGewonnen, record);
        openEvents();
        pressPicture(hallButton);
    }
};

TEST(Events, NineWinsUncoverThePostcardAndEnterTheHallOfFame) {
    EventPlayer player;
    player.openEvents();
    for (int won = 0; won < 9; ++won) {
        ASSERT_TRUE(player.findLabel(format("%d / 9", won)));
        // On return from a win the tile just won is still there and leaves during the wait. After
        // the second win 8 tiles show at first and 7 afterwards; before the first win nothing is
        // due to leave, hence the max.
        EXPECT_EQ(std::ssize(player.sprites("eventNotFinished_")), 9 - std::max(won - 1, 0));
        player.wait(2.6f);
        const auto tiles = player.sprites("eventNotFinished_");
        ASSERT_EQ(std::ssize(tiles), 9 - won) << "the tile just won has flown off";
        EXPECT_EQ(player.findSprite("event_marker.webp")->position(), tiles.front()->position());
        player.pressPlay();
        ASSERT_FALSE(player.eventsOpen());
        player.winAndReturn();
        while (player.openDialog())
            player.answerDialog(0);
    }

    // The variant follows from event and year: (6 + 126) % 3 + 1 is 1.
    constexpr const char* medal = "medal_6_1.webp";
    EXPECT_TRUE(player.shows("complete"));
    EXPECT_FALSE(player.findButton(medal)) << "it takes no taps while it is presented";
    player.wait(5.1f);
    player.pressPicture(medal);
    EXPECT_EQ(player.activity().count("showLeaderboardWithID"), 1);

    player.pressPicture(hallButton);
    player.press(player.findSprite(medal));
    EXPECT_TRUE(player.findLabel("2026"));
    player.wait(4.1f);
    EXPECT_FALSE(player.findLabel("2026"));
    // The play button now leads back instead of dealing: first from the hall to the event view,
    // then, with the nine levels won, out of the events.
    player.pressPlay();
    EXPECT_TRUE(player.shows("eventName_upcoming_6"));
    player.pressPlay();
    EXPECT_FALSE(player.eventsOpen());
}

TEST(Events, ThePyramidEditionPlaysThemToo) {
    EventPlayer player({2026, 4, 2}, Edition::Pyramid);
    player.openEvents();
    player.pressPlay();
    player.winAndReturn();
    EXPECT_TRUE(player.findLabel("1 / 9"));
    player.pressPlay();
    player.settle();
    EXPECT_EQ(player.board().height(column(1)), 7);
    EXPECT_TRUE(store().get(keys::eventGameActive));
}

TEST(Events, AnEventGameAfterAnUnfinishedPastDayPlaysItsOwnDealAndCrownsNoDay) {
    for (const Edition edition : {Edition::Klondike, Edition::Pyramid}) {
        SCOPED_TRACE(static_cast<int>(edition));
        EventPlayer player({2026, 4, 2}, edition);
        store().set(keys::firstDailyQuick, "TRUE");
        store().set(keys::SettingAutoComplete, true);
        player.openPlayMenu();
        player.pressText(localized("challenge"));
        player.press(player.findNamed("1"));
        player.pressPlay();
        player.settle();
        // Day 91 is 1 April in a common year. Seeing its deal first proves that a past day really
        // was selected and left unfinished before the event game starts.
        ASSERT_EQ(player.board(), Board::dealt(dailyDeal(91), 4)) << "the first of April";

        player.openEvents();
        player.pressPlay();
        player.settle();
        // Were the past day still selected, winning the event game could crown 1 April. The
        // completed count at the end checks the same rule from the other side.
        EXPECT_TRUE(bridge().isSelectedDateNil());
        ASSERT_EQ(player.board(), Board::dealt(dailyDeal(1), 4)) << "the deal of an event game";
        player.play(winningLine("daily-1"));
        ASSERT_TRUE(player.waitUntil([&] { return player.table().getGewonnen(); }));
        player.leaveWonPanel();
        EXPECT_TRUE(player.waitUntil([&] { return player.findLabel("1 / 9") != nullptr; }));
        EXPECT_EQ(bridge().getChallengesCompleteCount(), 0);
    }
}

TEST(Events, AnEventGameKilledAsItsWinIsAnnouncedKeepsItsLevelAndLendsItToNoOtherDeal) {
    for (const Edition edition : {Edition::Klondike, Edition::Pyramid}) {
        SCOPED_TRACE(static_cast<int>(edition));
        EventPlayer player({2026, 4, 2}, edition);
        player.openEvents();
        player.pressPlay();
        player.settle();
        player.resumeAt(oneMoveFromTheWin());
        player.win();
        // The tap moves the celebration on to the announcement, and the kill falls within it. By
        // then the level is already counted and the event game no longer active, so the ordinary
        // game won after the restart must leave both counters at 1.
        player.tap(visibleSize().center());
        player.wait(1.5f);
        ASSERT_TRUE(player.screen().winBurst) << "the win is being announced";
        player.killAndRestart();
        EXPECT_EQ(store().get(keys::currentCompletedEventLevel), 1) << "counted with the win";
        EXPECT_FALSE(store().get(keys::eventGameActive));

        // The Klondike edition rests after a finished game until a deal is asked for.
        if (!GameEngine::sharedInstance())
            player.screen().pushNewGameWithoutChallenge();
        player.resumeAt(oneMoveFromTheWin());
        player.win();
        player.tap(visibleSize().center());
        ASSERT_TRUE(player.waitUntil([&] { return player.screen().wonPanelOpen; }));
        EXPECT_EQ(store().get(keys::currentCompletedEventLevel), 1) << "the event game's level, and no other";
        EXPECT_EQ(store().get(keys::totalCompletedEventLevel), 1);
    }
}

TEST(Events, AnEventGameKilledDuringItsCelebrationIsWonAgainAsTheEventGameItWas) {
    EventPlayer player;
    player.openEvents();
    player.pressPlay();
    player.settle();
    player.resumeAt(oneMoveFromTheWin());
    player.win();
    // No tap here, so the kill comes earlier than in the test above, while the celebration still
    // runs. The win is booked but the game is not yet left; celebrating it again must lead back to
    // the events without raising the level to 2.
    player.wait(3);
    player.killAndRestart();
    ASSERT_TRUE(player.screen().bookedWin) << "the won game, resumed";

    // It lacked a move to take back, so it resumes won and celebrates again.
    ASSERT_TRUE(player.waitUntil([&] { return player.table().getGewonnen(); }));
    player.tap(visibleSize().center());
    ASSERT_TRUE(player.waitUntil([&] { return player.screen().wonPanelOpen; }));
    EXPECT_TRUE(player.findLabel(localized("next"))) << "the panel leads on to the next level";
    player.leaveWonPanel();
    EXPECT_TRUE(player.waitUntil([&] { return player.eventsOpen(); }));
    EXPECT_EQ(store().get(keys::currentCompletedEventLevel), 1) << "counted once";
}

TEST(Events, AnEventIsAnnouncedBeginsAndEnds) {
    EventPlayer player({2026, 3, 31, 23, 59, 45});
    player.openEvents();
    EXPECT_TRUE(player.shows("descriptionText_Soon"));
    EXPECT_FALSE(player.findSprite("event_marker.webp"));
    EXPECT_TRUE(player.waitUntil([&] { return !player.eventsOpen(); }, 20));

    player.openEvents();
    EXPECT_TRUE(player.shows("descriptionText_6"));
    player.pressBack();

    // Event 6 ends at midnight after 10 April, 1 hour and 10 seconds away. Ten seconds on the
    // label reads 01:00:00, and a second later the hours are dropped.
    player.setClock({2026, 4, 10, 22, 59, 50});
    player.openEvents();
    EXPECT_TRUE(player.waitUntil([&] { return player.findLabel("01:00:00") != nullptr; }, 10));
    EXPECT_TRUE(player.waitUntil([&] { return player.findLabel("59:59") != nullptr; }, 1.1f));

    // Nine stored levels must not outlive the event: once it is over the view closes, and when
    // opened again it shows 0 / 9 and no time left.
    store().set(keys::currentCompletedEventLevel, 9);
    player.setClock({2026, 4, 11});
    player.wait(1.1f);
    EXPECT_FALSE(player.eventsOpen());
    player.screen().pushEvents();
    EXPECT_TRUE(player.shows("descriptionText_0"));
    EXPECT_TRUE(player.findLabel("--:--") && player.findLabel("0 / 9"));
}

TEST(Events, AnEventThatFollowsAnotherAtMidnightStartsFromNothing) {
    EventPlayer player({2027, 2, 13});
    player.wait(1.1f);
    // The level is stored after a wait, and finding 8 / 9 proves that it counts for the event of
    // 13 February. Without that check the later zero could not be put down to the change of event.
    store().set(keys::currentCompletedEventLevel, 8);
    player.openEvents();
    ASSERT_TRUE(player.findLabel("8 / 9"));
    player.setClock({2027, 2, 14});
    player.wait(1.1f);
    player.openEvents();
    EXPECT_TRUE(player.shows("descriptionText_4") && player.findLabel("0 / 9"));
    EXPECT_EQ(store().get(keys::currentCompletedEventLevel), 0);
}

TEST(Events, TheHallOfFameIsLeftTheWayItWasEntered) {
    EventPlayer player;
    player.openHallWith(0);
    EXPECT_TRUE(player.findSprite("medal_0.webp"));
    player.tap({3, 200});
    EXPECT_TRUE(player.shows("descriptionText_HallOfFame")) << "the veil does nothing here";
    player.pressBack();
    EXPECT_TRUE(player.shows("descriptionText_6"));
    player.tap({3, 200});
    EXPECT_FALSE(player.eventsOpen());

    // Entered from the settings, the hall has no event view to go back to, so the play button
    // closes it outright. That press must not start an event game either.
    player.wait(0.5f);
    player.openSettings();
    player.pressInList(player.label(localized("eventName_upcoming_HallOfFame")));
    EXPECT_TRUE(player.shows("descriptionText_HallOfFame"));
    player.pressPlay();
    EXPECT_FALSE(player.eventsOpen());
    EXPECT_FALSE(store().get(keys::eventGameActive));
}

// Back normally leads from the hall to the event view. After a new deal has arrived underneath, a
// single press has to close the events altogether, and it must not reach the app and close that.
TEST(Events, TheBackKeyClosesThemAfterADealHasArrivedUnderTheHallOfFame) {
    EventPlayer player;
    player.openHallWith(1);
    player.application().pushAlertView(1, DialogTag::NewDealAfterSettings);
    ASSERT_TRUE(player.eventsOpen());
    player.pressBack();
    EXPECT_FALSE(player.eventsOpen());
    EXPECT_EQ(player.activity().count("closeApp"), 0);
}

TEST(Events, TheBackKeyClosesTheHallOfFameOpenedAsTheSettingsTurnAwayFromTheirAboutPage) {
    EventPlayer player;
    player.openSettings();
    player.pressRow("About");
    player.press(player.label(localized("eventName_upcoming_HallOfFame")));
    ASSERT_TRUE(player.eventsOpen());
    player.turnDevice();
    player.wait(1);
    ASSERT_FALSE(player.settingsOpen());
    player.pressBack();
    EXPECT_FALSE(player.eventsOpen());
    EXPECT_EQ(player.activity().count("closeApp"), 0);
}

TEST(Events, MoreThanTwelveMedalsScrollToTheLastOne) {
    EventPlayer player;
    for (const int medals : {12, 13, 100}) {
        SCOPED_TRACE(medals);
        player.openHallWith(medals);
        const Sprite* first = player.sprites("medal_6").front();
        const Vec2 start = first->worldBoundingBox().center();
        // Longer lists get more flings, 2 for 13 medals and 11 for 100, so that the last medal
        // comes within reach.
        for (int fling = 0; fling <= medals / 10; ++fling) {
            player.drag(start - Vec2{0, 120}, start + Vec2{0, 20}, 4);
            player.wait(2);
        }
        const auto labels = player.shown<Label>();
        EXPECT_TRUE(std::ranges::none_of(labels, [](const Label* label) {
            return label->text().starts_with("20");
        })) << "a drag is no tap";
        // Twelve medals fit and must stay put; from thirteen on the first one has to move up. The
        // margin of 1 absorbs small differences in position.
        EXPECT_EQ(first->worldBoundingBox().center().y > start.y + 1, medals > 12);
        player.press(player.sprites("medal_6").back());
        EXPECT_TRUE(player.findLabel(std::to_string(2000 + medals)));
        player.pressPlay();
        player.pressText(localized("close"));
    }
}

TEST(Events, TheReminderCaptionKeepsItsRoomThroughTheHallOfFame) {
    float runningWidth = 0;
    // The pass with 0 levels must come first, as it measures the width that the finished event's
    // caption is compared with. Within a pass the same label is measured before and after the
    // hall, so a caption shrunk on the way back would show.
    for (const int levels : {0, 9}) {
        SCOPED_TRACE(levels);
        EventPlayer player;
        store().set(keys::currentCompletedEventLevel, levels);
        player.openEvents();
        const Label* caption = player.findLabel(localized("NotiEvents"));
        const Size opened = caption->worldBoundingBox().size;
        player.pressPicture(hallButton);
        player.pressPlay();
        ASSERT_TRUE(player.shows("descriptionText_6"));
        EXPECT_FLOAT_EQ(caption->worldBoundingBox().size.width, opened.width);
        EXPECT_FLOAT_EQ(caption->worldBoundingBox().size.height, opened.height);
        if (levels == 0)
            runningWidth = opened.width;
        else
            EXPECT_GT(opened.width, 2 * runningWidth) << "without the close button it takes that room";
    }
}

TEST(Events, EveryEventHasItsIconPostcardAndMedals) {
    const struct {
        int id;
        LocalTime day;
    } events[]{{1, {2026, 1, 10}},  {2, {2026, 2, 5}},   {4, {2026, 2, 15}},  {5, {2026, 3, 10}},
               {6, {2026, 4, 2}},   {8, {2026, 4, 25}},  {9, {2026, 6, 10}},  {10, {2026, 7, 5}},
               {11, {2026, 8, 5}},  {12, {2026, 9, 10}}, {13, {2026, 11, 3}}, {14, {2026, 11, 20}},
               {15, {2026, 12, 2}}, {16, {2026, 12, 20}}};
    for (const auto& event : events) {
        SCOPED_TRACE(event.id);
        EventPlayer player(event.day);
        std::string record;
        std::set<std::string> medals;
        // Three years in a row leave three different remainders, so they cover the variants: for
        // event 6 the sums 132, 133 and 134 give 1, 2 and 3. Comparing whole sets also rules out a
        // medal of another event.
        for (int year = 126; year < 129; ++year) {
            record += format("%02d%04d-", event.id, year);
            medals.insert(format("medal_%d_%d.webp", event.id, (event.id + year) % 3 + 1));
        }
        store().set(keys::eventsGewonnen, record);

        player.openPlayMenu();
        EXPECT_TRUE(player.findSprite(format("eventIcon_%d.webp", event.id)));
        player.press(player.screen().playMenu.eventTile.eventButton);
        EXPECT_TRUE(player.shows(format("descriptionText_%d", event.id)));
        EXPECT_TRUE(player.findSprite(format("postcard_%d_1.webp", event.id)));

        player.pressPicture(hallButton);
        std::set<std::string> shown;
        for (const Sprite* medal : player.sprites("medal_"))
            shown.insert(medal->picture());
        EXPECT_EQ(shown, medals) << "three years bring the three medals";
    }
}

TEST(Events, DamagedHallOfFameEntriesAreSkipped) {
    // Refused here are letters, the unused ids 3, 0 and 17, the pieces "12" and the empty one
    // between two dashes, and "+10126", which has the right length but starts with a sign. The
    // last entry counts without a closing dash. Below, 101 valid entries are cut to 100, so the
    // list has an upper bound.
    EXPECT_EQ(parseHallOfFame("050125-xx0125-030125-000126-170126-12--+10126-160126"),
              (std::vector<Medal>{{5, 125}, {16, 126}}));
    std::string tooMany;
    for (int index = 0; index < 101; ++index)
        tooMany += "010125-";
    EXPECT_EQ(parseHallOfFame(tooMany).size(), 100u);
}

} // namespace
} // namespace tablebright::test
