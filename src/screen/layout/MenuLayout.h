// Where the play menu's items stand, and how wide the dark panel behind a screen is.
#pragma once

#include "screen/layout/ScreenLayout.h"

namespace tablebright {

/// The play menu is a ladder of slots. Positions are in the bar's coordinates, but x counts from its middle.
class MenuLayout {
public:
    /// The statistics item takes a rung only while it is enabled.
    MenuLayout(const ScreenLayout& screen, bool withStatistics);

    bool landscape() const { return screen_.landscape(); }
    float itemScale() const;
    engine::Vec2 title() const;
    /// `rung` counts the five buttons from the top, the statistics item being rung 1.
    engine::Vec2 button(int rung) const;
    engine::Vec2 updateNotice() const;
    engine::Vec2 eventTile() const;
    engine::Vec2 eventPlayButton() const;

private:
    /// How much larger than on a tablet the menu is.
    float zoom() const;
    float slotHeight() const;
    /// The line that the items hang from, for a ladder starting `slot` slots down.
    float slotY(float slot) const;
    float firstSlot() const { return withStatistics_ ? 0.0f : 1.0f; }
    float landscapeLift() const { return screen_.phoneLandscape() ? 55.0f : 0.0f; }
    float longPhoneDrop() const { return screen_.longPhone && screen_.portrait() ? 15.0f : 0.0f; }

    ScreenLayout screen_;
    bool withStatistics_;
};

/// What stands in front of the dark panel.
enum class PanelContent { PlayMenu, Statistics, Challenges, StylePicker };

/// The factor by which the panel's picture is widened.
float panelStretch(const ScreenLayout& screen, PanelContent content);

} // namespace tablebright
