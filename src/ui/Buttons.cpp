/*
 * Builds buttons and captions as children of a given node, and switches buttons on and off.
 */
#include "ui/Buttons.h"

#include <utility>

namespace tablebright::ui {

MenuItem& addButton(Node& parent, Placement placement, std::string_view picture,
                    MenuItem::Callback callback) {
    // The z-order moves to the menu and leaves 0 behind, so the button is not raised a second time
    // inside it.
    auto& menu = parent.add<Menu>({.z = std::exchange(placement.z, 0)});
    return menu.add<MenuItem>(placement, picture, std::move(callback));
}

ShadowLabel& addCaption(Node& button, std::string_view text, const TextStyle& style) {
    return button.add<ShadowLabel>({.at = button.center() + Vec2{0, 2}, .z = 1}, text, style);
}

void setOffered(MenuItem& button, bool offered) {
    button.setVisible(offered);
    button.setEnabled(offered);
}

void lockBriefly(MenuItem& button, Node& timekeeper) {
    button.setEnabled(false);
    // The button may be gone before the wait ends, so the Ref is tested first.
    timekeeper.after(0.5f, [locked = Ref(button)] {
        if (locked)
            locked->setEnabled(true);
    });
}

} // namespace tablebright::ui
