/*
 * Puts the scrolling rules on a grey ground with a close button and, on leaving, hands the screen
 * back to the settings or the menu. The page is not laid out again on a turn: updateRotation
 * closes it and has the settings list open a new one.
 */
#include "consent/Tutorial.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "consent/TutorialScrollView.h"
#include "screen/MenuController.h"
#include "settings/SettingsScrollView.h"
#include "ui/Banner.h"
#include "ui/Buttons.h"
#include "ui/CardSheets.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

// The inset counts from the top left corner. On a plain phone 800 high the button stands at 26,
// 774; on an iPad at 26, 764.
Vec2 closeButtonPlace() {
    const Size visible = visibleSize();
    Vec2 inset{26, 26};
    if (bridge().isIphoneXSettings()) {
        // Only here is there room to move into the place of a hidden status bar.
        const float landscapeX = store().get(keys::SettingBar) ? 58 : 18;
        inset = visible.isPortrait() ? Vec2{35, 58} : Vec2{landscapeX, 30};
    }
    if (bridge().isIPad())
        inset.y += 10;
    return {inset.x, visible.height - inset.y};
}

} // namespace

Tutorial::Tutorial() : builtInPortrait_(contentSize().isPortrait()) {
    addChild(TutorialScrollView::createScene(), 11);
    ui::loadCardSheets();
    add<ColorLayer>({.z = 1}, Color{217, 217, 217}, 255, Size{1500, 1500});
    MenuController::startButtonEffect(ui::addButton(*this, {.at = closeButtonPlace(), .z = 12, .scale = 0.9f},
                                                    "ButtonCloseX.webp", [this] { pushCloseTutorial(); }));
    bridge().disableAds();
}

std::unique_ptr<Tutorial> Tutorial::createScene() {
    return std::make_unique<Tutorial>();
}

void Tutorial::pushCloseTutorial() {
    ui::playClick();
    close();
}

void Tutorial::updateRotation() {
    close();
    // The list is looked up afresh and no member is used, since close has already removed this
    // page.
    if (auto* list = SettingsScrollView::sharedInstance())
        list->pushTutorial();
}

void Tutorial::close() {
    if (auto* list = SettingsScrollView::sharedInstance())
        list->setvisibileChildren(true);
    if (auto* screen = MenuController::sharedInstance()) {
        const bool settingsOpen = screen->overlays.settingsOpen();
        // The banner rule is applied only when a settings screen exists but is not open, and the
        // page was built in portrait.
        if (screen->overlays.settingsScreen && !settingsOpen && builtInPortrait_)
            ui::applyBannerRule();
        screen->layerState = settingsOpen ? LayerState::Settings : LayerState::None;
    }
    removeFromParent();
}

} // namespace tablebright
