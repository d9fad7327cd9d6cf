/*
 * Opens an SDL window with an OpenGL ES 3 context, or explains in one sentence why it can't. The
 * video system comes first, then the context attributes, the window and the context; the renderer
 * waits until it is asked for. SDL's video state is shared by the whole process, so its hints have
 * to be set before the first start.
 */
#include "engine/platform/GlSurface.h"

#include "engine/core/Format.h"
#include "engine/core/MutedStderr.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Has to run after the video system starts and before the window is created, as SDL picks the
// pixel format then. The bit sizes are minimums.
void requestContext(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

bool drawsNowhere(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

/// Without a display SDL falls back to drawing nowhere, which only suits those who ask for it.
bool drawsNowhereUnasked() {
    // A driver named by hint or environment variable counts as asked for, which is how `offscreen`
    // passes.
    return drawsNowhere(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The video library's own words for why no driver that shows a window started.
std::string whyNoDisplay() {
    // Nothing has started, so SDL still holds the error of the attempt just made.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return SDL_GetError();
    // A fallback to drawing nowhere leaves no reason behind, so each driver that shows windows is asked.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const MutedStderr muted;
    std::string reasons;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const char* driver = SDL_GetVideoDriver(index);
        // These would start even without a display and so explain nothing.
        if (drawsNowhere(driver))
            continue;
        // Keeps a driver that fails without a message from repeating the previous one's.
        SDL_ClearError();
        // A driver that does start adds no reason, so the result can be empty. Two failures read
        // "first; second".
        if (SDL_VideoInit(driver) == 0)
            SDL_VideoQuit();
        else
            reasons += (reasons.empty() ? "" : "; ") + std::string(SDL_GetError());
    }
    return reasons;
}

} // namespace

GlSurface::GlSurface(const std::string& title, Size size, const GlAttributes& attributes)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    startVideo();
    requestContext(attributes);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // With no window the context is not attempted, so the message below carries the window's own
    // error.
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        throw std::runtime_error(format("No window with OpenGL ES 3 could be opened (%s).", SDL_GetError()));
}

// Needs the context to be current on the calling thread, as it is where the surface was made.
Renderer& GlSurface::renderer() {
    if (!renderer_)
        renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

std::unique_ptr<GlSurface> GlSurface::offscreen() {
    // Override priority beats the environment variable. The hint works only before video starts,
    // because the driver is chosen then.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return std::make_unique<GlSurface>("", Size{16, 16}, GlAttributes{});
}

void GlSurface::startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // Signals belong to the host process, and a card game need not keep the screen awake.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Asks an X11 window manager to leave its compositor running.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        const MutedStderr muted;
        SDL_ClearError();
        // The result is not looked at here, as the `SDL_WasInit` below detects a failure.
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    // Checked on every call, even when video was already running. `whyNoDisplay` shuts down an
    // unwanted fallback, so a later call starts afresh.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || drawsNowhereUnasked()) {
        const std::string reason = whyNoDisplay();
        constexpr std::string_view noDisplay = "There is no display to open a window on";
        throw std::runtime_error(reason.empty() ? format("%s.", noDisplay)
                                                : format("%s (%s).", noDisplay, reason));
    }
}

} // namespace engine
