// The bridge: today's date, and the stored days of the daily challenge.
#include "app/ActivityMethods.h"
#include "app/PlatformBridge.h"
#include "app/keys/Challenges.h"
#include "challenges/DateText.h"
#include "challenges/SolvedDays.h"
#include "engine/core/System.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {
namespace {

using engine::store;

// Turns the clock and the stored DateRecords into day, month and year numbers, and keeps the list
// of solved days. A picked date goes into selectedDateTemp through saveSelectedDate, and
// saveTempDate then copies it to selectedDate, the key that the selected-date getters read.
// calculateTotalTrophies adds that date to the solved days, and calculateTotalTrophiesSave counts
// the trophies from the same list, so it has to run afterwards to include the new day.
DateRecord currentRecord() {
    return DateRecord::at(engine::now());
}

Date today() {
    return currentRecord().date();
}

int partOf(const Date& date, std::string_view which) {
    if (which == "day")
        return date.day;
    // Text other than "day" and "month" gives the year, and that as an offset: a date in baseYear
    // + 5 yields 5.
    return which == "month" ? date.month : date.year - DateRecord::baseYear;
}

std::optional<DateRecord> stored(engine::Key<engine::Bytes> key) {
    return DateRecord::decode(store().get(key));
}

std::optional<Date> selectedDate() {
    const auto record = stored(keys::selectedDate);
    return record ? std::optional(record->date()) : std::nullopt;
}

/// Set anew when it is missing or damaged.
Date startDay() {
    if (!stored(keys::startDay))
        bridge().setStartDay();
    // Reads the key again to pick up what setStartDay has just written. Should that still not
    // decode, today stands in.
    return stored(keys::startDay).value_or(currentRecord()).date();
}

SolvedDays solvedDays() {
    return SolvedDays(store().get(keys::challangesComplete));
}

} // namespace

int PlatformBridge::getDayOfTheYear() const {
    return today().dayOfYear();
}

int PlatformBridge::getCurrentDayDay() const {
    return partOf(today(), "day");
}

int PlatformBridge::getCurrentDayMonth() const {
    return partOf(today(), "month");
}

int PlatformBridge::getCurrentDayYear() const {
    return partOf(today(), "year");
}

int PlatformBridge::getTodayDateValue(std::string_view which) const {
    return partOf(today(), which);
}

int PlatformBridge::getWeekdayFromDate(int day, int month, int year) const {
    // One higher than the plain weekday that getMyBDWeekDay returns, so the two results must not
    // be mixed.
    return dateOf(day, month, year).weekday() + 1;
}

int PlatformBridge::getMyBDWeekDay(int month, int year) const {
    return dateOf(1, month, year).weekday();
}

std::string PlatformBridge::getLocalizedMonthName(int index) const {
    return activity_->ask(activity::getLocalizedMonthName, "Jan", index);
}

void PlatformBridge::saveDayDot() const {
    store().set(keys::saveDayDot, today().day);
}

bool PlatformBridge::compareDayDot() const {
    // Compares the day of the month alone: a save on 5 March still counts as the same day on 5
    // April.
    return store().get(keys::saveDayDot) != today().day;
}

void PlatformBridge::saveDaySpider() const {
    store().set(keys::saveDaySpider, today().day);
}

bool PlatformBridge::compareDaySpider() const {
    return store().get(keys::saveDaySpider) != today().day;
}

void PlatformBridge::setStartDay() const {
    const Date date = today();
    store().set(keys::startDay, currentRecord().on({date.year, date.month - 1, 1}).encode());
}

int PlatformBridge::getStartDayDay() const {
    return partOf(startDay(), "day");
}

int PlatformBridge::getStartDayMonth() const {
    return partOf(startDay(), "month");
}

int PlatformBridge::getStartDayYear() const {
    return partOf(startDay(), "year");
}

void PlatformBridge::saveSelectedDate(int day, int month, int year) const {
    const DateRecord now = currentRecord();
    store().set(keys::selectedDateTemp, now.on(dateOf(day, month, year)).withClock(1, now.minute).encode());
}

void PlatformBridge::saveTempDate() const {
    // Without a readable pick, today takes its place. Both keys get the same bytes, so they agree
    // afterwards.
    const engine::Bytes picked = stored(keys::selectedDateTemp).value_or(currentRecord()).encode();
    store().set(keys::selectedDateTemp, picked);
    store().set(keys::selectedDate, picked);
}

void PlatformBridge::setSelectedDateNil() const {
    // Empty bytes stand for "no date"; isSelectedDateNil depends on DateRecord::decode finding no
    // record in them.
    store().set(keys::selectedDate, {});
}

bool PlatformBridge::isSelectedDateNil() const {
    return !selectedDate();
}

int PlatformBridge::getSelectedDateValue(std::string_view which) const {
    return partOf(selectedDate().value_or(today()), which);
}

int PlatformBridge::getDayOfYearForSelectedDate() const {
    const auto date = selectedDate();
    // Falls back on 1, the first day of the year, whereas getSelectedDateValue and
    // getSelectedDateString fall back on today.
    return date ? date->dayOfYear() : 1;
}

std::string PlatformBridge::getSelectedDateString() const {
    return dateText(selectedDate().value_or(today()), device_.deviceCountryCode,
                    engine::device().languageCode);
}

void PlatformBridge::setChallengesComplete() const {
    store().set(keys::challangesComplete, {});
}

int PlatformBridge::getChallengesCompleteCount() const {
    return solvedDays().count();
}

void PlatformBridge::calculateTotalTrophies() const {
    const auto selected = stored(keys::selectedDate);
    // With no selected date there is no day to credit, and the stored list stays as it is.
    if (!selected)
        return;
    SolvedDays days = solvedDays();
    // The flag is true only for round 2, the challenge of today. A past day, round 1, is added
    // with false.
    days.add(*selected, store().get(keys::dailyChallengeRunde) == rounds::today);
    store().set(keys::challangesComplete, days.blob());
}

void PlatformBridge::calculateTotalTrophiesSave() const {
    store().set(keys::totalTrophies, solvedDays().trophies());
}

CalendarCellState PlatformBridge::createDailyChallenge(const CalendarCell& cell, bool askSelected,
                                                       int selectedYear,
                                                       const CalendarCellState& previous) const {
    const SolvedDays days = solvedDays();
    // With no solved days at all the counters of the previous cell are dropped too, as the result
    // is a default state.
    if (days.blob().empty())
        return {};
    // Only the three counters carry over from cell to cell; the flags start anew for each one.
    CalendarCellState state{.selectedCount = previous.selectedCount,
                            .otherCount = previous.otherCount,
                            .solvedCount = previous.solvedCount};
    const Date date = dateOf(cell.day(), cell.month, cell.year);
    // A cell beyond the end of its month, such as day 31 with a monthLength of 30, passes the
    // counters on unchanged.
    if (date.day > cell.monthLength || !days.contains(date))
        return state;
    state.solved = true;
    state.solvedOnItsDay = days.solvedOnItsDay(date);
    // Where no date is selected, the empty optional compares unequal to the date and this stays
    // false.
    state.isSelectedDate = askSelected && selectedYear != 0 && selectedDate() == date;
    ++state.solvedCount;
    // A solved day raises solvedCount and exactly one of the other two. From selected 0, other 3
    // and solved 3, a solved day that is not the selected one leads to 0, 4 and 4.
    ++(state.isSelectedDate ? state.selectedCount : state.otherCount);
    return state;
}

} // namespace tablebright
