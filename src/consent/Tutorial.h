// The rules of the game, on a page that covers the whole screen.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// Built anew for every opening and for every turn of the device.
class Tutorial : public Layer, public LiveInstance<Tutorial> {
public:
    Tutorial();
    static std::unique_ptr<Tutorial> createScene();

    void pushCloseTutorial();
    /// Closes the page, and has the settings list, where there is one, open it again in the new size.
    void updateRotation();

private:
    void close();

    bool builtInPortrait_;
};

} // namespace tablebright
