/*
 * Pins down the number that names a day's event and the time left in it. For event n the code is n
 * while it runs, n + 100 on its first day and -n on the day before; 0 means no event. The first
 * test asks the calendar directly, the others go through the bridge, which brings in the clock and
 * the edition.
 */
#include "challenges/EventCalendar.h"

#include "harness/TestApp.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

TEST(EventCalendar, NamesTheEventItsFirstDayAndItsEve) {
    // A running event hides the eve of the next one: 13 February 2022 still gives 2, not -4,
    // although event 4 opens on the 14th.
    const std::pair<Date, EventCode> cases[] = {
        {{2025, 10, 30}, -13}, {{2025, 10, 31}, 113}, {{2025, 11, 1}, 13},   {{2025, 11, 7}, 13},
        {{2025, 11, 8}, 0},    {{2025, 11, 14}, -14}, {{2025, 11, 15}, 114}, {{2025, 11, 28}, 115},
        {{2025, 12, 1}, 15},   {{2025, 12, 9}, -16},  {{2025, 12, 31}, 16},  {{2026, 1, 1}, 101},
        {{2026, 1, 21}, 1},    {{2026, 1, 22}, 0},    {{2022, 2, 13}, 2},    {{2022, 2, 14}, 104},
        {{2025, 2, 9}, 2},     {{2025, 2, 10}, 0},    {{2025, 2, 13}, -4},   {{2029, 2, 28}, -5},
        {{2029, 3, 1}, 105},   {{2025, 2, 28}, 0},    {{2021, 3, 28}, 0},    {{2021, 9, 5}, 0},
        {{2033, 2, 1}, 0},     {{2033, 9, 17}, 12},   {{2034, 11, 30}, -15}, {{2034, 12, 1}, 115},
        {{2025, 7, 29}, -11},  {{2025, 8, 1}, 11},    {{2025, 8, 16}, 0},    {{2025, 4, 30}, 8},
    };
    for (const auto& [date, code] : cases)
        EXPECT_EQ(eventCodeOn(date), code) << date.year << "-" << date.month << "-" << date.day;
}

TEST(EventCalendar, CountsDownToTheEndOfTheLastDay) {
    TestApp app({.edition = Edition::Klondike, .skipSplash = false});
    // The last day counts in full: 30 July to 15 August is 17 days, less the 18 hours already
    // gone. The eve, 29 July, has no time to count down yet.
    const std::pair<LocalTime, int> cases[] = {
        {{2025, 7, 30, 18}, 17 * 86400 - 18 * 3600},
        {{2025, 12, 10, 0}, 22 * 86400},
        {{2025, 8, 15, 23, 59, 59}, 1},
        {{2025, 7, 29}, 0},
    };
    for (const auto& [time, seconds] : cases) {
        app.setClock(time);
        EXPECT_EQ(bridge().calculateRemainingEventTime(), seconds);
    }
}

TEST(EventCalendar, RunsOnlyInTheKlondikeAndPyramidEditions) {
    for (const auto& [edition, code] : {std::pair{Edition::Klondike, 16},
                                        {Edition::Pyramid, 16},
                                        {Edition::Spider, 0},
                                        {Edition::FreeCell, 0}}) {
        const TestApp app({.edition = edition, .time = {2025, 12, 24}, .skipSplash = false});
        EXPECT_EQ(bridge().isEventRunning(), code);
        EXPECT_EQ(bridge().calculateRemainingEventTime() > 0, code > 0);
    }
}

} // namespace
} // namespace tablebright::test
