/*
 * Puts a caption and an arrow in one transparent node, whose cascading opacity lets a single
 * delayed fade bring both up to 165 of 255.
 */
#include "settings/ScrollHint.h"

#include "ui/Fonts.h"

namespace tablebright {

ScrollHint::ScrollHint() {
    add<Label>(
        {}, localized("seemore"),
        TextStyle{
            .font = ui::normalFont(), .size = 9.5f, .box = {25, 90}, .align = Align::Center, .shrink = true});
    add<Sprite>({.at = Vec2{0, 150}, .scale = 0.75f}, "scrollingArrow.webp");
    setCascadeOpacity(true);
    setOpacity(0);
    run(sequence(delay(0.8f), fadeTo(0.9f, 165)));
}

} // namespace tablebright
