// Which day the calendar proposes when it shows a month.
#pragma once

#include "challenges/calendar/MonthGrid.h"

#include <optional>

namespace tablebright {

struct CalendarSituation {
    Date today{};
    /// The day of the challenge on the table, or of the one just won.
    std::optional<Date> played{};
    /// The day last selected since the calendar was opened.
    std::optional<Date> selected{};
    bool challengeActive = false;
    /// The calendar was opened to celebrate a new crown.
    bool wonReturn = false;
};

struct DayChoice {
    enum class Manner {
        FrameOnly, ///< The day is marked, but does not count as selected.
        Silent,
        LikeATap,
    };

    /// Null when no day of this month is marked.
    const CalendarDay* day = nullptr;
    Manner manner = Manner::LikeATap;
    /// The played day is a leftover that the calendar should not turn to.
    bool dropsPlayedDay = false;
};

/// A challenge under way keeps its day. Otherwise it is today, or yesterday when only that one is unsolved.
DayChoice chooseDay(const MonthGrid& month, const CalendarSituation& situation);

/// The text key of the Play button's caption.
const char* playCaptionKey(const CalendarDay& day, const std::optional<Date>& played);

} // namespace tablebright
