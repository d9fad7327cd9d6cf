/*
 * Builds the statistics popup once and afterwards only shows or hides it; whether it is open is
 * read from the frame's visibility alone. Opening has the list build its rows, and closing throws
 * them away and hands control back to the menu if there is one. A reset takes two taps: the first
 * swaps Reset for the two answers, and both answers end in sureNo, which brings Reset back and has
 * the list read the figures again.
 */
#include "results/Statistik.h"

#include "app/GameApplication.h"
#include "results/StatistikScrollView.h"
#include "screen/MenuController.h"
#include "table/GameEngine.h"
#include "ui/Banner.h"
#include "ui/Buttons.h"
#include "ui/CardSheets.h"
#include "ui/Fonts.h"
#include "ui/ListWindow.h"
#include "ui/Popups.h"
#include "ui/Sounds.h"

namespace tablebright {

// The frame comes first because the list and the four buttons are added to it as children.
Statistik::Statistik()
    : frame_(add<Sprite>({.z = 10, .opacity = 0, .visible = false}, "StatisticPopUp.webp")),
      list_(frame_.add<StatistikScrollView>({}, frame_.contentSize())),
      doneButton_(addButton("ButtonBackgroundGreenSmall.webp", 59, &Statistik::pushCloseStatistics)),
      resetButton_(addButton("ButtonBackgroundRedSmall.webp", -59, &Statistik::openDelete)),
      noButton_(addButton("ButtonDeleteNO.webp", -84, &Statistik::sureNo)),
      okButton_(addButton("ButtonDeleteOK.webp", -34, &Statistik::sureYes)) {
    ui::addVeil(frame_, -10, [this] { pushCloseStatisticsBig(); });
    ui::addHeading(frame_, localized("statisticB"), {.font = ui::boldFont(), .size = 30});
    ui::addMoreHint(frame_, ui::addFixedWindow(frame_, list_) - Vec2{0, 6});
    ui::addCaption(doneButton_, localized("done"), ui::captionStyle(ui::boldFont(), 18));
    addResetCaption();
    showConfirmation(false);
    updateRotation();
}

MenuItem& Statistik::addButton(std::string_view picture, float x, void (Statistik::*handler)()) {
    return ui::addButton(frame_, {.at = frame_.center() + Vec2{x, -144}, .z = 110}, picture,
                         [this, handler] { (this->*handler)(); });
}

void Statistik::addResetCaption() {
    auto& caption =
        ui::addCaption(resetButton_, localized("Reset"), ui::captionStyle(ui::boldFont(), 18, {40, 10}));
    // Moves the caption right to leave room for the trash icon, which hangs 15 to the left of it.
    caption.shift({7, 0});
    caption
        .add<Sprite>({.at = Vec2{-15, caption.center().y}, .z = 1, .scale = 0.68f, .opacity = 0},
                     "MenuIconTrash.webp")
        .run(sequence(delay(0.2f), fadeTo(0.25f, 242)));
}

void Statistik::updateRotation() {
    ui::placeFrame(frame_);
}

void Statistik::openStatistik() {
    bridge().disableAds();
    recordLayer(LayerState::Statistics);
    frame_.setVisible(true);
    list_.openStatistik();
    updateRotation();
    MenuController::startButtonEffect(resetButton_);
    MenuController::startButtonEffect(doneButton_);
}

void Statistik::pushCloseStatistics() {
    if (!isOpen())
        return;
    list_.closeStatistik();
    ui::playClick();
    // Without a menu the popup still hides itself and reloads the card sheets below.
    if (auto* screen = MenuController::sharedInstance()) {
        screen->layerState = LayerState::None;
        screen->setbackblackButtonOpacity(127.5f);
        screen->closeStatistik();
        screen->pushHide(false);
    }
    frame_.setVisible(false);
    ui::reloadCardSheets();
    if (GameEngine::sharedInstance())
        ui::applyBannerRule();
}

// The comparison picks one side of the swap. With shown false, Reset gives false != true and is
// offered, while NO and OK give false != false and are not; with shown true it is the other way
// round. The Done button takes no part.
void Statistik::showConfirmation(bool shown) {
    for (MenuItem* button : {&resetButton_, &noButton_, &okButton_}) {
        const bool offered = shown != (button == &resetButton_);
        ui::setOffered(*button, offered);
        if (offered)
            MenuController::startButtonEffect(*button);
    }
}

void Statistik::openDelete() {
    ui::playClick();
    showConfirmation(true);
}

void Statistik::sureNo() {
    ui::playClick();
    showConfirmation(false);
    list_.openStatistik();
}

void Statistik::sureYes() {
    ui::playClick();
    GameApplication::sharedInstance()->eraseAll();
    // Has to follow the erasing, because sureNo rebuilds the rows and would otherwise show the old
    // figures.
    sureNo();
}

} // namespace tablebright
