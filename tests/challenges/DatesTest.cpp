/*
 * Checks the date side of the daily challenge: where the calendar starts, what counts as today,
 * how a picked day is stored, and how solved days become calendar cells and trophies. appAt()
 * fixes the clock and the time zone, so the bridge is asked after it. play() picks a day and
 * solve() builds on it to book a win; the tests then read the result back through the bridge or
 * the store. The bridge takes months from 1 and years from 1900.
 */
#include "challenges/DateText.h"
#include "challenges/SolvedDays.h"
#include "harness/TestApp.h"

#include <gtest/gtest.h>

namespace tablebright::test {
namespace {

constexpr const char* vienna = "CET-1CEST,M3.5.0,M10.5.0/3";

TestApp appAt(LocalTime time) {
    return TestApp({.time = time, .timeZone = vienna, .skipSplash = false});
}

Date startDay() {
    return {bridge().getStartDayYear() + 1900, bridge().getStartDayMonth(), bridge().getStartDayDay()};
}

void play(Date date) {
    bridge().saveSelectedDate(date.day, date.month, date.year - 1900);
    bridge().saveTempDate();
}

// The order matters: the day is picked and the marker set before calculateTotalTrophies() books
// the two together. A marker of 2 records that the day was solved on its own date.
void solve(Date date, bool onItsDay = false) {
    play(date);
    store().set(keys::dailyChallengeRunde, onItsDay ? 2 : 1);
    bridge().calculateTotalTrophies();
}

CalendarCellState cellOfMarch2025(int day, const CalendarCellState& previous = {}) {
    // 1 March 2025 was a Saturday, hence the 6 passed below. Day 10 gives index 30, handed over as
    // remainder 2 and quotient 4.
    const int index = day + 6 + 14;
    return bridge().createDailyChallenge({index % 7, index / 7, 6, 3, 125, 31}, true, 125, previous);
}

TEST(Dates, TheCalendarStartsOnTheFirstOfThePreviousMonth) {
    const std::pair<LocalTime, Date> cases[] = {
        {{2025, 1, 15}, {2024, 12, 1}},
        {{2025, 3, 31}, {2025, 2, 1}},
        {{2025, 4, 10, 0, 30}, {2025, 3, 1}},    // summer time now, but not then
        {{2025, 11, 10, 23, 30}, {2025, 10, 1}}, // and the other way round
    };
    // Carrying the launch day's UTC offset across a clock change would miss the day: 00:30 on 1
    // March in summer time is 23:30 on 28 February in winter time.
    for (const auto& [firstLaunch, expected] : cases) {
        const TestApp app = appAt(firstLaunch);
        EXPECT_EQ(startDay(), expected) << firstLaunch.month;
    }
}

TEST(Dates, TodayIsLocal) {
    TestApp app = appAt({2024, 12, 31, 23, 59, 59});
    EXPECT_EQ(bridge().getDayOfTheYear(), 366);
    EXPECT_EQ(bridge().getTodayDateValue("month"), 12);
    bridge().saveDayDot();
    EXPECT_FALSE(bridge().compareDayDot());

    app.advanceClock(1);
    EXPECT_EQ(bridge().getDayOfTheYear(), 1);
    EXPECT_EQ(bridge().getCurrentDayYear(), 125);
    EXPECT_TRUE(bridge().compareDayDot());
    // The two calls number weekdays differently: Sunday 1 June 2025 gives 0, but Thursday 29
    // February 2024 gives 5, which counts Sunday as 1.
    EXPECT_EQ(bridge().getMyBDWeekDay(6, 125), 0);
    EXPECT_EQ(bridge().getWeekdayFromDate(29, 2, 124), 5);
}

TEST(Dates, APickedDayIsStoredInTheDevicesLayout) {
    const TestApp app = appAt({2025, 1, 10, 15, 20, 30});
    play({2024, 7, 4});

    Bytes expected;
    // Fourteen 32-bit fields, low byte first, make 56 bytes laid out like a 64-bit struct tm.
    // Month 6 is July and day 185 counts from 0, so the bridge reports 186. Summer time and the
    // offset 7200 belong to the picked day, not to January's clock.
    for (const int field : {30, 20, 1, 4, 6, 124, 4, 185, 1, 0, 7200, 0, 0, 0}) {
        for (int shift = 0; shift < 32; shift += 8)
            expected.push_back(static_cast<std::byte>(field >> shift));
    }
    EXPECT_EQ(store().get(keys::selectedDate), expected);
    EXPECT_EQ(bridge().getDayOfYearForSelectedDate(), 186);
    EXPECT_EQ(bridge().getSelectedDateString(), "7/4/2024");
}

TEST(Dates, DamagedRecordsCountAsAbsent) {
    const TestApp app = appAt({2025, 3, 10});
    // 55 bytes is one short of a record, 56 zeros give day 0, and since the stored month counts
    // from 0, day 30 of month 1 is 30 February.
    const Bytes damaged[] = {
        {},
        Bytes(55),
        Bytes(56),
        Bytes(56, std::byte{0xff}),
        Bytes(56, std::byte{0x7f}),
        DateRecord{.day = 30, .month = 1, .year = 125}.encode(),
        DateRecord{.year = INT32_MAX}.encode(),
    };
    for (const Bytes& bytes : damaged) {
        for (const auto key : {keys::startDay, keys::selectedDate, keys::selectedDateTemp})
            store().set(key, bytes);
        EXPECT_EQ(startDay(), (Date{2025, 2, 1}));
        EXPECT_TRUE(bridge().isSelectedDateNil());
        EXPECT_EQ(bridge().getDayOfYearForSelectedDate(), 1);
        bridge().calculateTotalTrophies();
        EXPECT_EQ(bridge().getChallengesCompleteCount(), 0);
        bridge().saveTempDate();
        EXPECT_EQ(bridge().getSelectedDateValue("day"), 10);
    }
}

TEST(Dates, ASolvedDayKeepsItsFirstRecord) {
    // The clock's own second must not pass for the marker.
    const TestApp app = appAt({2025, 3, 10, 9, 0, 12});
    store().set(keys::challangesComplete, Bytes(20, std::byte{1}));
    solve({2025, 2, 28});
    solve({2025, 3, 10}, true);
    solve({2025, 3, 10});
    solve({2025, 3, 4});
    solve({2025, 3, 4}, true);
    EXPECT_EQ(store().get(keys::challangesComplete).size(), 3 * DateRecord::size);

    const CalendarCellState fourth = cellOfMarch2025(4);
    EXPECT_TRUE(fourth.solved && fourth.isSelectedDate && !fourth.solvedOnItsDay);
    // Counts run on from cell to cell through the previous state: days 4 and 10 are solved, 4 is
    // also the selected one, and 5 is neither.
    const CalendarCellState tenth = cellOfMarch2025(10, cellOfMarch2025(5, fourth));
    EXPECT_TRUE(tenth.solved && !tenth.isSelectedDate && tenth.solvedOnItsDay);
    EXPECT_EQ(std::tuple(tenth.solvedCount, tenth.selectedCount, tenth.otherCount), std::tuple(2, 1, 1));
    EXPECT_FALSE(cellOfMarch2025(0).solved) << "28 February is not a day of March";
}

// Ten solved days earn one trophy, twenty earn two and the whole month three. The month's true
// length decides: 28 days complete February 2100 but not February 2028, a leap year.
TEST(Dates, AMonthEarnsUpToThreeTrophies) {
    struct Case {
        int year, month, solvedDays, trophies;
    };
    const TestApp app = appAt({2025, 3, 10});
    for (const Case& c : {Case{2025, 1, 9, 0},
                          {2025, 1, 10, 1},
                          {2025, 1, 20, 2},
                          {2025, 1, 30, 2},
                          {2025, 1, 31, 3},
                          {2024, 2, 28, 2},
                          {2024, 2, 29, 3},
                          {2019, 1, 31, 0},
                          {2019, 2, 28, 3},
                          {2028, 2, 28, 2},
                          {2028, 2, 29, 3},
                          {2100, 2, 28, 3}}) {
        bridge().setChallengesComplete();
        for (int day = 1; day <= c.solvedDays; ++day)
            solve({c.year, c.month, day});
        bridge().calculateTotalTrophiesSave();
        EXPECT_EQ(store().get(keys::totalTrophies), c.trophies)
            << c.year << "-" << c.month << ": " << c.solvedDays;
    }
}

TEST(Dates, TheTextFollowsCountryAndLanguage) {
    const std::array<const char*, 3> cases[] = {
        {"US", "de", "3/5/2025"}, {"840", "ja", "3/5/2025"}, {"CA", "ja", "3月5日"},
        {"CA", "fr", "2025/3/5"}, {"HU", "hu", "2025/3/5"},  {"GB", "en", "5/3/2025"},
        {"AT", "de", "5.3.2025"}, {"EG", "ar", "5/3"},       {"", "tr", "5/3/2025"},
    };
    for (const auto& [country, language, text] : cases)
        EXPECT_EQ(dateText({2025, 3, 5}, country, language), text) << language << "_" << country;
}

} // namespace
} // namespace tablebright::test
