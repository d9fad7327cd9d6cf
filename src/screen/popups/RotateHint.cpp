/*
 * Builds a transparent card with a symbol and a caption, and hands its whole life to one action
 * sequence that fades it in, holds it and removes it. The caption's key depends on the edition and
 * on how the device is held.
 */
#include "screen/popups/RotateHint.h"

#include "app/Edition.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

namespace {

const char* textKey(const ScreenLayout& layout) {
    if (isEdition(Edition::Spider))
        return layout.landscape() ? "RotatePopupTextSpider_1" : "RotatePopupTextSpider";
    if (isEdition(Edition::FreeCell))
        return layout.landscape() ? "RotatePopupTextFreeCell_1" : "RotatePopupTextFreeCell";
    // Landscape is tested before the tablet flag, so only upright devices tell tablet and phone
    // apart.
    if (layout.landscape())
        return "RotatePopupText_1";
    return layout.tablet ? "RotatePopupText" : "RotatePopupText_0";
}

} // namespace

RotateHint::RotateHint(const ScreenLayout& layout) : Sprite("RotatePopup.webp") {
    setPosition(layout.visible.center());
    setScale(0.8f);
    setCascadeOpacity(true);
    setOpacity(0);
    run(sequence(fadeIn(0.3f), delay(10), fadeOut(0.3f), removeSelf()));

    // The symbol turns by -90 degrees: upright from 90 to 0, in landscape from 0 to -90.
    add<Sprite>({.at = center() + Vec2{0, 25}, .z = 1, .scale = 0.8f, .rotation = layout.portrait() ? 90 : 0},
                "RotatePopupSymbol.webp")
        .run(sequence(delay(1.5f), easeInOut(rotateBy(0.7f, -90), 1.5f)));
    add<Label>({.at = center() - Vec2{0, 40}, .z = 1}, localized(textKey(layout)),
               ui::captionStyle(ui::normalFont(), 25, {65, 23}))
        .setColor({31, 32, 36});
}

} // namespace tablebright
