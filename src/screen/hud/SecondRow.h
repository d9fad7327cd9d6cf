// The small buttons above or beside the bar: tutorial, lock and events. They light up whenever the bar moves
// and then fade into the background again.
#pragma once

#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class MenuController;

class SecondRow {
public:
    SecondRow(Menu& barMenu, MenuController& screen);

    void place(const ScreenLayout& layout, float barWidth, bool eventRuns);
    void lightUp();

    /// Whether a tap on the table leaves the bar shown.
    bool locked() const { return barLocked_; }
    void toggleLock();

    void offerTutorial(bool offered);
    void offerEvents(bool offered);
    void showEvent(int eventNumber, bool completed);

    MenuItem& tutorialButton;
    MenuItem& lockButton;
    MenuItem& eventsButton;

private:
    Sprite& eventsButtonCheck_;
    bool barLocked_;
};

} // namespace tablebright
