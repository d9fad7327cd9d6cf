/*
 * Asks for a rating on a modal popup. The veil and the close button run the same onClose, which is
 * therefore copied, while onRate is moved into its single button. The contents are children of the
 * popup and not of the panel, so the panel's uneven scale does not distort them.
 */
#include "screen/popups/RatingPopup.h"

#include "app/Edition.h"
#include "ui/Buttons.h"
#include "ui/Effects.h"
#include "ui/Fonts.h"

namespace tablebright {

namespace {

const char* headlineKey() {
    // With no edition stored, the Klondike headline is used.
    switch (storedEdition().value_or(Edition::Klondike)) {
        case Edition::Spider: return "RateHeadSpider";
        case Edition::Pyramid: return "RateHeadSpiderette";
        case Edition::FreeCell: return "RateHeadFreecell";
        default: return "RateHeadKlondik";
    }
}

} // namespace

RatingPopup::RatingPopup(const MenuItem::Callback& onClose, MenuItem::Callback onRate)
    : ModalPopup(onClose),
      ratingCloseButton(
          ui::addButton(*this, {.at = Vec2{118, 105}, .z = 1, .scale = 0.81f}, "ButtonCloseX.webp", onClose)),
      rateButton(ui::addButton(*this, {.at = Vec2{0, -80}, .z = 1}, "ButtonBackgroundGreenRate.webp",
                               std::move(onRate))) {
    panel().setScale(0.95f, 0.85f);
    add<ui::ShadowLabel>({.at = Vec2{-17, 105}}, localized(headlineKey()),
                         ui::captionStyle(ui::boldFont(), 24, {115, 18}),
                         ui::Shadow{.offset = {-1.65f, -3.75f}});
    addBody("RateText", 14, -18);
    add<Sprite>({.at = Vec2{0, 45}}, "5StarRating.webp");
    add<Label>({.at = Vec2{40, -108}, .z = 1}, localized("RateTHX"), ui::captionStyle(ui::normalFont(), 10));
    decorateRateButton();
}

void RatingPopup::decorateRateButton() {
    ui::addCaption(rateButton, localized("RateStar"), ui::captionStyle(ui::boldFont(), 21));
    // Shrinks to 1, rests for 4 seconds and swells to 1.1, so the button pulses once in 4.4
    // seconds.
    rateButton.run(repeatForever(sequence(scaleTo(0.2f, 1), delay(4), scaleTo(0.2f, 1.1f))));
    const Size size = rateButton.contentSize();
    // Leaves a tenth of the button free at its edges: for a size of 200 by 50 the area starts at
    // (20, 5) and measures 160 by 40.
    ui::addSparkles(rateButton, {.area = {size.center() * 0.2f, size * 0.8f},
                                 .scale = 0.4f,
                                 .shortestWait = 1.75f,
                                 .longestWait = 7.75f});
}

} // namespace tablebright
