/*
 * Computes positions for the settings overlay from a single measurement of screen, panel and
 * device. The functions only read those fields, so a turn of the device calls for a new measure.
 * Languages read from the right mirror the layout, mostly through side().
 */
#include "settings/SettingsLayout.h"

#include "app/PlatformBridge.h"
#include "app/keys/Platform.h"
#include "ui/Engine.h"

namespace tablebright {

SettingsLayout SettingsLayout::measure(Size panel) {
    const bool tablet = bridge().isIPad();
    return {.screen = visibleSize(),
            .panel = panel,
            .scale = tablet ? 1.0f : 1.2f,
            .tablet = tablet,
            .longPhone = bridge().isIphoneXSettings(),
            .rightToLeft = store().get(keys::LeftLanguage)};
}

Vec2 SettingsLayout::overlayPosition() const {
    return {longPhone && !portrait() ? 20 : 0, 0};
}

Vec2 SettingsLayout::panelOpen() const {
    if (!rightToLeft)
        return {panel.width / 2, halfHeight()};
    // The enlargement of a phone's overlay would push the panel off the right edge.
    float inset = tablet ? 0 : 50;
    if (!tablet && !portrait())
        inset += longPhone ? 95 : 45;
    return {screen.width - panel.width / 2 - inset, halfHeight()};
}

// Dividing by the scale turns the screen's x into the overlay's, and side() mirrors the test. With
// a panel 200 wide on the left and a scale of 1.2, the panel's middle is at 100, so a tap counts
// from beyond (100 + 120) * 1.2 = 264.
bool SettingsLayout::besidePanel(float screenX) const {
    constexpr float margin = 20;
    return side() * (screenX / scale - panelOpen().x) > panel.width / 2 + margin;
}

Vec2 SettingsLayout::list() const {
    // Puts the list's origin half a screen height below the panel's middle, which the list's
    // scroll range relies on.
    return {0, (panel.height - screen.height) / 2};
}

float SettingsLayout::headingY(SettingsPage page, float drop) const {
    // The list brings its own headlines, so on the main page the heading waits above the screen.
    if (page == SettingsPage::Main)
        return panel.height / 2 + screen.height - drop;
    // The distance is reckoned in screen units and then divided by the scale. On a screen 600 high
    // with scale 1.2 and drop 20, the heading stands 280 / 1.2, about 233, above the panel's
    // middle.
    return panel.height / 2 + (screen.height / 2 - drop - (tall() ? 35 : 0)) / scale;
}

Vec2 SettingsLayout::title(SettingsPage page) const {
    return {panel.width / 2 - (rightToLeft ? 5 : 0), headingY(page, 20)};
}

Vec2 SettingsLayout::header(SettingsPage page) const {
    return {panel.width / 2 + (rightToLeft ? 12 : -13), headingY(page, 21)};
}

Vec2 SettingsLayout::footer() const {
    return panel.center() + Vec2{0, (tall() ? 25 : 20) - halfHeight()};
}

Vec2 SettingsLayout::sideButton(float aboveMiddle) const {
    return {rightToLeft ? -25 : panel.width + 25, panel.height / 2 + aboveMiddle};
}

Vec2 SettingsLayout::closeButton() const {
    return sideButton(screen.height / 2 - (tall() ? 120 : 80));
}

Vec2 SettingsLayout::quitButton(bool statusBarShown) const {
    float lift = 80;
    if (tall())
        lift = 120;
    else if (portrait() && !statusBarShown)
        lift = 110;
    return sideButton(lift - screen.height / 2);
}

Vec2 SettingsLayout::scrollHint() const {
    const float inPortrait = tablet ? 162 : 132;
    // In landscape the text stands level with the quit button and has to clear it.
    const float aside = portrait() ? inPortrait : 176;
    return panel.center() + Vec2{side() * aside, (portrait() ? 150 : 0) - screen.height / 2};
}

} // namespace tablebright
