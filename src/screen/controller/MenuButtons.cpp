// Opening and closing the play menu, and the screens that share its backdrop.
#include "screen/MenuController.h"

#include "app/Config.h"
#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "results/EventProgress.h"
#include "screen/hud/BottomBar.h"
#include "screen/menu/Backdrop.h"
#include "screen/menu/PlayMenu.h"
#include "ui/Banner.h"
#include "ui/CardSheets.h"
#include "ui/Sounds.h"

namespace tablebright {

namespace {

// pushPlay is a toggle for the play menu and the centre of this code: it clears the other
// overlays, flips the bar, then opens or closes the menu and records the layer. The statistics,
// calendar and event openers go through bringUpPanel, which runs the menu through that toggle and
// leaves their panel on the backdrop. They open their own overlay only afterwards, since pushPlay
// would close it again. pushCancel is the way back to the table and restores the banner that
// pushPlay switched off.
void bringUpPanel(MenuController& screen, PanelContent content) {
    // Every way to these screens leads through the play menu, whose opening clears all else away.
    if (!screen.playMenuOpen())
        screen.pushPlay();
    screen.collapseBar();
    screen.backdrop.setVeilOpacity(0);
    // The menu is open by now, so this second call closes it and leaves the backdrop to the panel.
    screen.pushPlay();
    // Closing the menu has flipped the bar back up, so it has to be lowered once more.
    screen.collapseBar();
    screen.backdrop.showPanel(content);
}

} // namespace

bool MenuController::playMenuOpen() const {
    return playMenu.isOpen();
}

void MenuController::pushPlay() {
    overlays.closeStatistics();
    overlays.dropChallenges();
    overlays.closeStylePicker();
    overlays.closeSettingsFast();
    bridge().disableAds();
    stopNoMoveAttention();
    pushHide(false);
    // Read after the toggle: a bar that has come back up means the menu is closing.
    ui::playUnlessReduced(barShown() ? "menu_out.caf" : "menu_in.caf");

    if (playMenuOpen()) {
        layerState = LayerState::None;
        playMenu.close();
        backdrop.fadeOutAfterMenu();
    } else {
        layerState = LayerState::PlayMenu;
        ui::reloadCardSheets();
        // Done before the menu opens, because open is told whether the event is known.
        event.refreshNumber();
        playMenu.open(event.known(), bridge().needsUpdate());
        backdrop.fadeInForMenu();
    }
}

void MenuController::closePlayMenu() {
    // The check matters, since pushPlay would open a closed menu.
    if (playMenuOpen())
        pushPlay();
}

void MenuController::pushCancel() {
    // A deal can arrive under these, and the back key must still close them rather than the app.
    if (!overlays.settingsOpen() && !overlays.stylePickerOpen() && !overlays.tutorialOpen() &&
        !overlays.challengesOpen())
        layerState = LayerState::None;
    closePlayMenu();
    // Follows closePlayMenu, whose pushPlay stops the attention on the play button; without a
    // table that button should draw the eye again.
    if (!tableShown())
        noPossibleMove(true);
    ui::applyBannerRule();
}

void MenuController::pushUpdate() {
    ui::playClick();
    // With no stored edition FreeCell is taken, and Pyramid is sent to FreeCell's package as well.
    const Edition edition = storedEdition().value_or(Edition::FreeCell);
    bridge().openMarketURL(config::of(edition == Edition::Pyramid ? Edition::FreeCell : edition).packageId);
}

bool MenuController::openersBlocked() const {
    return overlays.consentOpen() || wonPanelOpen;
}

void MenuController::pushStatistik() {
    if (overlays.statisticsOpen() || openersBlocked())
        return;
    overlays.closeSettingsFast();
    overlays.closeChallenges();
    ui::playClick();
    bringUpPanel(*this, PanelContent::Statistics);
    overlays.openStatistics();
}

void MenuController::pushChallenge() {
    if (overlays.challengesOpen() || openersBlocked())
        return;
    store().set(keys::newNotiDot, "FALSE");
    bringUpPanel(*this, PanelContent::Challenges);
    playMenu.showChallengeDot(false);
    overlays.openCalendar();
}

void MenuController::pushEvents() {
    if (overlays.challengesOpen() || openersBlocked())
        return;
    bringUpPanel(*this, PanelContent::Challenges);
    overlays.openEvents();
}

void MenuController::setNotiDot() {
    playMenu.showChallengeDot(true);
}

void MenuController::showEventIcons() {
    bottomBar.secondRow.offerEvents(event.eventPopupEnabled());
    bottomBar.secondRow.showEvent(event.currentEventNumber, isEventCompleted());
    playMenu.eventTile.showEvent(event.currentEventNumber, isEventCompleted());
}

} // namespace tablebright
