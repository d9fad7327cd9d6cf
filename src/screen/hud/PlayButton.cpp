/*
 * Runs the Play button's attention animation as several endless actions side by side, and ends
 * them all in rest. The visibility of the white picture doubles as the flag that the animation is
 * on.
 */
#include "screen/hud/PlayButton.h"

#include "ui/Effects.h"

namespace tablebright {

PlayButton::PlayButton(Vec2 home, float itemScale, Callback callback)
    : MenuItem("playButton.webp", std::move(callback)),
      playButtonWhite(add<Sprite>({.at = center()}, "playButtonWhite.webp")), home_(home),
      restScale_(0.8064f * itemScale) {
    setOpacity(216);
    rest();
}

// The actions may be stopped halfway, so scale, rotation and position are all put back by hand.
void PlayButton::rest() {
    stopAllActions();
    setScale(restScale_);
    setRotation(0);
    setPosition(home_);
    playButtonWhite.stopAllActions();
    playButtonWhite.setVisible(false);
}

// Doesn't stop earlier actions, so a second call without rest in between would stack them. The
// loops keep step because their times add up alike: 0.3 + 1.2 + 0.3 + 2.2 = 4 seconds here, and
// 0.6 + 0.3 + 0.6 + 0.3 + 2.2 = 4 for the blink.
void PlayButton::drawAttention() {
    const auto thereAndBack = [](const Action& there, const Action& back) {
        return repeatForever(sequence(easeInOut(there), delay(1.2f), easeInOut(back), delay(2.2f)));
    };
    playButtonWhite.setVisible(true);
    playButtonWhite.run(repeatForever(sequence(delay(0.6f), easeInOut(fadeTo(0.3f, 250)), delay(0.6f),
                                               easeInOut(fadeOut(0.3f)), delay(2.2f))));
    run(repeatForever(sequence(delay(0.3f), ui::wobble(-6, 0.15f), delay(2.5f))));
    run(thereAndBack(scaleTo(0.3f, restScale_ * 1.35f), scaleTo(0.3f, restScale_)));
    run(thereAndBack(moveTo(0.3f, home_ + Vec2{0, 7}), moveTo(0.3f, home_)));
}

} // namespace tablebright
