/*
 * Builds the parts shared by popups from nodes added to the given parent, and fits a frame to the
 * device and orientation found at the moment of the call.
 */
#include "ui/Popups.h"

#include "app/PlatformBridge.h"
#include "ui/Buttons.h"

namespace tablebright::ui {

MenuItem& addVeil(Node& parent, int zOrder, MenuItem::Callback onTap) {
    return addButton(parent,
                     {.at = parent.center(), .z = zOrder, .scale = veilScale, .opacity = popupVeilOpacity},
                     veilPicture, std::move(onTap));
}

ShadowLabel& addHeading(Node& frame, std::string_view title, const TextStyle& style) {
    frame.add<Sprite>({.at = frame.center() + Vec2{0, 150}, .z = 1, .scale = 0.8f},
                      "HeaderBackgroundStat.webp");
    return frame.add<ShadowLabel>({.at = frame.center() + Vec2{0, 153}, .z = 1}, title, style);
}

bool frameIsEnlarged() {
    return !bridge().isIPad() && visibleSize().isPortrait();
}

// The frame keeps this place and scale when the screen turns, so it has to be placed again then.
void placeFrame(Node& frame) {
    frame.setPosition(visibleSize().center());
    frame.setScale(frameIsEnlarged() ? 1.125f : 0.9f);
}

} // namespace tablebright::ui
