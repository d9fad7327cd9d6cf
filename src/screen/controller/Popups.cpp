// The rating request, and the offer to finish the game with its popup and its Auto buttons.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/menu/Backdrop.h"
#include "screen/popups/AutoCompletePopup.h"
#include "screen/popups/RatingPopup.h"
#include "table/GameEngine.h"
#include "ui/Banner.h"
#include "ui/Sounds.h"

#include <utility>

namespace tablebright {

namespace {

// Both popups lie one step above the bar, and makeRoomForPopup clears the screens for them. An
// offer to finish the game arrives at createAutoCompleteButton, which opens the popup if it is
// armed and wanted and otherwise turns the undo buttons into Auto buttons. Declining the popup
// leads to those same buttons; accepting it starts the run. startAutoComplete is also reached from
// pushUndo.
constexpr Placement aboveTheBar{.z = 6};

} // namespace

void MenuController::makeRoomForPopup() {
    overlays.closeSettingsFast();
    overlays.closeStatistics();
    overlays.closeChallenges();
    if (overlays.consentOpen())
        removeFirstStartPopup();
    // Last, because a screen that closes brings the bar back.
    closePlayMenu();
    collapseBar();
}

void MenuController::openRating() {
    if (ratingPopup)
        return;
    makeRoomForPopup();
    ratingPopup = add<RatingPopup>(
        aboveTheBar, [this] { removeRatePopup(); }, [this] { openRatePopup(); });
}

void MenuController::removeRatePopup() {
    backdrop.backdropButton.setVisible(false);
    ratingPopup.remove();
    ui::applyBannerRule();
}

void MenuController::openRatePopup() {
    removeRatePopup();
    pushRateIt();
}

void MenuController::createAutoCompleteButton(bool on) {
    if (on) {
        // Vegas games get no offer, but switching the mode off still passes, as it does not enter
        // this block.
        if (vegasScored())
            return;
        // The exchange disarms the offer even if the option is off, so the popup opens once until
        // a deal or the option hook arms it again.
        if (std::exchange(autoOfferArmed, false) && store().get(keys::SettingAutoCompletePopup)) {
            openAutoPopup();
            return;
        }
        if (autoCompleteMode)
            return;
    }
    autoCompleteMode = on;
    quickUndoButton.setAutoFace(on);
    bottomBar.setAutoFace(on);
}

void MenuController::openAutoPopup() {
    if (autoPopup || wonPanel)
        return;
    makeRoomForPopup();
    autoPopup = add<AutoCompletePopup>(
        aboveTheBar, [this] { pushAutoPopupCancel(); }, [this] { pushAutoPopupComplete(); });
    bridge().disableAds();
}

void MenuController::pushAutoPopupCancel() {
    if (!autoPopup)
        return;
    removeAutoPopup();
    // The offer was disarmed when the popup opened, so this call goes on to the Auto buttons
    // instead of opening it again.
    createAutoCompleteButton(true);
    // makeRoomForPopup had lowered the bar, so the toggle raises it here.
    pushHide(false);
    ui::applyBannerRule();
}

void MenuController::pushAutoPopupComplete() {
    if (!autoPopup)
        return;
    removeAutoPopup();
    autoCompleteMode = true;
    if (tableShown())
        startAutoComplete();
}

void MenuController::removeAutoPopup() {
    // finishDeal calls this after every deal; without the check each would play the click.
    if (!autoPopup)
        return;
    ui::playClick();
    autoPopup.remove();
}

void MenuController::startAutoComplete() {
    // Needs a table: both callers ask tableShown() first, since gameEngine is used below without a
    // check.
    stopNoMoveAttention();
    bridge().disableAds();
    gameEngine->pushAutoCompleteNow();
    autoCompleteRunning = true;
    collapseBar();
    quickUndoButton.setOffered(false);
}

} // namespace tablebright
