// The measures of the game screen for one device, orientation and set of options. All lengths are points.
#pragma once

#include "engine/core/Geometry.h"

namespace tablebright {

struct ScreenLayout {
    engine::Size visible{};
    bool tablet = false;
    bool longPhone = false;
    bool largeTablet = false;
    bool softKeys = false; ///< The device draws its navigation keys on the screen.
    bool statusBarShown = false;
    float handSign = 1;   ///< -1 mirrors the controls for the left hand.
    int cutoutOffset = 0; ///< How far the screen's cutout pushes things sideways.

    bool landscape() const { return visible.isLandscape(); }
    bool portrait() const { return !landscape(); }
    bool phoneLandscape() const { return !tablet && landscape(); }

    float uiScale() const { return tablet ? 1.0f : 1.23f; }
    float buttonSpacing() const { return tablet ? 40.0f : 28.0f; }
    float menuScale() const { return tablet ? 0.81f : 0.65f; }
    float barScale() const { return tablet ? 1.0f : 1.35f; }
    /// The scale that a child of the bar needs to be seen at `uiScale`.
    float barItemScale() const { return uiScale() / barScale(); }
    /// From the middle of the bar to a button, in the bar's coordinates and mirrored for the left hand.
    float barOffset(float distance) const { return handSign * distance / (tablet ? 1.3f : 1.35f); }
    /// Captions grow faster than their buttons.
    float captionSize(float base) const { return base * uiScale() * uiScale() * uiScale(); }

    /// How far the status bar pushes the top labels and the table down.
    float topBarOffset() const;
    /// How far the table lies below the top labels.
    float tableTopOffset() const;
    /// `cutoutOffset` where it counts: in landscape, without the status bar.
    float cutoutShift() const;
    float tableScale() const;
    /// `tilt` is the device's while the parallax effect is on.
    engine::Vec2 tablePosition(engine::Vec2 tilt) const;

    /// The height of the line on which the bar and the quick-undo button stand.
    float barBaseY() const;
    /// `barHeight` is that of the bar's picture.
    engine::Vec2 barPosition(float barHeight, bool shown) const;
    engine::Vec2 quickUndoPosition() const;

    engine::Vec2 timePosition() const;
    engine::Vec2 movesPosition() const;
    /// The left end of the score. Without time and moves it stands in the middle. `labelWidth` is the label's
    /// own width, twice what is seen.
    engine::Vec2 scorePosition(bool alone, float labelWidth) const;
};

} // namespace tablebright
