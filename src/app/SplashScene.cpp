/*
 * Shows the background, logo and cards while timers run, then hands over to the menu. The
 * constructor builds the nodes, places them and starts two timers: a short one for the services
 * and one of 1.95 seconds for loadDelayThings. That call fades everything out, fills the store
 * with its first values and only then brings up the next scene.
 */
#include "app/SplashScene.h"

#include "app/GameApplication.h"
#include "app/Keys.h"
#include "app/Language.h"
#include "app/OneOf.h"
#include "screen/MenuController.h"
#include "ui/CardFan.h"

namespace tablebright {
namespace {

constexpr float cardScale = 0.5f;
constexpr int glowOpacity = 170;
constexpr float fadeOutSeconds = 0.2f;

void startServices() {
    for (const auto state :
         {keys::BackgroundsOnDemandState, keys::CardFrontsOnDemandState, keys::MusicOnDemandState})
        store().set(state, "available");
    if (store().get(keys::SettingGDPR))
        bridge().createAdvertising();
}

void fadeOutFrom(Node& node, int opacity) {
    // The intro or the pulse may still be running and would go on changing the opacity against the
    // fade.
    node.stopAllActions();
    node.setOpacity(opacity);
    node.run(fadeOut(fadeOutSeconds));
}

void showGameScene() {
    director().runScene(MenuController::createScene());
}

} // namespace

SplashScene::SplashScene() {
    addBackground();
    addLogo();
    addCards();
    after(1.95f, [this] { loadDelayThings(); });
    after(0.1f, startServices);
    bridge().disableAds();
    // Comes last because it places the logo and the cards, which must exist by then.
    updateRotation();
}

std::unique_ptr<SplashScene> SplashScene::createScene() {
    return std::make_unique<SplashScene>();
}

void SplashScene::addBackground() {
    const int number = ui::Background::storedNumber();
    // For a photo background_ stays null, and with it the glow; a plain dark layer stands in.
    if (ui::Background::isStoredPhoto(number))
        add<ColorLayer>({}, Color{24, 24, 24}, 255, Size{3500, 3500});
    else
        background_ = add<ui::Background>({.z = -10}, number, ui::Background::Fallback::ByItsNumber);
    // The first frame shows it alone: it decodes while the driver compiles the shaders.
    if (background_)
        pictures().decodeAhead(background_->picture());
}

void SplashScene::addLogo() {
    logo_ = add<Sprite>({.scale = 0.55f, .opacity = 0},
                        logoPicture(device().languageCode, bridge().getDeviceLocale()));
    // Three pulses of 1.5 seconds after 0.45 seconds of intro would last 4.95 seconds, so the
    // hand-over normally cuts them short.
    const Action pulse = sequence(fadeTo(0.75f, background_ ? 225 : 150), fadeTo(0.75f, 255));
    logo_->run(sequence(delay(0.1f), fadeIn(0.35f), repeat(pulse, 3)));
    if (background_) {
        glow_ = logo_->add<Sprite>(
            {.at = logo_->center() + Vec2{0, 100}, .z = -1, .scale = 1.2f, .opacity = 0}, "LoadingBG.webp");
        glow_->run(sequence(delay(0.1f), fadeTo(0.25f, glowOpacity)));
    }
}

void SplashScene::addCards() {
    const bool fromTheRight = oneOf(device().languageCode, {"ar", "he"});
    for (std::size_t turn = 1; turn <= ui::cardFan.size(); ++turn) {
        // The turn sets when a card appears, the index its place in the fan. With four cards the
        // first turn takes index 0, or 3 from the right.
        const std::size_t index = fromTheRight ? ui::cardFan.size() - turn : turn - 1;
        cards_[index] =
            add<Sprite>({.scale = cardScale, .rotation = ui::cardFan[index].rotation, .opacity = 0},
                        ui::cardFan[index].picture);
        // Card k starts to grow after 1.05 + 0.1k seconds: the first at 1.15, the fourth at 1.45,
        // which ends at 1.65, before the hand-over.
        const auto k = static_cast<float>(turn);
        cards_[index]->run(sequence(delay(0.2f * k), fadeIn(0.15f), delay(0.9f - 0.1f * k),
                                    scaleBy(0.1f, 1.1f), scaleBy(0.1f, 0.91f)));
    }
}

void SplashScene::updateRotation() {
    if (background_)
        background_->place();
    const Vec2 middle = visibleSize().center();
    logo_->setPosition(middle + Vec2{0, -55});
    for (std::size_t index = 0; index < ui::cardFan.size(); ++index)
        cards_[index]->setPosition(middle + ui::cardFan[index].offset);
}

void SplashScene::loadDelayThings() {
    if (handedOver_)
        return;
    handedOver_ = true;
    stopAllActions();
    fadeOutFrom(*logo_, 255);
    for (Sprite* card : cards_) {
        fadeOutFrom(*card, 255);
        // The card may have been stopped in mid-growth, and even a finished one is slightly off,
        // as 1.1 times 0.91 is 1.001.
        card->setScale(cardScale);
    }
    if (glow_)
        fadeOutFrom(*glow_, glowOpacity);

    // Has to precede showGameScene, so that the menu finds the store set up.
    GameApplication::sharedInstance()->setUserDefaults();
    clearSharedInstance();
    if (glow_)
        after(fadeOutSeconds, showGameScene);
    else
        showGameScene();
    updateRotation();
}

} // namespace tablebright
