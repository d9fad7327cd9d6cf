// One of the play menu's five wide buttons, with its caption and icon.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

class PlayMenuButton : public MenuItem {
public:
    struct Look {
        const char* picture;
        const char* captionKey;
        const char* icon;
        float iconScale = 0.777f;
        float fontSize = 21.5f;
    };

    PlayMenuButton(const Look& look, Callback callback);

    /// An unavailable button is disabled and greyed.
    void setAvailable(bool available);
    void fadeIconIn(float delaySeconds);

private:
    Label& caption_;
    Sprite& icon_;
};

} // namespace tablebright
