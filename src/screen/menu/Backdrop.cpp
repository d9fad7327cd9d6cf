/*
 * Keeps a veil and a panel that can be shown separately: for the menu the veil fades while the
 * panel switches at once, and other callers can set the two one by one. Both start hidden, and the
 * veil starts disabled as well. The layout is held by reference, so it must outlive the backdrop.
 */
#include "screen/menu/Backdrop.h"

#include "ui/Buttons.h"
#include "ui/Popups.h"

namespace tablebright {

Backdrop::Backdrop(const ScreenLayout& layout, Size barSize, MenuItem::Callback onTap)
    : backdropButton(ui::addButton(
          *this, {.at = barSize.center(), .scale = ui::veilScale, .opacity = 0, .visible = false},
          ui::veilPicture, std::move(onTap))),
      playMenuPanel(add<Sprite>({.opacity = 0, .visible = false}, "playBG.webp")), layout_(layout) {
    backdropButton.setEnabled(false);
}

void Backdrop::place(PanelContent content) {
    const float scale = layout_.barItemScale();
    playMenuPanel.setScale(panelStretch(layout_, content) * scale, 50 * scale);
    const float shift = content == PanelContent::Challenges ? layout_.cutoutShift() / layout_.barScale() : 0;
    playMenuPanel.setPosition(backdropButton.x() + shift, layout_.visible.height / 2);
}

void Backdrop::fadeInForMenu() {
    showPanel(PanelContent::PlayMenu);
    // A fade-out still running would end in hide() and take the reopened veil away.
    backdropButton.stopAllActions();
    backdropButton.setVisible(true);
    backdropButton.setEnabled(true);
    backdropButton.run(fadeTo(0.15f, veilOpacity));
}

void Backdrop::fadeOutAfterMenu() {
    hidePanel();
    backdropButton.stopAllActions();
    // Disabled ahead of the fade, so the veil takes no tap during those 0.1 seconds.
    backdropButton.setEnabled(false);
    backdropButton.run(sequence(fadeOut(0.1f), hide()));
}

void Backdrop::showPanel(PanelContent content) {
    playMenuPanel.stopAllActions();
    playMenuPanel.setVisible(true);
    playMenuPanel.setOpacity(255);
    place(content);
}

void Backdrop::hidePanel() {
    playMenuPanel.stopAllActions();
    playMenuPanel.setVisible(false);
}

void Backdrop::setVeilOpacity(int opacity) {
    backdropButton.setOpacity(opacity);
    // An opacity above zero does not bring a hidden veil back, and the enabled state stays as it
    // was.
    if (opacity == 0)
        backdropButton.setVisible(false);
}

} // namespace tablebright
