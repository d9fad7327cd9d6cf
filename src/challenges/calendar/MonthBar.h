// The strip below the calendar's sheet: the trophy button, the month's progress and its three medals.
#pragma once

#include "challenges/calendar/MonthGrid.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

/// Placed at the middle of the page's panel. A day that has just been won joins the bar only after its crown
/// has had its turn.
class MonthBar : public Node {
public:
    /// `trophies` already counts one that the day just won has earned.
    MonthBar(const MonthGrid& month, int trophies, MenuItem::Callback onTrophy);

    /// The light at the end of the bar.
    const Node& glow() const { return glow_; }

private:
    void addProgress(const MonthGrid& month);
    void addShine(float fraction);
    void addMark(const MonthGrid& month, int index, int trophies);
    void awardTrophy(Vec2 from, int trophies);

    Sprite& glow_;
    MenuItem& trophyItem_;
    ui::ShadowLabel& trophiesLabel_;
};

} // namespace tablebright
