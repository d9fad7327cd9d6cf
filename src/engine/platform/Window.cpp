/*
 * Runs the engine in an SDL window. Each turn of the loop sleeps until the next logic step is due,
 * drains SDL's events, lets the listener act, steps the engine as often as the clock demands and
 * paints if something changed. Mouse and key events become the director's touches, tilts and back
 * key, placed by the same letterbox rule that places the picture. Another thread reaches the loop
 * only through the two atomic flags, which are read between steps, not during them.
 */
#include "engine/platform/Window.h"

#include "engine/Engine.h"
#include "engine/graphics/Image.h"
#include "engine/platform/GlSurface.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Whole nanoseconds: 1,000,000,000 / 60 gives 16,666,666.
constexpr std::chrono::nanoseconds frameTime{1'000'000'000 / framesPerSecond};
/// A slow machine catches up by this many steps a picture; time lost beyond that is let go.
constexpr int mostStepsAtOnce = 5;

/// The largest centred rectangle of `content`'s proportions inside `outer`, in whole pixels.
Rect letterbox(Size content, Size outer) {
    // The tighter side decides. Content of 640 by 960 in 1280 by 960 gets min(2, 1) = 1, so it
    // stays 640 by 960 with bars 320 wide. Content of 1080 by 1920 in 337 by 600 comes to 337 by
    // 599, and the missing row is then filled.
    const float scale = std::min(outer.width / content.width, outer.height / content.height);
    Size size{std::round(content.width * scale), std::round(content.height * scale)};
    // A window that only rounding keeps from fitting is filled.
    if (outer.width - size.width <= 2 && outer.height - size.height <= 2)
        size = outer;
    return {{std::floor((outer.width - size.width) / 2), std::floor((outer.height - size.height) / 2)}, size};
}

} // namespace

// Lives for one call of `run`. It holds references only, so the window, engine and listener must
// outlive it.
class Window::Loop {
public:
    Loop(Window& window, Engine& engine, WindowListener& listener)
        : window_(window), engine_(engine), listener_(listener) {}

    void turn() {
        // After a slow turn this time is already past, and the call returns at once.
        std::this_thread::sleep_until(nextStep_);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            handle(event);
        listener_.beforeFrame();
        // Comes after `beforeFrame`, so input that the listener switches off there is cut before
        // the next step. Repeating it on every turn is harmless: without takers the director has
        // nobody to tell.
        if (!window_.inputEnabled_)
            dropTouch();
        stepAsDue();
        // Logic goes on while the window is minimized; only the painting stops.
        if (!minimized_)
            paint();
    }

private:
    void stepAsDue() {
        const auto now = Clock::now();
        // When 200 ms behind, the due time moves to four frames before now. The loop below then
        // runs for -4, -3, -2, -1 and 0 frames, which makes five steps.
        if (now - nextStep_ > mostStepsAtOnce * frameTime)
            nextStep_ = now - (mostStepsAtOnce - 1) * frameTime;
        // Advances from the due time and not from now, so a late turn does not shift the steps
        // after it.
        for (; nextStep_ <= now; nextStep_ += frameTime)
            engine_.step();
    }

    void paint() {
        const DrawList& list = engine_.draw();
        // The last swapped picture stays on screen, so an equal list needs no new one unless the
        // window was disturbed.
        if (list == painted_ && !damaged_)
            return;
        painted_ = list;
        damaged_ = false;
        int width = 0, height = 0;
        // Drawable pixels, which can outnumber the window's own units on a dense display.
        SDL_GL_GetDrawableSize(window_.surface_->window(), &width, &height);
        window_.surface_->renderer().draw(list, letterbox(director().frameSize(), {width, height}));
        SDL_GL_SwapWindow(window_.surface_->window());
        if (!std::exchange(shown_, true)) {
            logDebug("window", "first frame");
            listener_.firstFrameShown();
        }
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT)
            listener_.closeRequested();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindow(event.window);
        else if (window_.inputEnabled_)
            handleInput(event);
    }

    void handleWindow(const SDL_WindowEvent& event) {
        // Any window event forces a repaint. While minimized the flag stays set, so the first turn
        // after the return paints.
        damaged_ = true;
        // The button's release may go to whatever has the focus now.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
            dropTouch();
        // The flag pairs the calls: the listener hears `minimized` once, then `restored` once. A
        // window may come back maximized, and a restore from the maximized state alone is not
        // reported.
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
            minimized_ = true;
            dropTouch();
            listener_.minimized();
        } else if ((event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                   minimized_) {
            minimized_ = false;
            listener_.restored();
        }
    }

    // Keys count on release, so the repeated presses of a held key do nothing.
    void handleInput(const SDL_Event& event) {
        const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        if (button && event.button.button == SDL_BUTTON_LEFT)
            handleButton(event.button);
        else if (event.type == SDL_MOUSEMOTION)
            handleMotion(toScene(event.motion.x, event.motion.y));
        else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE)
            director().keyReleased(KeyCode::Back);
        else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_r)
            listener_.turnRequested();
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        const Vec2 location = toScene(event.x, event.y);
        // A press on the bars starts no touch. Like a release it goes to `touchEnded`, which
        // reaches no layer when none holds a touch.
        touching_ = event.type == SDL_MOUSEBUTTONDOWN && Rect{{}, visibleSize()}.contains(location);
        if (touching_)
            director().touchBegan(location);
        else
            director().touchEnded(location);
    }

    void handleMotion(Vec2 location) {
        if (touching_)
            director().touchMoved(location);
        // The window's edge stands for a device held a little off level.
        constexpr float steepestTilt = 0.35f;
        // Maps 0 to extent onto -1 to 1. At 720 of 960 the lean is 0.5 and the tilt 0.175; a
        // pointer on the bars stays at the limit.
        const auto lean = [](float at, float extent) { return std::clamp(at / extent * 2 - 1, -1.0f, 1.0f); };
        const Size size = visibleSize();
        director().tilted(Vec2{lean(location.x, size.width), lean(location.y, size.height)} * steepestTilt);
    }

    void dropTouch() {
        touching_ = false;
        director().touchCancelled();
    }

    // SDL counts y downwards from the top, the scene upwards from the bottom. With a 640 by 960
    // frame in a 1280 by 960 window and a visible size of 320 by 480, the point (640, 480) loses
    // the bar's 320 and becomes (160, 240), the middle.
    Vec2 toScene(int x, int y) const {
        const Rect screen = letterbox(director().frameSize(), window_.size());
        const Vec2 offset = Vec2{x, window_.size().height - static_cast<float>(y)} - screen.origin;
        return {offset.x / screen.size.width * visibleSize().width,
                offset.y / screen.size.height * visibleSize().height};
    }

    Window& window_;
    Engine& engine_;
    WindowListener& listener_;
    Clock::time_point nextStep_ = Clock::now();
    DrawList painted_;
    bool shown_ = false;
    // Starts true, so the first picture is painted even if its list equals the empty `painted_`.
    bool damaged_ = true;
    bool minimized_ = false;
    bool touching_ = false;
};

Window::Window(const std::string& title, Size size, const GlAttributes& attributes)
    : surface_(std::make_unique<GlSurface>(title, size, attributes)) {
    SDL_SetWindowMinimumSize(surface_->window(), 160, 160);
    // Swaps wait for the display. Should the driver refuse, `sleep_until` still paces the loop.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

// Defined here because `GlSurface` is incomplete in the header, and `unique_ptr` needs the whole
// type to delete it.
Window::~Window() = default;

void Window::setProgramName(const std::string& name) {
    SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
    // The final 0 keeps a value that the user's environment already sets.
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"})
        SDL_setenv(variable, name.c_str(), 0);
}

Size Window::fitToDesktop(Size screen) {
    GlSurface::startVideo();
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return screen;
    const Size room = Size{desktop.w, desktop.h} * 0.88f;
    // The 1 forbids enlarging. A 1080 by 1920 screen on a usable desktop of 1920 by 1040 has 915.2
    // units of height, so the scale is about 0.477 and the result 515 by 915.
    const float scale = std::min({1.0f, room.width / screen.width, room.height / screen.height});
    return {std::round(screen.width * scale), std::round(screen.height * scale)};
}

void Window::setIcon(const std::string& path) {
    const auto held = holdImageLibrary();
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(path.c_str()), SDL_FreeSurface);
    // An image that cannot be loaded leaves the icon as it was.
    if (icon)
        SDL_SetWindowIcon(surface_->window(), icon.get());
}

void Window::setSize(Size size) {
    // A 400 by 800 window at (100, 50) that becomes 800 by 400 moves to (-100, 250); the origin
    // may turn negative.
    place({bounds().center() - size.center(), size});
}

void Window::place(Rect bounds) {
    SDL_SetWindowSize(surface_->window(), static_cast<int>(bounds.size.width),
                      static_cast<int>(bounds.size.height));
    SDL_SetWindowPosition(surface_->window(), static_cast<int>(bounds.origin.x),
                          static_cast<int>(bounds.origin.y));
}

void Window::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(surface_->window(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Size Window::displaySize() const {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(surface_->window()), &desktop) != 0)
        return size();
    return {desktop.w, desktop.h};
}

Rect Window::bounds() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(surface_->window(), &x, &y);
    return {{x, y}, size()};
}

// In the units of mouse events, which need not be drawable pixels.
Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(surface_->window(), &width, &height);
    return {width, height};
}

bool Window::isMaximized() const {
    // No flag tells of a full screen that was the desktop's doing.
    SDL_Rect display{};
    // If this fails, the rectangle stays empty and the flag alone decides.
    SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(surface_->window()), &display);
    return (SDL_GetWindowFlags(surface_->window()) & SDL_WINDOW_MAXIMIZED) != 0 ||
           size() == Size{display.w, display.h};
}

void Window::prepareToDraw() {
    surface_->renderer();
}

void Window::run(Engine& engine, WindowListener& listener) {
    prepareToDraw();
    // `closing_` is tested between turns, so a turn under way is finished. Nothing resets it: once
    // closed, a further `run` makes no turn.
    for (Loop loop(*this, engine, listener); !closing_;)
        loop.turn();
}

} // namespace engine
