/*
 * Slides the settings panel in and out and places its parts anew when the device turns or the page
 * changes. The constructor builds it hidden, openSettigs refreshes the list and starts the slide,
 * and finishOpening makes the buttons usable. Both ways of closing lead through slideOut to
 * finishClosing, which reports to the menu scene. The slide state guards all this: it starts as
 * In, and a close is accepted only once it is None.
 */
#include "settings/Settings.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "app/SoundPlayer.h"
#include "screen/MenuController.h"
#include "settings/OptionSnapshot.h"
#include "settings/ScrollHint.h"
#include "settings/SettingsScrollView.h"
#include "table/GameEngine.h"
#include "ui/Banner.h"
#include "ui/Buttons.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"
#include "ui/Popups.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

constexpr const char* panelPicture = "playBG.webp";

// Accepts each touch and, being in swallowing mode, keeps it from the nodes beneath.
class TouchShield : public Layer {
public:
    TouchShield() { setTouchMode(TouchMode::Swallowing); }
    bool touchBegan(const Touch& /*touch*/) override { return true; }
};

void applyEffectsSwitch() {
    SoundPlayer::setEnableEffects(store().get(keys::SettingSound));
}

void offerNewDeal() {
    bridge().showPopup(localized("AlertHeadSettings"), localized("AlertBodySettings"), localized("AlertNo"),
                       localized("AlertYes"), DialogTag::NewDealAfterSettings);
}

} // namespace

// The layout is measured from the panel's picture, so the panel must stay declared before the
// layout in the class.
Settings::Settings()
    : panel_(add<Sprite>({.z = 10, .visible = false}, panelPicture)),
      layout_(SettingsLayout::measure(panel_.contentSize())) {
    setAnchor(anchors::bottomLeft);
    setScale(layout_.scale);
    loadSettings();
}

void Settings::loadSettings() {
    buildPanel();
    buildHeading();
    createList();
    buildFooter();
    closeButton_ = addSideButton("ButtonCloseX.webp", [this] { pushCloseSettings(); });
    quitButton_ = addSideButton("ButtonAndroidEnd.webp", [this] { pushExit(); });
    // Quitting waits for finishOpening, because pushExit relies on slideOut, which
    // pushCloseSettingsFast skips while the panel is still arriving.
    quitButton_->setEnabled(false);
    placeParts();
}

void Settings::buildPanel() {
    panel_.setCascadeOpacity(true);
    // Both strips reach beyond the edge of the screen. The front one hides the rows that slide that way.
    const Vec2 outwards{-layout_.side() * panel_.width(), 0};
    // With a panel 200 wide that comes from the left, the back strip spans -200 to 200 and the
    // front one -200 to 0. The list has z 1, so it slides beneath the front strip on its way to
    // the About page.
    panel_.add<Sprite>({.at = panel_.center() + outwards / 2}, panelPicture).setScale(2, 50);
    panel_.add<Sprite>({.at = panel_.center() + outwards, .z = 10}, panelPicture).setScaleY(50);

    backdrop_ = ui::addVeil(panel_, -10, [this] { pushCloseSettingsBig(); });
}

void Settings::buildHeading() {
    header_ = panel_.add<Sprite>({.z = 1}, "HeaderBackgroundStat.webp");
    header_->setScale(0.82f, 0.79f);
    title_ = panel_.add<ui::ShadowLabel>({.z = 1}, localized("settingsB"),
                                         ui::captionStyle(ui::boldFont(), 25, {panel_.width() - 10, 45}));
}

void Settings::buildFooter() {
    footer_ = panel_.add<Sprite>({.z = 5}, "scrollMoreFooter.webp");
    footerLabel_ =
        panel_.add<Label>({.z = 6}, localized("seemore"), ui::captionStyle(ui::normalFont(), 10, {90, 17}));
    footerLabel_->setColor(colors::white);
    footerLabel_->run(ui::hintPulse());
}

MenuItem& Settings::addSideButton(std::string_view picture, MenuItem::Callback callback) {
    auto& button = ui::addButton(panel_, {.z = 6, .scale = 0.9f}, picture, std::move(callback));
    MenuController::startButtonEffect(button);
    return button;
}

void Settings::createList() {
    // On the first call there is no list yet. Later the old one goes before its replacement is
    // built.
    list_.remove();
    list_ = panel_.addChild(SettingsScrollView::createScene(), 1);
    list_->setPosition(layout_.list());
    // A new list takes no touches until openSettigs switches them on.
    list_->setTouchMode(TouchMode::Off);
}

void Settings::placeParts() {
    setPosition(layout_.overlayPosition());
    dressForPage();
    footerLabel_->setPosition(layout_.footer());
    footer_->setPosition(layout_.footer() + Vec2{40, 3});
    closeButton_->setPosition(layout_.closeButton());
    quitButton_->setPosition(layout_.quitButton(store().get(keys::SettingBar)));
    if (scrollHint_)
        scrollHint_->setPosition(layout_.scrollHint());
}

void Settings::dressForPage() {
    title_->setText(localized(page_ == SettingsPage::About ? "aboutchoose" : "settingsB"));
    title_->setPosition(layout_.title(page_));
    header_->setPosition(layout_.header(page_));
    // The About page does not scroll, and in landscape its last line lies where the footer does.
    footer_->setVisible(page_ == SettingsPage::Main);
    footerLabel_->setVisible(page_ == SettingsPage::Main);
}

void Settings::setState(SettingsPage page) {
    page_ = page;
    dressForPage();
    if (page != SettingsPage::About)
        return;
    // Only the way to the About page needs a fade, since on the main page the heading stands above
    // the screen.
    for (Node* part : std::initializer_list<Node*>{title_, header_}) {
        part->setOpacity(0);
        part->run(fadeIn(0.5f));
    }
}

void Settings::updateRotation() {
    // Kept before the new measurement, so that the two ways of holding the device can be compared
    // below.
    const bool wasTall = layout_.tall();
    layout_ = SettingsLayout::measure(panel_.contentSize());
    // The turn leaves the About page for the rows, which the back key then closes. A screen that has
    // opened since, while this overlay slides away, keeps the layer it recorded.
    if (page_ != SettingsPage::Main && !isLeaving())
        recordLayer(LayerState::Settings);
    page_ = SettingsPage::Main;
    placeParts();
    if (isLeaving())
        return;
    // A turn during the opening slide ends it at once, as its target was computed for the old
    // screen.
    finishOpening();
    // Only a long phone's rows depend on the way it is held.
    if (layout_.tall() != wasTall) {
        // The new list starts with touches off and unrefreshed labels, so an open overlay has to
        // go through openSettigs again.
        createList();
        if (open_)
            openSettigs(true);
    }
}

void Settings::openSettigs(bool instant) {
    // A turn of the device must not call back an overlay that is on its way out.
    if (isLeaving())
        return;
    open_ = true;
    panel_.setVisible(true);

    list_->reCalculateAllVars();
    list_->updateLabels();
    // A turn on the About page leaves the list shifted sideways. This puts it back beside the
    // panel's edge.
    list_->setPosition(layout_.list());
    list_->setTouchMode(TouchMode::Swallowing);
    takeOptionSnapshot();
    bridge().disableAds();

    if (instant) {
        finishOpening();
        return;
    }
    slide_ = Slide::In;
    // The slide starts 200 towards the edge the panel comes from and takes 0.2 seconds. Until it
    // ends, the state stays In and the close button has no effect.
    panel_.setPosition(layout_.panelRetracted(200));
    panel_.run(sequence(easeOut(moveTo(0.2f, layout_.panelOpen()), 1.4f), call([this] { finishOpening(); })));
    offerScrollHint();
}

// Serves as the end of the slide and as a shortcut past it. Stopping the actions first keeps an
// unfinished move from pulling the panel away from its final place.
void Settings::finishOpening() {
    slide_ = Slide::None;
    panel_.stopAllActions();
    panel_.setPosition(layout_.panelOpen());
    quitButton_->setEnabled(true);
}

// Can be called repeatedly: a hint that is already there stays, and once the player has scrolled
// none is added.
void Settings::offerScrollHint() {
    if (store().get(keys::hasScrolled))
        scrollHint_.remove();
    else if (!scrollHint_)
        scrollHint_ = panel_.add<ScrollHint>({.at = layout_.scrollHint(), .z = 6});
}

void Settings::firstTimeScrolled() {
    // The list calls this on each update while it is far enough down, so the store is written only
    // while a hint is showing.
    if (!scrollHint_)
        return;
    store().set(keys::hasScrolled, true);
    scrollHint_.remove();
}

void Settings::pushCloseSettings() {
    if (slide_ != Slide::None)
        return;
    // The switch is applied before the click, so that the click already follows the stored sound
    // setting.
    applyEffectsSwitch();
    ui::playClick();
    if (page_ != SettingsPage::Main) {
        // On the About page the panel stays. The list slides back and reports the main page
        // through setState, which changes the page held here.
        recordLayer(LayerState::Settings);
        list_->pushBack();
        return;
    }
    recordLayer(LayerState::None);
    // Cleared at the start of the slide, whereas pushCloseSettingsFast leaves it set until
    // finishClosing.
    open_ = false;
    slideOut(1.5f);
    if (optionsChangedSinceSnapshot())
        offerNewDeal();
    if (!layout_.portrait())
        bridge().disableAds();
    else if (GameEngine::sharedInstance())
        ui::applyBannerRule();
}

void Settings::pushCloseSettingsBig() {
    // On the About page a tap on the backdrop does nothing, where the close button would go back
    // to the list.
    if (page_ == SettingsPage::Main)
        pushCloseSettings();
}

void Settings::pushCloseSettingsFast() {
    applyEffectsSwitch();
    bridge().disableAds();
    if (slide_ == Slide::None)
        slideOut(1.4f);
}

void Settings::pushExit() {
    quitButton_->setEnabled(false);
    // Only noted here. finishClosing reads it, so the app closes after the panel has slid out.
    exitPending_ = true;
    pushCloseSettingsFast();
}

void Settings::slideOut(float easeRate) {
    slide_ = Slide::Out;
    // A row pressed now would open a page of an overlay that is about to be removed.
    add<TouchShield>({.z = 11});
    if (auto* scene = MenuController::sharedInstance())
        scene->pushHide(false);
    backdrop_->run(fadeOut(0.2f));
    closeButton_->setVisible(false);
    quitButton_->setVisible(false);
    panel_.run(sequence(easeOut(moveTo(0.3f, layout_.panelRetracted(350)), easeRate),
                        call([this] { finishClosing(); })));
}

void Settings::finishClosing() {
    open_ = false;
    if (exitPending_) {
        recordLayer(LayerState::None);
        bridge().closeApp();
    }
    // The scene may remove this overlay in response, so no member should be used after this call.
    if (auto* scene = MenuController::sharedInstance())
        scene->settingsClosed();
}

} // namespace tablebright
