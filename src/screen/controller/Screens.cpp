// Making way for the settings, the style picker, the tutorial and the consent screen, and tidying up after.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/menu/Backdrop.h"
#include "ui/Banner.h"
#include "ui/CardSheets.h"
#include "ui/Sounds.h"

#include <algorithm>

namespace tablebright {

namespace {

/// The second variant is never shown, and the count stops at the last.
int nextTrackingPrompt(int shownBefore) {
    constexpr int last = 19;
    // From 0 comes 1, from 1 and from 2 comes 3, from 18 comes 19, and 19 stays 19 because the
    // minimum caps it at 18 before 1 is added.
    return shownBefore == 1 ? 3 : std::min(shownBefore, last - 1) + 1;
}

void openConsent(MenuController& screen, int mode) {
    screen.collapseBar();
    // Stored before the screen opens. Mode 0 is the first consent; the tracking prompts pass their
    // own number, which starts at 1.
    store().set(keys::GDPRSceneATTpopup, mode);
    screen.overlays.openConsent();
}

} // namespace

void MenuController::pushSettings() {
    if (openersBlocked())
        return;
    overlays.createSettings();
    // Set before the early return, so a call while the settings are already open still brings the
    // layer back from a sub-page.
    layerState = LayerState::Settings;
    if (overlays.settingsOpen())
        return;
    overlays.closeStatistics();
    overlays.closeChallenges();
    closePlayMenu();
    collapseBar();
    ui::playClick();
    overlays.openSettings();
}

void MenuController::settingsClosed() {
    overlays.removeSettings();
    // A fast close records no layer, and a popup that takes the settings' place has none of its own.
    if (layerState == LayerState::Settings || layerState == LayerState::SettingsSubPage)
        layerState = LayerState::None;
    ui::reloadCardSheets();
}

void MenuController::pushStyle(StyleTab tab) {
    store().set(keys::stylePopupOpened, true);
    layerState = LayerState::StylePicker;
    // The bar stays down while the picker is open; closeStyle raises it, unless the way leads back
    // to the settings.
    collapseBar();
    ui::playClick();
    overlays.openStylePicker(tab);
    bridge().disableAds();
    backdrop.showPanel(PanelContent::StylePicker);
    // Starts from zero so that the panel fades in over a quarter of a second instead of appearing
    // at once.
    backdrop.playMenuPanel.setOpacity(0);
    backdrop.playMenuPanel.run(fadeIn(0.25f));
}

void MenuController::closeStyle() {
    backdrop.hidePanel();
    // A picker opened from the settings goes back to them and keeps the veil. Otherwise the player
    // returns to the table: the bar comes up, the veil goes, and the banner rule applies if there
    // is a table.
    if (overlays.styleOpenedFromSettings) {
        pushSettings();
        backdrop.setVeilOpacity(Backdrop::veilOpacity);
    } else {
        pushHide(false);
        backdrop.setVeilOpacity(0);
        if (gameEngine)
            ui::applyBannerRule();
    }
    overlays.removeStylePicker();
    ui::reloadCardSheets();
}

void MenuController::closeStatistik() {
    backdrop.hidePanel();
    backdrop.setVeilOpacity(0);
}

void MenuController::pushTutorial() {
    bridge().disableAds();
    layerState = LayerState::Tutorial;
    overlays.openTutorial();
}

void MenuController::firstStartPopup() {
    // Both marks are needed: consent without the firstAd key still brings the screen up.
    const bool consented = !store().get(keys::firstAd).empty() && store().get(keys::SettingGDPR);
    if (consented || overlays.consentOpen())
        return;
    openConsent(*this, 0);
    // The constructor reads playedGames into playedGamesAtStart only after this, so a first start
    // begins at 0 there too.
    store().set(keys::playedGames, 0);
    store().set(keys::playedGamesOne, 0);
}

void MenuController::openATTPopup() {
    // Returns before the prompt number moves on, so a prompt that cannot be shown is not skipped.
    if (overlays.consentOpen())
        return;
    const int prompt = nextTrackingPrompt(store().get(keys::GDPRSceneATTpopupShowed));
    store().set(keys::GDPRSceneATTpopupShowed, prompt);
    openConsent(*this, prompt);
    bridge().disableAds();
}

void MenuController::removeGDPR() {
    overlays.consentDimPanel.remove();
}

void MenuController::removeFirstStartPopup() {
    ui::playClick();
}

void MenuController::setbackblackButtonOpacity(float opacity) {
    // The fraction is cut off, not rounded: 127.9 becomes 127.
    backdrop.setVeilOpacity(static_cast<int>(opacity));
}

void MenuController::startButtonEffect(Node& node) {
    // Cascading makes the children of the node fade in with it; otherwise they would stand there
    // at full strength from the start.
    node.setCascadeOpacity(true);
    node.setOpacity(0);
    node.run(fadeIn(0.35f));
}

} // namespace tablebright
