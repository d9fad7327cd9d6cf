// The seasonal event as the game screen last learned it from the calendar.
#pragma once

namespace tablebright {

struct RunningEvent {
    int currentEventNumber = 0; ///< 0 without an event; negative on the day before one.
    int eventSecondsLeft = 0;

    bool known() const { return currentEventNumber != 0; }
    /// Whether the bar has a button for it.
    bool eventPopupEnabled() const;

    void refreshNumber();
    void refreshTime();
};

} // namespace tablebright
