/*
 * Compares planned reminders, by id and delay, with worked-out times, then watches a running app
 * ask for them. The plan tests go through planAt, which sets up an engine at a chosen local time,
 * fills in the situation and calls planReminders; delaysAt turns that list into a map by id. The
 * later tests drive a whole app instead and read the calls its activity received. The last one
 * walks a table of switches, each described by how to open, press and read it, and checks the
 * stored settings beside what the player sees.
 */
#include "challenges/Reminders.h"

#include "harness/ChallengePlayer.h"
#include "harness/TestApp.h"
#include "screen/menu/PlayMenu.h"

#include <gtest/gtest.h>
#include <map>

namespace tablebright::test {
namespace {

constexpr int minute = 60;
constexpr int hour = 3600;
constexpr int day = 86400;
constexpr int played = 100;

using Delays = std::map<int, int>;

// Takes the situation by value because it overwrites now and foregroundSeconds, so a caller's
// values for those two are lost.
std::vector<Reminder> planAt(LocalTime time, ReminderSituation situation) {
    // The engine must stand before now() is called, as it sets the clock and the zone. The zone
    // string is in POSIX form: summer time runs from the last Sunday of March to the last Sunday
    // of October.
    const TestEngine clock({.time = time, .timeZone = "CET-1CEST,M3.5.0,M10.5.0/3"});
    situation.now = now();
    situation.foregroundSeconds = played;
    return planReminders(situation);
}

// Keyed by id, so the order of the plan is lost; tests that need it call planAt. The clock stands
// seven seconds past the minute.
Delays delaysAt(int atHour, int atMinute, const ReminderSituation& situation) {
    Delays delays;
    for (const Reminder& reminder : planAt({2025, 5, 5, atHour, atMinute, 7}, situation))
        delays[reminder.id] = reminder.delaySeconds;
    return delays;
}

TEST(Reminders, ByDayTheyFollowTheTimeOfPlaying) {
    const ReminderSituation situation{.reminders = true, .dailyReminder = true};
    // Reminder 1 falls at 17:30 the next day, 31.5 hours after 10:00. The others come ten minutes
    // short of 1, 7, 14 and 28 days, less the seconds played: 86400 - 600 = 85800.
    EXPECT_EQ(delaysAt(10, 0, situation), (Delays{{1, 31 * hour + 30 * minute},
                                                  {2, 85800 - played},
                                                  {4, 604200 - played},
                                                  {5, 1209000 - played},
                                                  {6, 2418600 - played}}));
    // At 17:30 the daily reminder moves reminder 2 from 23 h 50 min to 25 h; without it the usual
    // delay stands.
    EXPECT_EQ(delaysAt(17, 30, situation)[2], 90000 - played);
    EXPECT_EQ(delaysAt(17, 30, {.reminders = true})[2], 85800 - played);
    EXPECT_EQ(delaysAt(10, 0, {.dailyReminder = true}), Delays{});
}

TEST(Reminders, ByNightTheyMoveToTheEvening) {
    const ReminderSituation first{.reminders = true, .firstSchedule = true};
    // Both starts lead to 20:30: 23:30 plus 21 hours, and 5:30 plus 15 hours. The time played is
    // not taken off here.
    for (const auto& [atHour, untilEvening] : {std::pair{23, 21 * hour}, {5, 15 * hour}}) {
        EXPECT_EQ(delaysAt(atHour, 30, first), (Delays{{2, untilEvening},
                                                       {4, untilEvening + 6 * day},
                                                       {5, untilEvening + 13 * day},
                                                       {6, untilEvening + 27 * day},
                                                       {7, hour}}));
    }
}

TEST(Reminders, TheFixedTimeVariantAimsBeforeFive) {
    const ReminderSituation fixed{.reminders = true, .fixedTime = true, .firstSchedule = true};
    // From 8:00 this is 8 h 45 min, so 16:45, less the 100 seconds played.
    const int today = 9 * hour - 15 * minute - played;
    EXPECT_EQ(delaysAt(8, 0, fixed), (Delays{{2, today},
                                             {4, today + 7 * day},
                                             {5, today + 14 * day},
                                             {6, today + 28 * day},
                                             {7, today + 28 * day}}));
    // At 9:00 the same 16:45 is 7 h 45 min away, and reminder 2 goes to the next day instead.
    EXPECT_EQ(delaysAt(9, 0, fixed)[2], today - hour + day);
}

TEST(Reminders, TheyKeepTheirHourWhenTheClocksChange) {
    // The clocks go forward in the night to 30 March 2025, so from 17:30 to 17:30 is 23 hours, not
    // 24.
    EXPECT_EQ(planAt({2025, 3, 29, 17, 30}, {.reminders = true, .dailyReminder = true}).front().delaySeconds,
              23 * hour);
}

TEST(Reminders, EveryEventOfTheComingYearIsAnnounced) {
    const auto asked = planAt({2025, 6, 8, 15, 10}, {.eventNotices = true, .editionHasEvents = true});
    ASSERT_EQ(asked.size(), 15u) << "fourteen events, today's twice";
    // The delay is negative: an hour before 15:10 has already gone by, yet the entry stays in the
    // plan.
    EXPECT_EQ(std::tuple(asked[0].id, asked[0].titleKey, asked[0].delaySeconds),
              std::tuple(19, "localTitleEvent", -hour));

    const auto unasked = planAt({2025, 6, 8, 15, 10}, {.reminders = true, .editionHasEvents = true});
    // 24 days less an hour from 15:10 on 8 June is 14:10 on 2 July.
    EXPECT_EQ(std::tuple(unasked[1].id, unasked[1].titleKey, unasked[1].delaySeconds),
              std::tuple(110, "localTitleChallenge", 24 * day - hour));
}

TEST(Reminders, LeavingSchedulesThemAndTheFirstRunReminderOnlyOnce) {
    TestApp app;
    app.goToBackground();
    EXPECT_EQ(app.activity().count("showLocalNotification"), 0) << "after a mere glance";

    for (const int expected : {5, 4}) {
        // Without this the count would include the calls of the round before. The second round
        // lacks reminder 7.
        app.activity().calls.clear();
        app.returnToForeground();
        app.wait(3);
        app.goToBackground();
        EXPECT_EQ(app.activity().count("showLocalNotification"), expected);
        EXPECT_EQ(app.activity().received(
                      "showLocalNotification(localTitleChallenge, localTxt_StartNewGame, 3600, 7)"),
                  expected == 5);
    }
}

/// A reminder switch as the player finds it, where nothing can show a reminder.
struct ReminderSwitch {
    const char* where;
    Edition edition;
    std::function<void(ChallengePlayer&)> open;
    std::function<void(ChallengePlayer&)> press;
    std::function<bool(ChallengePlayer&)> showsOn;
};

void openPage(ChallengePlayer& player, std::string_view caption) {
    player.openPlayMenu();
    player.pressText(localized(caption));
}

// Judged by the picture alone, so a page with neither picture also reads as off.
bool pageReminderOn(ChallengePlayer& player) {
    return player.findButton("donotAgainEnabled.webp") != nullptr;
}

void pressPageReminder(ChallengePlayer& player) {
    player.pressPicture(pageReminderOn(player) ? "donotAgainEnabled.webp" : "donotAgainDisabled.webp");
}

TEST(Reminders, WhereNothingShowsThemNoSwitchReadsOnAndTurningOneOnAsksInVain) {
    const ReminderSwitch switches[] = {
        {"settings", Edition::FreeCell, &ChallengePlayer::openSettings,
         [](auto& player) { player.pressRow("localNot"); },
         [](auto&) { return SettingsGame::showsOn("localNot"); }},
        {"calendar", Edition::FreeCell, [](auto& player) { openPage(player, "challenge"); },
         pressPageReminder, pageReminderOn},
        // The events' row of the settings is the lower of the two with this caption.
        {"settings' events", Edition::Klondike, &ChallengePlayer::openSettings,
         [](auto& player) { player.pressRow("localNot"); },
         [](auto&) { return SettingsGame::showsOn("localNot"); }},
        // Event 6 runs.
        {"event", Edition::Klondike,
         [](auto& player) {
             player.openPlayMenu();
             player.press(player.screen().playMenu.eventTile.eventButton);
         },
         pressPageReminder, pageReminderOn},
    };
    // Checks all three settings whichever switch was pressed, so a press that stores under another
    // switch's key is caught too.
    const auto expectAllOff = [] {
        EXPECT_FALSE(store().get(keys::SettingLocalNoti));
        EXPECT_FALSE(store().get(keys::dailyReminderEnabled));
        EXPECT_FALSE(store().get(keys::SettingEventNoti));
    };
    for (const ReminderSwitch& reminders : switches) {
        // Both answers to the dialog must leave the switch off.
        for (const int button : {0, 1}) {
            SCOPED_TRACE(format("%s, button %d", reminders.where, button));
            ChallengePlayer player(
                {.edition = reminders.edition, .time = {2026, 4, 2}, .notificationsAllowed = false});
            store().set(keys::firstDailyQuick, "TRUE");
            expectAllOff();
            reminders.open(player);
            ASSERT_FALSE(reminders.showsOn(player));

            reminders.press(player);
            ASSERT_EQ(player.openDialog(), DialogTag::NotificationPermission);
            EXPECT_EQ(player.activity().openDialogs.back().text(1), localized("Permission_Details_Desktop"))
                << "a computer has no settings page that could allow them";
            player.answerDialog(button);
            EXPECT_FALSE(reminders.showsOn(player));
            expectAllOff();
        }
    }
}

} // namespace
} // namespace tablebright::test
