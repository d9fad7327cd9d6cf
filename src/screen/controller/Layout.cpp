// The layout step. Every run starts from the current sizes and options, so it may run at any time.
#include "screen/MenuController.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "screen/hud/BottomBar.h"
#include "screen/hud/QuickUndoButton.h"
#include "screen/hud/TopLabels.h"
#include "screen/menu/Backdrop.h"
#include "screen/menu/PlayMenu.h"
#include "screen/popups/AutoCompletePopup.h"
#include "screen/popups/RatingPopup.h"
#include "table/GameEngine.h"
#include "ui/Background.h"
#include "ui/Banner.h"
#include "ui/CardSheets.h"

namespace tablebright {

namespace {

// updateRotation measures the screen first, because the placing steps read the layout it stores.
// It then places the table, the background, the labels, the bar, the menus and the popups, and
// ends with the choice of banner and the card sheets. The table and the popups are optional and
// are skipped when absent. Which panel shares the backdrop is worked out anew from the open
// overlays on each run.
PanelContent panelContent(const Overlays& overlays) {
    // The order decides when several are open: challenges come before the style picker, then
    // statistics, and the play menu is what remains.
    if (overlays.challengesOpen())
        return PanelContent::Challenges;
    if (overlays.stylePickerOpen())
        return PanelContent::StylePicker;
    return overlays.statisticsOpen() ? PanelContent::Statistics : PanelContent::PlayMenu;
}

void placePopups(MenuController& screen) {
    screen.placeWonFlow();
    if (screen.ratingPopup)
        screen.ratingPopup->setPosition(screen.layout.visible.center());
    if (screen.autoPopup)
        screen.autoPopup->place();
}

void requestBanner(const MenuController& screen) {
    const bool playing = screen.gameEngine && !screen.gameEngine->getGewonnen();
    // A banner needs an unfinished game, portrait format and nothing in front of the table;
    // failing any of these, ads are switched off.
    if (playing && !screen.playInterrupted() && !screen.overlays.stylePickerOpen() &&
        screen.layout.portrait())
        ui::applyBannerRule();
    else
        bridge().disableAds();
}

} // namespace

ScreenLayout MenuController::measure(int cutoutOffset) {
    return {.visible = visibleSize(),
            .tablet = bridge().isIPad(),
            .longPhone = bridge().isIphoneXSettings(),
            .largeTablet = bridge().isIpadXSettings(),
            .softKeys = bridge().deviceHasSoftKeys(),
            .statusBarShown = store().get(keys::SettingBar),
            .handSign = store().get(keys::SettingLeft) ? -1.0f : 1.0f,
            .cutoutOffset = cutoutOffset};
}

void MenuController::updateRotation() {
    // The cutout offset is the one value measure cannot fetch for itself, so it is carried over
    // from the last layout.
    layout = measure(layout.cutoutOffset);
    rotateHint_.remove();
    placeTable();
    backgroundSprite.place();
    topLabels.place(layout);
    placeBar();
    quickUndoButton.place();
    backdrop.place(panelContent(overlays));
    playMenu.place();
    placePopups(*this);
    requestBanner(*this);
    ui::reloadCardSheets();
}

void MenuController::placeTable() {
    // There is no table after a finished Klondike game is resumed; addTable places a later one by
    // itself.
    if (!gameEngine)
        return;
    // The table lays itself out for the left hand; mirroring it would turn the cards into mirror writing.
    gameEngine->setScale(layout.tableScale());
    // Without parallax a zero vector replaces the tilt, so an old tilt value cannot shift the
    // table.
    gameEngine->setPosition(layout.tablePosition(parallaxEnabled_ ? tilt_ : Vec2{}));
}

void MenuController::placeBar() {
    bottomBar.place();
    // The second row is fitted to the bar's width, so the bar is placed before it.
    bottomBar.secondRow.place(layout, bottomBar.width(), event.known());
    event.refreshNumber();
    // This only withdraws the event button; showEventIcons and the option hook are what offer it.
    if (!event.known())
        bottomBar.secondRow.offerEvents(false);
    retireTutorialButton();
}

} // namespace tablebright
