/*
 * Puts a panel over a veil that fades in within 0.15 seconds, and leaves it to the subclass what a
 * tap on the veil does.
 */
#include "screen/popups/ModalPopup.h"

#include "ui/Fonts.h"
#include "ui/Popups.h"

namespace tablebright {

ModalPopup::ModalPopup(MenuItem::Callback onVeilTap) : panel_(add<Sprite>({}, "GewonnenPopUpNew.webp")) {
    // Read once, so a later change of screen size needs a new position, as
    // AutoCompletePopup::place sets it.
    setPosition(visibleSize().center());
    MenuItem& veil = ui::addVeil(*this, -1, std::move(onVeilTap));
    veil.setOpacity(0);
    veil.run(fadeTo(0.15f, ui::popupVeilOpacity));
}

Label& ModalPopup::addBody(std::string_view textKey, float fontSize, float y) {
    return add<Label>({.at = Vec2{0, y}}, localized(textKey),
                      ui::captionStyle(ui::normalFont(), fontSize, {125, 75}));
}

} // namespace tablebright
