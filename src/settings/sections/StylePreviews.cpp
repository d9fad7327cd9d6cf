/*
 * Builds three framed thumbnails and fills them from the stored settings. The constructor and
 * refresh() share the same steps: showBackground() hands a stored photo to showPhoto(), while
 * showCards() looks up the back and the deck each time.
 */
#include "settings/sections/StylePreviews.h"

#include "app/Edition.h"
#include "app/Keys.h"
#include "app/Photo.h"
#include "engine/graphics/Texture.h"
#include "settings/styles/StyleCatalogue.h"
#include "ui/Background.h"
#include "ui/CardSheets.h"

namespace tablebright {
namespace {

constexpr const char* framePicture = "backgroundFrame.webp";
constexpr float frameScale = 0.6955f;

} // namespace

StylePreviews::StylePreviews()
    : background_(add<Sprite>({})),
      backgroundFrame_(add<Sprite>({.z = 1, .scale = frameScale}, framePicture)),
      cardBack_(add<Sprite>({.at = Vec2{0, -spacing}, .scale = 0.3135f, .rotation = -90})),
      cardFace_(add<Sprite>({.at = Vec2{0, -2 * spacing}, .scale = 0.35f})) {
    add<Sprite>({.at = cardBack_.position(), .z = 1, .scale = 0.6175f}, framePicture).multiplyScale(1.15f, 1);
    add<Sprite>({.at = cardFace_.position(), .z = 1, .scale = frameScale}, framePicture);
    showBackground();
    showCards();
}

void StylePreviews::refresh() {
    // A newly picked photo keeps the same background number, so the number alone would miss it.
    // The flag reports that case, and showBackground() clears it.
    if (store().get(keys::SettingBackground) != shownBackground_ || store().get(keys::costumBGupdated) == 1)
        showBackground();
    showCards();
}

void StylePreviews::showBackground() {
    store().set(keys::costumBGupdated, 0);
    shownBackground_ = store().get(keys::SettingBackground);
    // showPhoto() may have changed these three values, so they go back to normal before any
    // picture is set.
    backgroundFrame_.setScaleX(frameScale);
    background_.setScale(0.3416f);
    background_.setRotation(0);
    if (ui::Background::isStoredPhoto(shownBackground_))
        showPhoto();
    else
        background_.setPicture(backgroundThumbnail(shownBackground_));
}

void StylePreviews::showPhoto() {
    const SpriteFrame photo = loadStoredPhoto();
    if (!photo) {
        background_.setPicture(photoPlaceholder);
        return;
    }
    background_.setFrame(photo);
    background_.setScale(64 / photo.texture->size().height);
    const int turn = store().get(keys::customImageRotation);
    background_.setRotation(turn == 1 || turn == 2 ? 180 : 0);
    // A 16:9 photo (1.7777) keeps the normal frame. At a ratio of 2 the frame's horizontal scale
    // becomes 0.6955 * 2 / 1.38, about 1.008.
    if (const float ratio = background_.width() / background_.height(); ratio > 1.778f)
        backgroundFrame_.setScaleX(frameScale * ratio / 1.38f);
}

void StylePreviews::showCards() {
    cardBack_.setPicture(cardBackThumbnail(ui::storedCardBack(), isEdition(Edition::Spider)));
    cardFace_.setPicture(format("settingsCardPreview_%d.webp", ui::storedCardFace()));
}

} // namespace tablebright
