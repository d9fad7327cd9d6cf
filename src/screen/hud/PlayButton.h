// The bar's Play button, which draws the eye when there is nothing left to do on the table.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

class PlayButton : public MenuItem {
public:
    /// `itemScale` is what undoes the bar's own scale.
    PlayButton(Vec2 home, float itemScale, Callback callback);

    /// Blinks, wobbles, pulses and hops in one four-second rhythm, until `rest`.
    void drawAttention();
    void rest();
    bool noMoveAttentionOn() const { return playButtonWhite.isVisible(); }

    Sprite& playButtonWhite;

private:
    Vec2 home_;
    float restScale_;
};

} // namespace tablebright
