/*
 * Hangs the icon on the caption, so that it moves along with the text, and mirrors both for
 * right-to-left languages. Call setAvailable before fadeIconIn: the caption is recoloured at once,
 * but the icon's final opacity, 242 or 114, is chosen from the enabled state when its fade is set
 * up.
 */
#include "screen/menu/PlayMenuButton.h"

#include "app/Keys.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"

namespace tablebright {

PlayMenuButton::PlayMenuButton(const Look& look, Callback callback)
    : MenuItem(look.picture, std::move(callback)),
      caption_(ui::addCaption(*this, localized(look.captionKey),
                              ui::captionStyle(ui::normalFont(), look.fontSize))),
      icon_(caption_.add<Sprite>({.z = 1, .scale = look.iconScale}, look.icon)) {
    constexpr float iconGap = 27;
    const bool rightToLeft = store().get(keys::LeftLanguage);
    // The box comes first, since the icon is placed by the caption's width and height.
    caption_.setBox({160, 30});
    caption_.shift({rightToLeft ? -12 : 10, 0});
    icon_.setPosition(rightToLeft ? caption_.width() + iconGap : -iconGap, caption_.height() / 2);
}

void PlayMenuButton::setAvailable(bool available) {
    setEnabled(available);
    caption_.setColor(available ? ui::lightText : Color{195, 195, 195});
}

void PlayMenuButton::fadeIconIn(float delaySeconds) {
    icon_.stopAllActions();
    icon_.setOpacity(0);
    icon_.run(sequence(delay(delaySeconds), fadeTo(0.25f, isEnabled() ? 242 : 114)));
}

} // namespace tablebright
