// A window with an OpenGL ES 3 context and the renderer that draws into it.
#pragma once

#include "engine/Application.h"
#include "engine/graphics/Renderer.h"

#include <string>

struct SDL_Window;

namespace engine {

class GlSurface {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, without a display or OpenGL ES 3.
    GlSurface(const std::string& title, Size size, const GlAttributes& attributes);

    /// For drawing into images; needs no display.
    static std::unique_ptr<GlSurface> offscreen();
    /// Connects to the display, unless that is done. Throws like the constructor.
    static void startVideo();

    SDL_Window* window() const { return window_.get(); }
    /// Made when it is first asked for, as the driver compiles its shaders then. Throws what `Renderer`
    /// throws.
    Renderer& renderer();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace engine
