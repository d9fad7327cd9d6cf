// The calendar's sheet: weekdays, day cells, crowns, the selection frame and the counters below them.
#pragma once

#include "challenges/calendar/MonthGrid.h"
#include "ui/Engine.h"

namespace tablebright {

class DayGrid : public Sprite {
public:
    using DayCallback = std::function<void(const CalendarDay&)>;

    /// Celebrates the month's day that has just been won, if it has one.
    DayGrid(const MonthGrid& month, int allTimeSolvedCount, const DayCallback& onTap);

    void showFrameAt(const CalendarDay& day);
    /// A crown jumps from the frame to `target`, then the frame blinks and `then` runs.
    void sendCrown(bool big, const Node& target, float jumpHeight, std::function<void()> then);

private:
    Vec2 cellPosition(int column, int row) const;
    Label& addText(Vec2 at, std::string_view text, const TextStyle& style, Vec2 anchor = anchors::center);
    void addWeekdays();
    void addDay(const CalendarDay& day, const DayCallback& onTap);
    void addCrown(const CalendarDay& day);
    void addCounters(const MonthGrid& month, int allTimeSolvedCount);

    Sprite& selectionFrame_;
};

} // namespace tablebright
