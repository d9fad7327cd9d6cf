/*
 * Leads the player from the consent text, with a detour to the privacy-rights text, to the
 * introduction and out. The main button drives this through pushCloseGDPR, which goes by the text
 * page's visibility. Popup and text page each keep a flag for the page shown; updateCCPA and
 * GDPRScrollView::pushCCPA call each other to hold the two in step. The constructor adds the
 * buttons before the text page and opens last, because opening places all of them.
 */
#include "consent/GDPR.h"

#include "app/Keys.h"
#include "app/PlatformBridge.h"
#include "consent/GDPRScrollView.h"
#include "consent/IntroPages.h"
#include "screen/MenuController.h"
#include "ui/Buttons.h"
#include "ui/CardSheets.h"
#include "ui/Fonts.h"
#include "ui/ListWindow.h"
#include "ui/Popups.h"
#include "ui/Sounds.h"

namespace tablebright {
namespace {

// From the frame's middle.
constexpr float buttonRow = -144;

} // namespace

GDPR::GDPR()
    : backdrop_(add<Sprite>({.z = 5, .opacity = 209}, "playBG.webp")),
      frame_(add<Sprite>({.z = 10, .opacity = 0, .visible = false}, "StatisticPopUp.webp")) {
    ui::loadCardSheets();
    ui::addVeil(frame_, -1);
    headline_ = ui::addHeading(frame_, localized("GDPR_Headline"),
                               ui::captionStyle(ui::boldFont(), 30, {115, 22.5f}));
    addButtons();
    addTextPage();
    openGDPR();
    store().set(keys::GDPRSceneATTpopup, store().get(keys::GDPRSceneATTpopupShowed));
}

std::unique_ptr<GDPR> GDPR::createScene() {
    return std::make_unique<GDPR>();
}

void GDPR::addButtons() {
    auto& menu = frame_.add<Menu>({.z = 16});
    mainButton_ = menu.add<MenuItem>({}, "ButtonBackgroundGreenRate.webp", [this] { pushCloseGDPR(); });
    mainCaption_ =
        ui::addCaption(*mainButton_, localized("OK"), ui::captionStyle(ui::boldFont(), 21.5f, {72, 15}));
    // One round takes 3.65 s: a wait of 3.25 s, 0.2 s up to 1.08 and 0.2 s back. It runs until
    // showIntroduction stops it.
    mainButton_->run(
        repeatForever(sequence(delay(3.25f), easeInOut(scaleTo(0.2f, 1.08f)), easeInOut(scaleTo(0.2f, 1)))));
    closeButton_ = menu.add<MenuItem>({.at = frame_.center() + Vec2{-85, buttonRow}}, "ButtonCloseX.webp",
                                      [this] { updateCCPA(); });
    setConsentPageShown(true);
}

void GDPR::addTextPage() {
    textPage_ = frame_.addChild(GDPRScrollView::createScene());
    hint_ = ui::addMoreHint(frame_, ui::addFixedWindow(frame_, *textPage_) + Vec2{115, -6});
    hint_->setAnchor(anchors::right);
}

void GDPR::openGDPR() {
    frame_.setVisible(true);
    textPage_->openStatistik();
    updateRotation();
}

void GDPR::updateRotation() {
    ui::placeFrame(frame_);
    backdrop_.setPosition(frame_.position());
    backdrop_.setScale(ui::frameIsEnlarged() ? 1.25f : 1, 50);
    placeButtons();
    if (introduction_)
        introduction_->placeArrows();
}

void GDPR::placeButtons() {
    // The shift of 25 makes room for the close button, which stands 85 left of the middle.
    mainButton_->setPosition(frame_.center() + Vec2{consentPageShown_ ? 0 : 25, buttonRow});
}

void GDPR::setConsentPageShown(bool shown) {
    consentPageShown_ = shown;
    ui::setOffered(*closeButton_, !shown);
    placeButtons();
}

// When the text has just turned to the rights page, the flag becomes false and the call ends here.
// When the close button is pressed, it becomes true and the text is told to turn back; arriving on
// the consent page it does not call here again, so the two never loop.
void GDPR::updateCCPA() {
    setConsentPageShown(!consentPageShown_);
    if (consentPageShown_)
        textPage_->pushCCPA();
}

void GDPR::pushCloseGDPR() {
    ui::playClick();
    if (textPage_->isVisible())
        accept();
    else
        close();
}

void GDPR::accept() {
    bridge().sendFirebaseEvent("Conversion_Accept");
    store().set(keys::SettingGDPR, true);
    bridge().initFirebase();
    bridge().setAnalyticsCollectionEnabled(true);
    setConsentPageShown(true);
    // Hiding the page is also what makes the next press of the main button close the popup.
    textPage_->setVisible(false);
    hint_->setVisible(false);
    showIntroduction();
}

void GDPR::showIntroduction() {
    introduction_ = frame_.add<IntroPages>({.at = frame_.center(), .z = 16});
    headline_->setText(localized("TutNewHead"));
    headline_->setFontSize(25);

    mainButton_->setPicture("ButtonBackgroundGreenSmall.webp");
    mainButton_->setY(frame_.center().y + IntroPages::buttonRow());
    // The first pulse would keep pulling the scale towards 1 and 1.08 against the new one, which
    // swings between 1.1 and 1.2.
    mainButton_->stopAllActions();
    mainButton_->setScale(1.1f);
    mainButton_->run(repeatForever(sequence(scaleTo(0.2f, 1.1f), delay(5), scaleTo(0.2f, 1.2f))));
    mainCaption_->setText(localized("CloseNew"));
    mainCaption_->setPosition(mainButton_->center() + Vec2{0, 2});
    // The first box is wider than this button.
    mainCaption_->setBox({mainButton_->width() - 18, 30});
}

void GDPR::pushNextTut() {
    if (introduction_)
        introduction_->showPage(IntroPages::Page::Second);
}

void GDPR::pushPrevTut() {
    if (introduction_)
        introduction_->showPage(IntroPages::Page::First);
}

void GDPR::close() {
    if (auto* screen = MenuController::sharedInstance()) {
        screen->pushHide(false);
        screen->removeGDPR();
    }
    store().set(keys::firstAd, "test");
    // Nothing after this uses a member, as the popup may no longer exist.
    removeFromParent();
    ui::reloadCardSheets();
}

} // namespace tablebright
