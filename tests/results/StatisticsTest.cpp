/*
 * Checks the statistics twice: as figures that readStatistics derives from stored numbers, and as
 * the screen that shows them. The figure tests fill the store through storeAll and compare whole
 * sections as one string, so they need an app but no open screen. The screen tests drive a
 * StatisticsScreen as a player would, with presses, drags and the back key, and look at the labels
 * and boxes that result. Two of them call readStatistics again to learn which titles and captions
 * to look for.
 */
#include "harness/Reading.h"
#include "harness/TestGame.h"
#include "results/StatisticsSections.h"
#include "results/Statistik.h"
#include "results/StatistikScrollView.h"
#include "screen/MenuController.h"

#include <gtest/gtest.h>

#include <climits>

namespace tablebright::test {
namespace {

/// The values of a section, separated by bars.
std::string valuesOf(const StatisticsSection& section) {
    std::string values;
    // A bar goes in front of a value once the text is no longer empty, so 3, 1 and 0 become 3|1|0.
    // A row lost, added or moved changes the string, so one comparison covers the whole section.
    for (const StatisticsRow& row : section.rows)
        values += (values.empty() ? "" : "|") + row.value;
    return values;
}

class StatisticsScreen : public TestGame {
public:
    using TestGame::TestGame;

    void open() {
        screen().pushStatistik();
        wait(0.5f);
    }
    float scrolledTo() const { return StatistikScrollView::sharedInstance()->content().y(); }
    // One upward drag of 100 points and its release. The three seconds let the list come to rest
    // before its offset is read.
    void scrollToTheEnd() {
        touchDown({20, 100});
        touchMove({20, 200});
        touchUp({20, 200});
        wait(3);
    }
};

TEST(StatisticsFigures, FreeCell) {
    TestApp app;
    storeAll({{"AllWins", 3},
              {"playedGames", 2},
              {"AllScore", 7520},
              {"yukonPunkte", 900},
              {"TwoCardTime", 3725},
              {"FourCardTime", 95},
              {"FourCardWins", 1},
              {"playedGamesFour", 3},
              {"playedGamesTwo", -4},
              {"totalTime", 3600},
              {"totalMoves", 302},
              {"longestSiegesserie", 2},
              {"tenWinsHints", 3},
              {"fiveWinsUndo", 1}});
    const auto sections = readStatistics(Edition::FreeCell);
    ASSERT_EQ(sections.size(), 6u);
    // Three wins need at least three games, so the stored 2 is shown as 3 and the rate as 100.0%.
    // The best time is the lesser of 3725 and 95 seconds, 1:35. The 302 moves over the 3 games
    // shown give 100 whole moves; over the stored 2 they would give 151.
    EXPECT_EQ(valuesOf(sections[0]), "100.0%|3|3|7520|900|1:35|60:00|302|100|2|3|1");
    // A negative count of games is shown as 0, and without games the rate is 0.0%. The 3725
    // seconds stay in minutes as 62:05, unlike a total time beyond the hour.
    EXPECT_EQ(valuesOf(sections[2]), "0.0%|0|0|0|62:05");
    EXPECT_EQ(valuesOf(sections[3]), "33.3%|3|1|0|1:35");

    // The total time changes its form just past the hour: 3600 seconds still read 60:00, one more
    // puts the hour in front.
    store().set(keys::totalTime, 3601);
    EXPECT_EQ(readStatistics(Edition::FreeCell)[0].rows[6].value, "1h 00:01");
}

TEST(StatisticsFigures, TheOtherEditionsAddRowsOfTheirOwn) {
    TestApp app({.edition = Edition::Klondike});
    storeAll({{"gesamtVegas", INT_MIN},
              {"OneCardScore", 1180},
              {"TwoCardScore", 1301},
              {"playedGamesFour", 4},
              {"totalCompletedEventLevel", 11}});
    const auto klondike = readStatistics(Edition::Klondike);
    // INT_MIN has no positive counterpart in an int, so turning its sign before printing would
    // overflow.
    EXPECT_EQ(klondike[0].rows.back().value, "- 2147483648");
    EXPECT_EQ(valuesOf(klondike[1]), "0.0%|0|0|1180|- 52|0:00");
    EXPECT_EQ(valuesOf(klondike.back()), "0|11");
    EXPECT_EQ(klondike.back().icons, std::vector<std::string>{"eventIcon_5.webp"});

    const auto spider = readStatistics(Edition::Spider);
    // The fifth values of these two sections fit 1300 less the score, held at zero: 1300 - 1180 is
    // 120, while 1300 - 1301 would be -1 and shows 0.
    EXPECT_EQ(valuesOf(spider[1]), "0.0%|0|0|1180|120|0:00");
    EXPECT_EQ(valuesOf(spider[2]), "0.0%|0|0|1301|0|0:00");
    EXPECT_EQ(spider[6].title, "Spiderette " + localized("suitFour"));

    // The keys behind one section need not share a prefix: here the games come from
    // playedGamesFour and the score from OneCardScore.
    EXPECT_EQ(valuesOf(readStatistics(Edition::Pyramid)[1]), "0.0%|4|0|1180|0:00");
}

TEST(Statistics, OpenFromThePlayMenuAndCloseByButtonOrBackKey) {
    StatisticsScreen game;
    game.pressPicture("playButton.webp");
    game.wait(1);
    game.press(game.findSprite("MenuIconStats.webp"));
    game.wait(0.5f);
    EXPECT_EQ(game.screen().layerState, LayerState::Statistics);
    // The turn comes while the screen is open, so the button must still be found and work in the
    // new layout.
    game.turnDevice();
    game.pressText(localized("done"));
    EXPECT_FALSE(Statistik::sharedInstance()->isOpen());
    EXPECT_TRUE(game.screen().barShown());

    game.open();
    game.pressBack();
    EXPECT_FALSE(Statistik::sharedInstance()->isOpen());
    EXPECT_EQ(game.screen().layerState, LayerState::None);
}

TEST(Statistics, KeepTouchesFromTheTableOnlyWhileOpen) {
    StatisticsScreen game(oneMoveFromAutoComplete(), {.landscape = true});
    // The second round shows that opening again after a close keeps the touches away as well.
    for (int openings = 0; openings < 2; ++openings) {
        game.open();
        game.tap("KD");
        EXPECT_EQ(game.screen().moves, 0);
        game.pressText(localized("done"));
    }
    // The same tap now makes a move, which proves that the zeros above came from the open screen
    // and not from a card that could not go anywhere.
    game.tap("KD");
    EXPECT_GT(game.screen().moves, 0);
}

TEST(Statistics, ShowARealWinAndLeaveNoNodesBehind) {
    StatisticsScreen game(oneMoveFromTheWin());
    game.win();
    game.tap(visibleSize().center());
    game.wait(4);
    game.pressText(localized("settingsWon"));
    game.open();
    EXPECT_TRUE(game.findLabel("100.0%"));

    // Counted with the screen open, and each round ends with it open again, so equal numbers mean
    // that a close frees as many nodes as the next opening makes.
    const int nodes = Node::liveCount();
    for (int openings = 0; openings < 3; ++openings) {
        game.pressText(localized("done"));
        game.open();
    }
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST(Statistics, ResetAsksFirstAndSparesTheTrophies) {
    StatisticsScreen game;
    storeAll({{"AllScore", 7520}, {"totalTrophies", 17}});
    game.open();
    game.pressText(localized("Reset"));
    game.pressPicture("ButtonDeleteNO.webp");
    EXPECT_TRUE(game.findLabel("7520"));

    game.pressText(localized("Reset"));
    // The back key leaves the question unanswered. Reset is not pressed again after the reopening,
    // so the OK button found there belongs to a question that is still waiting.
    game.pressBack();
    game.open();
    game.pressPicture("ButtonDeleteOK.webp");
    EXPECT_FALSE(game.findLabel("7520"));
    EXPECT_TRUE(game.findLabel("17"));
    EXPECT_TRUE(game.findLabel(localized("Reset")));
}

TEST(Statistics, TheLastRowOfEveryEditionCanBeReachedOnEveryDeviceAndTheListStaysThere) {
    for (const TestDevice& device : devices::all) {
        for (const bool landscape : {false, true}) {
            for (const Edition edition : allEditions) {
                SCOPED_TRACE(format("%s, landscape %d, edition %d", device.name, landscape,
                                    static_cast<int>(edition)));
                StatisticsScreen game(AppSetup{.device = device, .landscape = landscape, .edition = edition});
                game.open();
                game.scrollToTheEnd();
                // This has to equal the upper bound exactly, so a list still moving, or stopped
                // short, fails here.
                const float end = game.scrolledTo();
                EXPECT_EQ(end, StatistikScrollView::sharedInstance()->range().upper);

                // The last caption of the last section stands for the end of the list. Its whole
                // box has to lie between the label at the foot and the header, as a row covered by
                // either could not be read.
                const Rect lastRow =
                    game.findLabel(readStatistics(edition).back().rows.back().caption)->worldBoundingBox();
                EXPECT_GT(lastRow.minY(), game.findLabel(localized("seemore"))->worldBoundingBox().maxY());
                EXPECT_LT(lastRow.maxY(),
                          game.findSprite("HeaderBackgroundStat.webp")->worldBoundingBox().minY());

                game.pressText(localized("done"));
                game.open();
                EXPECT_EQ(game.scrolledTo(), end);
            }
        }
    }
}

TEST(Statistics, TheNoteOnWhatAResetSparesStandsUnderTheEventsAlone) {
    const struct {
        Edition edition;
        bool events;
    } cases[] = {{Edition::FreeCell, false}, {Edition::Klondike, false}, {Edition::Klondike, true}};
    for (const auto& [edition, events] : cases) {
        SCOPED_TRACE(format("edition %d, events %d", static_cast<int>(edition), events));
        StatisticsScreen game(AppSetup{
            .edition = edition, .preset = [events] { store().set(keys::eventVersionEnabled, events); }});
        game.open();
        const Label* note = game.findLabel(localized("notDeleted"));
        if (!events) {
            EXPECT_FALSE(note) << "not even under the daily challenge";
            continue;
        }
        ASSERT_TRUE(note);
        // The asterisk is part of the text looked for, so both titles have to carry it while the
        // note is shown.
        const Label* eventsTitle = game.findLabel(localized("EVENTSSTRINGSmall") + "*");
        ASSERT_TRUE(eventsTitle);
        // With y growing upwards, these comparisons demand the challenge, the events and the note
        // from top to bottom, none touching the next.
        EXPECT_LT(note->worldBoundingBox().maxY(), eventsTitle->worldBoundingBox().minY());
        EXPECT_LT(eventsTitle->worldBoundingBox().maxY(),
                  game.findLabel(localized("challenge") + "*")->worldBoundingBox().minY());
    }
}

TEST(Statistics, EveryTitleIsUnderlinedFromEndToEnd) {
    const struct {
        TestDevice device;
        Edition edition;
        bool events;
    } cases[] = {{devices::phone, Edition::FreeCell, false},
                 {devices::tablet, Edition::FreeCell, false},
                 {devices::phone, Edition::Klondike, true},
                 {devices::tablet, Edition::Spider, false}};
    for (const auto& [device, edition, events] : cases) {
        StatisticsScreen game(AppSetup{.device = device, .edition = edition, .preset = [events] {
                                           store().set(keys::eventVersionEnabled, events);
                                       }});
        game.open();
        // Counts the titles really compared, so that the test cannot pass by skipping sections
        // without one.
        int titles = 0;
        for (const StatisticsSection& section : readStatistics(edition)) {
            if (section.title.empty())
                continue;
            SCOPED_TRACE(format("%s, edition %d, %s", device.name, static_cast<int>(edition), section.title));
            const Label* title = game.findLabel(section.title);
            ASSERT_TRUE(title);
            ++titles;
            const ColorLayer* underline = nullptr;
            // The underline is known by shape and place: 0.75 high and 11 below its title's y,
            // under the same parent. A title at y 300 has its line at 289.
            for (Node* node : title->parent()->children()) {
                auto* line = dynamic_cast<const ColorLayer*>(node);
                if (line && line->height() == 0.75f && std::abs(line->y() - (title->y() - 11)) < 0.01f)
                    underline = line;
            }
            ASSERT_TRUE(underline);
            const Rect seen = title->worldBoundingBox();
            const Rect line = underline->worldBoundingBox();
            EXPECT_NEAR(line.center().x, seen.center().x, 0.01f);
            // A title 200 wide has a line of 205, which, being centred, stands out by 2.5 at
            // either end.
            EXPECT_NEAR(line.size.width, 1.025f * seen.size.width, 0.01f);
            // A label's box can differ from the letters drawn in it, so the ends are held against
            // the ink as well, with half a point to spare.
            const Rect glyphs = worldInkBox(*title);
            EXPECT_LE(line.minX(), glyphs.minX() + 0.5f) << "from the first letter";
            EXPECT_GE(line.maxX(), glyphs.maxX() - 0.5f) << "to the last";
            EXPECT_LT(line.maxY(), glyphs.minY()) << "below the letters";
        }
        EXPECT_GE(titles, 5);
    }
}

TEST(Statistics, LeaveNothingBehind) {
    StatisticsScreen game;
    expectNothingLeftBehind(game, [&] {
        game.open();
        game.pressText(localized("done"));
    });
}

} // namespace
} // namespace tablebright::test
