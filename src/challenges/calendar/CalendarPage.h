// One month of the daily-challenge calendar on the screen. It decides nothing: taps go to its owner.
#pragma once

#include "challenges/ChallengePage.h"
#include "challenges/calendar/DayGrid.h"

namespace tablebright {

class DailyChallenge;
class MonthBar;

class CalendarPage : public ChallengePage {
public:
    CalendarPage(DailyChallenge& owner, const MonthGrid& month);

    /// Names the day that Play would start, which need not lie in this month.
    void showPick(const Date& date, std::string_view playCaptionKey);
    void showFrameAt(const CalendarDay& day) { gridBackground_.showFrameAt(day); }
    void pulseDate();
    /// Carries a crown from the framed day to the bar, and runs `then` once it has arrived.
    void sendCrownToBar(bool big, std::function<void()> then);

private:
    void addArrow(float side, bool enabled, MenuItem::Callback onTap);
    void placeContent(Arrangement arrangement) override;

    MenuItem& touchGuardItem_;
    /// The month's name and its arrows, which stay in the middle of either header picture.
    Node& heading_;
    DayGrid& gridBackground_;
    MonthBar& bar_;
    Label& dateLabel_;
};

} // namespace tablebright
