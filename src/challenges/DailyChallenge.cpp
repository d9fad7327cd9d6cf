/*
 * Runs the daily-challenge calendar from its opening to the start of a game. Opening resets
 * visit_, loads a month into month_, settles on a day and builds a page from both; turning the
 * page repeats this for the neighbouring month but keeps visit_, and with it the player's
 * selection. The month must be loaded before the page is created. The picked day is also saved
 * through the bridge, where playedDate() finds it later.
 */
#include "challenges/DailyChallenge.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "challenges/DateRecord.h"
#include "challenges/calendar/CalendarPage.h"
#include "screen/MenuController.h"
#include "table/GameEngine.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

Date today() {
    return dateOf(bridge().getCurrentDayDay(), bridge().getCurrentDayMonth(), bridge().getCurrentDayYear());
}

std::optional<Date> playedDate() {
    if (bridge().isSelectedDateNil())
        return std::nullopt;
    return dateOf(bridge().getSelectedDateValue("day"), bridge().getSelectedDateValue("month"),
                  bridge().getSelectedDateValue("year"));
}

/// Once its table has been put away, a challenge counts only on the way back from its win.
bool challengeActive() {
    return store().get(keys::wasDailyChallengeActive) &&
           (GameEngine::sharedInstance() || store().get(keys::DailyChallengeWon));
}

} // namespace

void DailyChallenge::openDailyChallenge() {
    bridge().calculateTotalTrophiesSave();
    bridge().saveDayDot();
    setDatum();

    DayChoice choice = loadMonth(visit_.offered.today);
    // Today's month is tried first. With today 2 May and a challenge of 10 April, the first grid
    // lacks the played day and April is loaded instead. The date is copied because loadMonth()
    // rewrites the situation.
    if (const auto played = visit_.situation.played; played && !month_->find(*played))
        choice = loadMonth(*played);
    createDailyChallenge(choice);

    // The win is cleared only now, because setDatum() and loadMonth() above still need the flag
    // and the played date to recognise a return from a won game.
    if (store().get(keys::DailyChallengeWon))
        bridge().setSelectedDateNil();
    store().set(keys::DailyChallengeWon, false);
    if (auto* screen = MenuController::sharedInstance())
        screen->collapseBar();

    if (store().get(keys::firstDailyQuick).empty()) {
        // Stored before the game starts, so the shortcut is taken once. pushPlay() then drops the
        // page that was just built.
        store().set(keys::firstDailyQuick, "TRUE");
        pushPlay();
    }
}

void DailyChallenge::pushPlay() {
    ui::playClick();
    store().set(keys::eventGameActive, false);
    // Kept as text because setDatum() compares with "TRUE" when it decides whether a win brings a
    // crown.
    store().set(keys::dailyRedeal, visit_.pick.solved ? "TRUE" : "FALSE");
    bridge().saveTempDate();
    // The day may have changed while the calendar was open.
    store().set(keys::dailyChallengeRunde, playedDate() == today() ? rounds::today : rounds::pastDay);
    startGame();
}

void DailyChallenge::pushDayFeld(const CalendarDay& day) {
    ui::playClick();
    // Selecting comes first, since it sets the caption key that showPick() is given below.
    select(day);
    calendar_->showFrameAt(day);
    calendar_->showPick(day.date, visit_.playCaptionKey);
    calendar_->pulseDate();
}

void DailyChallenge::pushTrophy() {
    if (auto* screen = MenuController::sharedInstance())
        screen->openGameService(
            [] { bridge().showLeaderboard(bridge().leaderboardId(keys::totalTrophies.name)); });
}

void DailyChallenge::pushDailyReminderDisable() {
    store().set(keys::dailyReminderEnabled, false);
    if (calendar_)
        calendar_->showReminder();
}

void DailyChallenge::setDatum() {
    const Date first =
        dateOf(bridge().getStartDayDay(), bridge().getStartDayMonth(), bridge().getStartDayYear());
    // Read once for the visit, so the offered days and the mark for today agree even when midnight
    // passes.
    const Date now = today();
    // Winning a solved day once more brings no new crown.
    const bool wonReturn =
        store().get(keys::DailyChallengeWon) && playedDate() && store().get(keys::dailyRedeal) != "TRUE";
    visit_ = {
        .offered = {first, now}, .situation = {.today = now, .wonReturn = wonReturn}, .pick = {.date = now}};
}

DayChoice DailyChallenge::loadMonth(const Date& date) {
    CalendarSituation& situation = visit_.situation;
    situation.challengeActive = challengeActive();
    // Once a day has been selected, the played one no longer takes part in the choice.
    situation.played = situation.selected ? std::nullopt : playedDate();
    // Years count from 1900 for the bridge, so 2024 is passed as 124, and 0 stands for no played
    // day.
    const int playedYear = situation.played ? situation.played->year - DateRecord::baseYear : 0;
    month_.emplace(date, visit_.offered, [&](const CalendarCell& cell, const CalendarCellState& previous) {
        return bridge().createDailyChallenge(cell, situation.wonReturn, playedYear, previous);
    });

    const DayChoice choice = chooseDay(*month_, situation);
    if (choice.dropsPlayedDay)
        situation.played.reset();
    // A day that is only framed becomes the pick as long as nothing is selected. After a
    // selection, turning the page moves the frame but not what Play starts.
    if (choice.day && choice.manner != DayChoice::Manner::FrameOnly)
        select(*choice.day);
    else if (choice.day && !situation.selected)
        pick(*choice.day);
    return choice;
}

void DailyChallenge::createDailyChallenge(const DayChoice& choice) {
    auto page = std::make_unique<CalendarPage>(*this, *month_);
    // The reference is taken before the move, which leaves the pointer empty.
    calendar_ = *page;
    showPage(std::move(page));
    calendar_->showPick(visit_.pick.date, visit_.playCaptionKey);
    if (choice.day) {
        calendar_->showFrameAt(*choice.day);
        if (choice.manner != DayChoice::Manner::FrameOnly)
            calendar_->pulseDate();
        if (choice.manner == DayChoice::Manner::LikeATap)
            ui::playClick();
    }

    if (const CalendarDay* won = month_->justWon())
        visit_.crowned = *won;
    // crowned is a copy and outlasts the month it came from, so pages built later in the visit
    // send the crown too.
    if (visit_.crowned)
        calendar_->sendCrownToBar(visit_.crowned->solvedOnItsDay, [this] { selectNextOpenDay(); });
}

void DailyChallenge::calculateDayThings(const Date& month) {
    const DayChoice choice = loadMonth(month);
    createDailyChallenge(choice);
    // createDailyChallenge() has already clicked for a choice made like a tap; this covers the
    // other cases, so each turn clicks once.
    if (!choice.day || choice.manner != DayChoice::Manner::LikeATap)
        ui::playClick();
}

// Sets what Play starts without marking it as the player's selection, which select() adds.
void DailyChallenge::pick(const CalendarDay& day) {
    visit_.pick = day;
    visit_.playCaptionKey = playCaptionKey(day, visit_.situation.played);
    bridge().saveSelectedDate(day.date.day, day.date.month, day.date.year - DateRecord::baseYear);
}

void DailyChallenge::select(const CalendarDay& day) {
    visit_.situation.selected = day.date;
    pick(day);
}

void DailyChallenge::selectNextOpenDay() {
    const auto& selected = visit_.situation.selected;
    // Without a selection the search gets 0, which is no day of a month.
    if (const CalendarDay* next = month_->lastOpenDay(selected ? selected->day : 0))
        pushDayFeld(*next);
}

} // namespace tablebright
