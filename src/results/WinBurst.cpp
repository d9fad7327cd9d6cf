/*
 * Plays the win badge as several action sequences that start together in the constructor, with no
 * further calls needed. The badge pops up, holds while the cards rise behind it, then fades and
 * removes itself.
 */
#include "results/WinBurst.h"

#include "ui/Effects.h"
#include "ui/Fonts.h"
#include "ui/ShadowLabel.h"

namespace tablebright {

WinBurst::WinBurst(std::function<void()> onFaded) : Sprite("WonEffectBG.webp") {
    // Lets the final fade reach the cards, rays and title too, not just the badge's own picture.
    setCascadeOpacity(true);
    addCards();
    ui::addRays(*this, {.z = -5, .scales = {2.2f, 2}, .secondsPerTurn = {4, 3}, .offset = {0, 20}});
    add<ui::ShadowLabel>({.at = center() + Vec2{0, -3}, .z = 1}, localized("Gewonnen"),
                         ui::captionStyle(ui::boldFont(), 35, {100, 18}));

    constexpr float secondsShown = 2.5f;
    setScale(0);
    run(scaleTo(0.2f, 1));
    // The callback comes at 2.5 + 0.25 + 0.1 = 2.85 seconds, and the sequence below removes the
    // badge at 2.9. Keep that order: a removal before 2.85 would take the pending callback with
    // it.
    run(sequence(delay(secondsShown), scaleTo(0.25f, 0.9f), delay(0.1f), call(std::move(onFaded))));
    run(sequence(delay(secondsShown), fadeOut(0.25f), delay(0.15f), removeSelf()));
}

void WinBurst::addCards() {
    constexpr struct {
        const char* picture;
        float x;
        float wait;
        float rise;
    } cards[] = {
        {"WonEffectCardA.webp", -54, 0.2f, 55},
        {"WonEffectCardB.webp", -17, 0.25f, 60},
        {"WonEffectCardC.webp", 17, 0.3f, 60},
        {"WonEffectCardD.webp", 54, 0.35f, 55},
    };
    // The last card starts at 0.35 and has risen by 0.8 seconds, well before the fade.
    for (const auto& [picture, x, wait, rise] : cards)
        add<Sprite>({.at = center() + Vec2{x, 0}, .z = -1, .scale = 0.55f}, picture)
            .run(sequence(delay(wait), moveBy(0.45f, {0, rise})));
}

} // namespace tablebright
