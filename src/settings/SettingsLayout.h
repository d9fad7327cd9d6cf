// Where the parts of the settings overlay stand on the current screen.
#pragma once

#include "engine/core/Geometry.h"

namespace tablebright {

enum class SettingsPage { Main = 0, About = 4 };

/// The panel stands in the overlay, which is enlarged by `scale`. Everything else is in the panel's
/// coordinates, where the panel's middle is half-way up the screen.
struct SettingsLayout {
    using Vec2 = engine::Vec2;

    static constexpr float listWidth = 212.5f;

    static SettingsLayout measure(engine::Size panel = {});

    bool portrait() const { return screen.isPortrait(); }
    /// A long phone held upright, whose top and bottom edges are kept clear.
    bool tall() const { return longPhone && portrait(); }
    /// 1 when the panel comes from the left, -1 when it comes from the right.
    float side() const { return rightToLeft ? -1.0f : 1.0f; }

    Vec2 overlayPosition() const;
    Vec2 panelOpen() const;
    /// The panel pushed that far towards the edge it comes from.
    Vec2 panelRetracted(float distance) const { return panelOpen() - Vec2{side() * distance, 0}; }
    /// Whether a tap at this x of the screen is meant for the table beside the panel.
    bool besidePanel(float screenX) const;

    Vec2 list() const;
    /// The y of the list's content while its first row is at the top of the screen.
    float listTop() const { return screen.height / 2 + halfHeight(); }
    Vec2 title(SettingsPage page) const;
    Vec2 header(SettingsPage page) const;
    Vec2 footer() const;
    Vec2 closeButton() const;
    Vec2 quitButton(bool statusBarShown) const;
    Vec2 scrollHint() const;

    engine::Size screen;
    engine::Size panel;
    float scale = 1;
    bool tablet = false;
    bool longPhone = false;
    bool rightToLeft = false;

private:
    float halfHeight() const { return screen.height / (2 * scale); }
    float headingY(SettingsPage page, float drop) const;
    Vec2 sideButton(float aboveMiddle) const;
};

} // namespace tablebright
