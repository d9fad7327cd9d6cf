/*
 * Builds small decorations from values the caller passes in. The two sprites become children of
 * the given node and are returned by reference, while the fanfare is an action that the caller has
 * to run.
 */
#include "screen/Decorations.h"

#include "app/Keys.h"
#include "ui/Effects.h"

namespace tablebright {

Sprite& addNotificationDot(Node& button, float inset) {
    // With a width of 100 and an inset of 10, the dot sits at x = 90, or at 10 when LeftLanguage
    // is set.
    const float x = store().get(keys::LeftLanguage) ? inset : button.width() - inset;
    return button.add<Sprite>({.at = Vec2{x, button.height() - inset}, .z = 1, .scale = 0.85f},
                              "notiDot.webp");
}

Sprite& addEventCheck(Node& icon, int zOrder) {
    return icon.add<Sprite>({.at = Vec2{42, 12}, .z = zOrder, .scale = 1.15f, .visible = false},
                            "eventChecked.webp");
}

// Scales are absolute: a rest scale of 0.8 and a swelling of 1.2 peak at 0.96, then return to 0.8.
// Passing another rest scale would leave the button resized.
Action autoButtonFanfare(float restScale, float swelling) {
    return sequence(delay(0.6f), easeInOut(scaleTo(0.45f, restScale * swelling)), delay(0.5f),
                    ui::wobble(-6, 0.09f, 1.5f), delay(0.5f), easeInOut(scaleTo(0.45f, restScale)));
}

} // namespace tablebright
