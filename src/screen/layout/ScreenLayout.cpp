#include "screen/layout/ScreenLayout.h"

namespace tablebright {

using engine::Vec2;

namespace {

/// How far the table leans with a fully tilted device.
constexpr float parallaxReach = 4;

/// In portrait a long phone keeps its top labels below the camera.
bool labelsBelowCamera(const ScreenLayout& layout) {
    return layout.longPhone && layout.portrait();
}

float topLabelY(const ScreenLayout& layout) {
    if (labelsBelowCamera(layout))
        return layout.visible.height - 42;
    return layout.visible.height - (layout.tablet ? 9.5f : 9) - layout.topBarOffset();
}

/// The room beside the score and the moves.
float topLabelMargin(const ScreenLayout& layout) {
    if (layout.longPhone)
        return layout.visible.width / 4 - 60;
    if (layout.tablet)
        return layout.landscape() ? 100 : 80;
    return 20;
}

} // namespace

float ScreenLayout::topBarOffset() const {
    if (!statusBarShown || longPhone)
        return 0;
    if (tablet)
        return landscape() ? 0 : -3.5f;
    return landscape() ? 2 : 5;
}

float ScreenLayout::tableTopOffset() const {
    return (landscape() ? 17.0f : 39.0f) + (longPhone ? 42.0f : 0);
}

float ScreenLayout::cutoutShift() const {
    return landscape() && !statusBarShown ? static_cast<float>(cutoutOffset) : 0;
}

float ScreenLayout::tableScale() const {
    return longPhone && landscape() ? 0.9f : 1;
}

Vec2 ScreenLayout::tablePosition(Vec2 tilt) const {
    Vec2 position{-parallaxReach * tilt.x, parallaxReach * tilt.y - topBarOffset() - tableTopOffset()};
    position.x += 2.5f + cutoutShift();
    if (longPhone && landscape())
        position += Vec2{37, 58};
    return position;
}

float ScreenLayout::barBaseY() const {
    if (landscape())
        return 2;
    const float withStatusBar = softKeys ? -3 : 9;
    const float fullScreen = softKeys ? 37 : 10;
    return (statusBarShown ? withStatusBar : fullScreen) - (longPhone ? 5.0f : 0);
}

Vec2 ScreenLayout::barPosition(float barHeight, bool shown) const {
    const float height = barHeight * barScale();
    if (!shown) // an eighth of the bar's picture stays above the base line
        return {visible.width / 2, barBaseY() + height / 8 - height / 2};
    const float longPhoneLift = landscape() ? 18 : 30;
    const float lift = (longPhone ? longPhoneLift : 7) + (largeTablet ? 10.0f : 0);
    return {visible.width / 2, barBaseY() + height / 2 + lift};
}

Vec2 ScreenLayout::quickUndoPosition() const {
    const float margin = tablet ? 20 : 200.0f / 7;
    const auto fromOwnSide = [this](float distance) {
        return handSign > 0 ? visible.width - distance : distance;
    };
    if (phoneLandscape()) {
        // The piles at either side reach down into the corner, so the button stands beside them.
        const float pileStrip = (longPhone ? 0.15f : 0.11f) * visible.width;
        return {fromOwnSide(pileStrip + 40) + cutoutShift(), barBaseY() + margin};
    }
    const float quickUndoInset = landscape() && !statusBarShown ? 20 : 0;
    const float roundedCorner = longPhone ? 23 : 0;
    return {fromOwnSide(margin + quickUndoInset), barBaseY() + margin + roundedCorner};
}

Vec2 ScreenLayout::timePosition() const {
    return {visible.width / 2, topLabelY(*this)};
}

Vec2 ScreenLayout::movesPosition() const {
    return {visible.width - topLabelMargin(*this) + cutoutShift(), topLabelY(*this)};
}

Vec2 ScreenLayout::scorePosition(bool alone, float labelWidth) const {
    Vec2 position{topLabelMargin(*this), topLabelY(*this)};
    // A quarter of the label's own width is half of what is seen, so the score is centred.
    const float centred = visible.width / 2 - labelWidth / 4;
    if (longPhone && landscape())
        position.x -= 42;
    else if (alone && longPhone)
        position = {centred, position.y + 2};
    else if (alone)
        position.x = centred - 5 + (tablet && landscape() ? 20.0f : 0);
    return position + Vec2{cutoutShift(), 0};
}

} // namespace tablebright
