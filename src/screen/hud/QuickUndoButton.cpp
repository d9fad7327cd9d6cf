/*
 * Switches the corner button between its undo and Auto faces and fades it in when it is offered.
 * It starts hidden, and the controller's frame step decides through setOffered whether it is seen.
 */
#include "screen/hud/QuickUndoButton.h"

#include "screen/Decorations.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

QuickUndoButton::QuickUndoButton(const ScreenLayout& layout, Callback callback)
    : MenuItem("undoButtonFast.webp", std::move(callback)), layout_(layout) {
    setAutoFace(false);
    setVisible(false);
}

void QuickUndoButton::place() {
    setPosition(layout_.quickUndoPosition());
    setScale(restScale());
}

void QuickUndoButton::setOffered(bool offered) {
    // Offered anew on each frame, the button may start its fade only when it was hidden; otherwise
    // the opacity would be reset to 0 every time. A fanfare cut short can leave it turned or
    // scaled, hence the resets.
    if (offered && !isVisible()) {
        stopAllActions();
        setRotation(0);
        setScale(restScale());
        setOpacity(0);
        run(fadeIn(0.25f));
    }
    setVisible(offered);
}

void QuickUndoButton::setAutoFace(bool on) {
    // Removed first, so that a repeated switch to Auto leaves a single caption.
    autoCaption_.remove();
    if (!on) {
        setAnchor({0.2f, 0.5f});
        setPictures("undoButtonFast.webp", "undoButtonFastSel.webp");
        return;
    }
    setAnchor(anchors::center);
    setPictures("undoButtonFastAuto.webp", "undoButtonFastAutoSel.webp");
    autoCaption_ = add<Label>({.at = Vec2{40, 35}, .z = 1, .name = "AutoString"}, localized("AutoLang"),
                              ui::captionStyle(ui::normalFont(), layout_.captionSize(15.5f), {32.5f, 25}));
    run(autoButtonFanfare(restScale(), 1.2f));
}

} // namespace tablebright
