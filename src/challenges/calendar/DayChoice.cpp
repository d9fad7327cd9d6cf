/*
 * Settles which day to mark through a chain of cases, the first match winning: today when
 * yesterday is unsolved too, then the played day, yesterday, the selected day and today. Later
 * cases rely on the earlier ones having failed, so their order matters. A null pointer stands for
 * a day that is not in the shown month or does not apply.
 */
#include "challenges/calendar/DayChoice.h"

namespace tablebright {
namespace {

using Manner = DayChoice::Manner;

const CalendarDay* dayOf(const MonthGrid& month, const std::optional<Date>& date) {
    return date ? month.find(*date) : nullptr;
}

/// Goes by the day's number, in whichever month is shown.
const CalendarDay* missedYesterday(const MonthGrid& month, const CalendarSituation& situation) {
    if (situation.challengeActive || situation.selected)
        return nullptr;
    const CalendarDay* yesterday = month.find(situation.today.day - 1);
    return yesterday && !yesterday->solved ? yesterday : nullptr;
}

} // namespace

DayChoice chooseDay(const MonthGrid& month, const CalendarSituation& situation) {
    const CalendarDay* today = situation.wonReturn ? nullptr : month.find(situation.today);
    const CalendarDay* yesterday = missedYesterday(month, situation);
    const CalendarDay* played = dayOf(month, situation.played);

    if (yesterday && today && !today->solved)
        return {.day = today, .dropsPlayedDay = true};
    // With the 15th as a solved today and the 14th missed, a played 10th gives way to the 14th,
    // but a played 14th or 15th stays.
    if (played && (!yesterday || yesterday->date <= played->date)) {
        const bool celebrates = month.earnsTrophy() || (situation.challengeActive && month.justWon());
        return {played, celebrates ? Manner::FrameOnly : Manner::LikeATap};
    }
    if (yesterday)
        return {yesterday};
    // If the selected day lies in another month, `day` is null and nothing gets marked.
    if (situation.selected)
        return {dayOf(month, situation.selected),
                situation.challengeActive ? Manner::FrameOnly : Manner::LikeATap};
    if (!situation.played)
        return {today, situation.challengeActive ? Manner::Silent : Manner::LikeATap};
    // Reached when the played day lies in another month.
    return {};
}

const char* playCaptionKey(const CalendarDay& day, const std::optional<Date>& played) {
    // An empty `played` equals no date, so it never leads to "redeal".
    if (day.date == played && !day.justWon)
        return "redeal";
    return day.solved ? "complete" : "play";
}

} // namespace tablebright
