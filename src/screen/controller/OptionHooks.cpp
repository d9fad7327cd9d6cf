// Applies an option that the settings or the style picker have just stored.
#include "screen/MenuController.h"

#include "app/Edition.h"
#include "app/Keys.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/hud/TopLabels.h"
#include "table/GameEngine.h"
#include "ui/Background.h"

namespace tablebright {

// These hooks carry a changed option over to the running screen, so that no restart is needed.
// Some take the new value as an argument, others read it back from the store and so rely on its
// being stored first. Where sizes or positions may change, updateRotation follows as the last step
// of the screen's own layout.
void MenuController::pushParallax(bool on) {
    parallaxEnabled_ = on;
    director().setAccelerometerEnabled(on);
}

void MenuController::pushQuickUndo() {
    quickUndoButton.quickUndoEnabled = store().get(keys::SettingQuickUndo);
}

void MenuController::pushAutoPopup() {
    // Switching the option off needs no step here, as createAutoCompleteButton checks it before
    // opening the popup.
    if (store().get(keys::SettingAutoCompletePopup))
        autoOfferArmed = true;
}

void MenuController::pushPoints(bool shown) {
    topLabels.setTimeAndMovesShown(shown);
    updateRotation();
    if (gameEngine && isEdition(Edition::Klondike))
        gameEngine->updateRotation();
}

void MenuController::pushEventPopupDisable() {
    event.refreshNumber();
    bottomBar.secondRow.offerEvents(event.eventPopupEnabled());
    // Follows the offer, because placeBar withdraws the event button again when no event is known.
    updateRotation();
}

void MenuController::pushBackground(int id) {
    backgroundSprite.showStockPicture(id);
    updateRotation();
}

void MenuController::setBackgroundImageFromPicker(const SpriteFrame& photo, int rotation) {
    // The number and the rotation are both stored, since addBackground needs them to show the
    // photo again at the next start.
    store().set(keys::SettingBackground, ui::Background::photoNumber);
    store().set(keys::customImageRotation, rotation);
    backgroundSprite.showPhoto(photo, rotation);
    updateRotation();
    overlays.showPickedPhoto();
}

} // namespace tablebright
