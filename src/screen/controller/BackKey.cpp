// The back key closes the layer that was last recorded, and with nothing open the app.
#include "screen/MenuController.h"

#include "app/PlatformBridge.h"

namespace tablebright {

namespace {

void closeTopLayer(MenuController& screen) {
    Overlays& overlays = screen.overlays;
    // Settings may still lie beneath the layer that closes, and then become the next one for the
    // back key.
    const auto settleOnWhatIsLeft = [&] {
        screen.layerState = overlays.settingsOpen() ? LayerState::Settings : LayerState::None;
    };
    // The play menu, settings and statistics cases do not touch the recorded layer here; updating
    // it is left to the calls they make.
    switch (screen.layerState) {
        case LayerState::None: bridge().closeApp(); break;
        case LayerState::PlayMenu: screen.pushCancel(); break;
        case LayerState::Settings: overlays.closeSettings(); break;
        case LayerState::Statistics: overlays.closeStatistics(); break;
        case LayerState::StylePicker:
            overlays.closeStylePicker();
            // The picker may still be open after the request. The layer then stays recorded, so
            // the next press reaches the picker again.
            if (!overlays.stylePickerOpen())
                settleOnWhatIsLeft();
            break;
        case LayerState::Tutorial:
            overlays.closeTutorial();
            settleOnWhatIsLeft();
            // Open settings are laid out again once the tutorial has been told to close; without
            // them this does nothing.
            overlays.layOutSettings();
            break;
        case LayerState::Challenges:
            overlays.closeChallenges();
            if (!overlays.challengesOpen()) // the hall of fame only steps back to its event
                screen.layerState = LayerState::None;
            break;
        case LayerState::SettingsSubPage:
            // Recorded before the step back, so that anything the list records while leaving has
            // the last word.
            settleOnWhatIsLeft();
            overlays.leaveSettingsSubPage();
            break;
    }
}

} // namespace

void MenuController::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back)
        return;
    if (!backKeyLocked)
        closeTopLayer(*this);
    // Keeps a quick double press from closing two layers, or from closing a layer and then the
    // app.
    backKeyLocked = true;
    after(0.5f, [this] { backKeyLocked = false; });
}

} // namespace tablebright
