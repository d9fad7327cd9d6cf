/*
 * Fills a modal popup with a question, a picture and two answers, and lets the Yes button pulse.
 * The veil gets an empty callback, so a tap beside the panel does nothing and the player has to
 * choose an answer.
 */
#include "screen/popups/AutoCompletePopup.h"

#include "ui/Buttons.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"

namespace tablebright {

AutoCompletePopup::AutoCompletePopup(MenuItem::Callback onNo, MenuItem::Callback onYes)
    : ModalPopup([] {}),
      autoNoButton(addAnswer(-62, "ButtonBackgroundGreySmall.webp", "AlertNo", std::move(onNo))),
      autoYesButton(addAnswer(62, "ButtonBackgroundGreenSmall.webp", "AlertYes", std::move(onYes))),
      autoBody_(addBody("autocomplete Question", 15.5f, -35)),
      autoImage_(add<Sprite>({.at = Vec2{0, 30}, .scale = 0.8f}, "autoCompleteImage.webp")) {
    panel().setScale(0.9f);
    add<ui::ShadowLabel>({.at = Vec2{0, 112}}, localized("autoComplete"),
                         ui::captionStyle(ui::boldFont(), 30, {125, 25}));

    constexpr float swelling = 1.05f;
    // The pulse starts from its lower end and so without a jump: from 1.05 up to 1.1025 and back.
    autoYesButton.setScale(swelling);
    autoYesButton.run(ui::heartbeat(scaleTo(0.35f, swelling * swelling), scaleTo(0.35f, swelling)));
}

MenuItem& AutoCompletePopup::addAnswer(float x, std::string_view picture, std::string_view textKey,
                                       MenuItem::Callback callback) {
    auto& button = ui::addButton(*this, {.at = Vec2{x, -90}, .z = 1}, picture, std::move(callback));
    ui::addCaption(button, localized(textKey), ui::captionStyle(ui::boldFont(), 17.5f));
    return button;
}

// Raises the body from -35 to -18 and the picture from 30 to 45. The values are absolute, so
// repeated calls do not add up.
void AutoCompletePopup::place() {
    setPosition(visibleSize().center());
    autoBody_.setY(-18);
    autoImage_.setY(45);
}

} // namespace tablebright
