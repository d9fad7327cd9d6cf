// The tip that the game can also be played with the device turned. It goes by itself after ten seconds.
#pragma once

#include "screen/layout/ScreenLayout.h"
#include "ui/Engine.h"

namespace tablebright {

class RotateHint : public Sprite {
public:
    explicit RotateHint(const ScreenLayout& layout);
};

} // namespace tablebright
