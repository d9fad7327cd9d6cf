// The first scene: the player's background, the logo and four cards, for just under two seconds.
#pragma once

#include "ui/Background.h"

#include <array>

namespace tablebright {

class SplashScene : public Scene, public LiveInstance<SplashScene> {
public:
    SplashScene();
    static std::unique_ptr<SplashScene> createScene();

    void updateRotation();
    /// Fades out and hands over to the game scene. Only the first call counts.
    void loadDelayThings();

private:
    void addBackground();
    void addLogo();
    void addCards();

    /// Null, like the glow, when the player's photo is the background.
    Ref<ui::Background> background_;
    Ref<Sprite> glow_;
    Ref<Sprite> logo_;
    std::array<Ref<Sprite>, 4> cards_;
    bool handedOver_ = false;
};

} // namespace tablebright
