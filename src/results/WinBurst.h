// The glowing badge with four rising cards that announces a win.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// Plays for just under three seconds and removes itself.
class WinBurst : public Sprite {
public:
    explicit WinBurst(std::function<void()> onFaded);

private:
    void addCards();
};

} // namespace tablebright
