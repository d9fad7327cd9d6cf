// Every screen and popup of the game, and the touches that lead to it.
#pragma once

#include "harness/TestApp.h"

#include <span>

namespace tablebright::test {

/// One device, held one way and speaking one language, and where its pictures go.
struct Camera {
    AppSetup setup;
    std::string folder;
    int shortSidePixels = 0;
    /// For scenes that move: how far apart the frames of a strip are, or 0 for one picture.
    float stripSeconds = 0;

    void shoot(TestApp& app, std::string_view name) const;
    /// Shoots the frames of the next `seconds` side by side, or one picture halfway when there is no strip.
    void shootStrip(TestApp& app, std::string_view name, float seconds) const;
};

struct GalleryScene {
    std::string_view name;
    /// Launches the game anew and shoots one picture or several, whose names begin with the scene's.
    void (*visit)(const Camera&);
};

std::span<const GalleryScene> galleryScenes();

} // namespace tablebright::test
