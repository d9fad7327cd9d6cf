/*
 * Runs the style popup: three tabs, one scrolling grid and a "done" button for each orientation,
 * all children of one panel. openStyle() is the way in for every tab; it reuses the grid or builds
 * a new one, then marks the tab and lays everything out. updateRotation() can run at any time, but
 * places the grid's window only once a grid exists. Closing merely hides the panel, so the grid is
 * still there at the next opening.
 */
#include "settings/styles/StylePopup.h"

#include "app/PlatformBridge.h"
#include "screen/MenuController.h"
#include "settings/styles/StyleScrollView.h"
#include "ui/Buttons.h"
#include "ui/CardSheets.h"
#include "ui/Fonts.h"
#include "ui/ListWindow.h"
#include "ui/Popups.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

/// In landscape the tabs and the "done" button stand in a column, and the grid moves aside for them.
constexpr float sideColumnX = -118;
constexpr float landscapeGridX = 60;

} // namespace

// panel_ has to stay the first member declared, since the initialisers after it add their nodes to
// it. The touch blocker is a button without an action, placed behind the other controls to catch
// stray taps.
StylePopup::StylePopup()
    : panel_(add<Sprite>({.z = 10, .opacity = 0, .visible = false}, "StatisticPopUpEmpty.webp")),
      touchBlocker_(
          ui::addButton(panel_, {.at = panel_.center(), .z = -1, .rotation = 90}, "noTouchBG.webp", {})),
      header_(panel_.add<Sprite>({.z = 1, .scale = 0.8f})),
      title_(panel_.add<ui::ShadowLabel>({.z = 1}, localized("Style"), ui::lightStyle(ui::boldFont(), 30))),
      divider_(ui::addListDivider(panel_)), moreHint_(ui::addMoreHint(panel_)),
      largeDoneButton_(addDoneButton("ButtonBackgroundGreenStyle.webp", 42)),
      smallDoneButton_(addDoneButton("ButtonBackgroundGreenSmall.webp", 2)),
      tabs_{addTab(StyleTab::Backgrounds, "backgroundStyle", &StylePopup::openStyleA),
            addTab(StyleTab::CardBacks, "cardbackStyle", &StylePopup::openStyleB),
            addTab(StyleTab::CardFaces, "cardfaceStyle", &StylePopup::openStyleC)} {
    ui::addVeil(panel_, -1);
    // Lets the fade in openStyle() reach the panel's children.
    panel_.setCascadeOpacity(true);
    largeDoneButton_.setScale(1.15f);
    smallDoneButton_.setScale(0.93f);
}

std::unique_ptr<StylePopup> StylePopup::createScene() {
    return std::make_unique<StylePopup>();
}

// The two button pictures need different caption heights, so captionLift raises the text above the
// button's middle: 42 for the large one, 2 for the small one.
MenuItem& StylePopup::addDoneButton(std::string_view picture, float captionLift) {
    auto& button = ui::addButton(panel_, {.z = 110}, picture, [this] { pushCloseStyle(); });
    ui::addCaption(button, localized("done"), ui::lightStyle(ui::boldFont(), 20))
        .setY(button.center().y + captionLift);
    MenuController::startButtonEffect(button);
    return button;
}

StylePopup::TabButton StylePopup::addTab(StyleTab tab, std::string_view captionKey,
                                         void (StylePopup::*open)()) {
    auto& button = ui::addButton(panel_, {.z = 600}, "styleTaps.webp", [this, open] { (this->*open)(); });
    auto& caption = button.add<ui::ShadowLabel>({.at = button.center(), .z = 1}, localized(captionKey),
                                                ui::captionStyle(ui::normalFont(), 12.5f, {36, 12.5f}),
                                                ui::Shadow{.offset = {-0.7f, -1.5f}});
    MenuController::startButtonEffect(button);
    return {tab, button, caption};
}

void StylePopup::openStyle(StyleTab tab) {
    panel_.setVisible(true);
    panel_.stopAllActions();
    // Starting at 250 is hardly visible, but it locks the popup: pushCloseStyle() wants exactly
    // 255, which is reached after a quarter of a second.
    panel_.setOpacity(250);
    panel_.run(fadeTo(0.25f, 255));

    // Current keeps whichever tab was last shown. On the very first opening there is no grid yet,
    // so even Current leads to replaceGrid(), with the backgrounds.
    if (tab != StyleTab::Current && tab != currentTab_) {
        currentTab_ = tab;
        grid_.remove();
    }
    ui::reloadCardSheets();
    if (grid_)
        grid_->updateOffset();
    else
        replaceGrid();
    markCurrentTab();
    // Must come after replaceGrid(), because a new grid and its masks have no place until
    // placeWindow() gives them one.
    updateRotation();
}

// Each mask is made for one particular grid, so the pair is replaced along with it.
void StylePopup::replaceGrid() {
    upperMask_.remove();
    lowerMask_.remove();
    grid_ = panel_.addChild(StyleScrollView::createScene(currentTab_));
    upperMask_ = panel_.add<ui::ListMask>({}, *grid_);
    lowerMask_ = panel_.add<ui::ListMask>({}, *grid_);
}

void StylePopup::markCurrentTab() {
    // Goes through all the tabs, so that the one left behind loses its highlight.
    for (const auto& [tab, button, caption] : tabs_) {
        const bool current = tab == currentTab_;
        button.setPictures(current ? "styleTapsSel.webp" : "styleTaps.webp", "styleTaps.webp");
        caption.setColor(current ? ui::lightText : Color{230, 230, 230});
    }
}

void StylePopup::updateRotation() {
    const Size visible = visibleSize();
    const bool portrait = visible.isPortrait();
    panel_.setPosition(visible.center());
    panel_.setScale(bridge().isIPad() ? 0.9f : 1.125f);
    touchBlocker_.setScale(portrait ? 1.75f : 1.25f, portrait ? 1.5f : 2.28f);
    placeHeaderAndButtons(portrait);
    if (grid_)
        placeWindow(portrait);
}

void StylePopup::placeHeaderAndButtons(bool portrait) {
    const Vec2 middle = panel_.center();
    header_.setPicture(portrait ? "HeaderBackgroundStyle.webp" : "HeaderBackgroundStyleQuer.webp");
    header_.setPosition(middle + Vec2{0, portrait ? 170 : 117});
    title_.setPosition(header_.position() + Vec2{0, 3});
    // In portrait the tabs stand side by side at x = -79, 0 and 79 from the middle. In landscape
    // they stack downwards at y = 63, 18 and -27.
    for (int place = 0; const TabButton& tab : tabs_) {
        tab.button.setPosition(middle +
                               (portrait ? Vec2{79 * (place - 1), 133} : Vec2{sideColumnX, 63 - 45 * place}));
        tab.button.setScale(portrait ? 1 : 1.27f);
        ++place;
    }
    largeDoneButton_.setPosition(middle + Vec2{0, -212});
    largeDoneButton_.setVisible(portrait);
    smallDoneButton_.setPosition(middle + Vec2{sideColumnX, -100});
    smallDoneButton_.setVisible(!portrait);
}

// Needs the grid and both masks, which replaceGrid() creates together.
void StylePopup::placeWindow(bool portrait) {
    const Vec2 middle = panel_.center();
    const bool tablet = bridge().isIPad();
    grid_->setPosition(portrait ? Vec2{0, -19} : Vec2{landscapeGridX, -40});

    // The grid shows between the masks: the upper one begins at the window's top edge, the lower
    // one ends at its bottom edge, hence the subtracted height. In portrait that leaves 119 +
    // 118.5 = 237.5 in height.
    const Size mask = portrait ? ui::ListMask::standardSize : Size{370, 250};
    const float left = portrait ? ui::ListMask::standardX : -25;
    const float bottom = portrait ? -118.5f : (tablet ? -149.5f : -128.5f);
    upperMask_->setContentSize(mask);
    upperMask_->setPosition(left, middle.y + (portrait ? 119 : 115));
    lowerMask_->setContentSize(mask);
    lowerMask_->setPosition(left, middle.y + bottom - mask.height);
    // Comes after the masks have been sized and placed, as they mark the limits of the clipping.
    ui::clipBetween(*grid_, *lowerMask_, *upperMask_);

    divider_.setPosition(middle + Vec2{portrait ? 0 : landscapeGridX, bottom - 0.5f});
    moreHint_.setPosition(divider_.position() + Vec2{0, -6});
    // A phone on its side has no room under the grid.
    divider_.setVisible(portrait || tablet);
    moreHint_.setVisible(portrait || tablet);
}

void StylePopup::pushCloseStyle() {
    // Opacity stays at 255 after closing, so the isOpen() test is what makes a second call do
    // nothing.
    if (panel_.opacity() != 255 || !isOpen())
        return;
    ui::playClick();
    panel_.setVisible(false);
    // Without a menu screen the popup still closes; only the screen's own state is left alone.
    if (auto* screen = MenuController::sharedInstance()) {
        screen->setbackblackButtonOpacity(127.5f);
        screen->layerState = LayerState::None;
        screen->closeStyle();
    }
}

} // namespace tablebright
