// The desktop window that stands in for the device's screen, and the loop that drives the engine in it.
#pragma once

#include "engine/core/Geometry.h"

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class Engine;
class GlSurface;
struct GlAttributes;

/// Hears what happens to the window, on the GL thread.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    /// Called on every turn of the loop, also while the frame loop is stopped.
    virtual void beforeFrame() = 0;
    virtual void firstFrameShown() = 0;
    /// R was pressed.
    virtual void turnRequested() = 0;
    virtual void minimized() = 0;
    virtual void restored() = 0;
    virtual void closeRequested() = 0;
};

/// The mouse is the finger and the tilt, Esc is the back key. The screen keeps its proportions.
class Window {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, without a display or OpenGL ES 3.
    Window(const std::string& title, Size size, const GlAttributes& attributes);
    ~Window();

    /// What the desktop calls the program, instead of its executable's name. Must precede everything else.
    static void setProgramName(const std::string& name);
    /// `screen`, made smaller where that is needed to fit the desktop.
    static Size fitToDesktop(Size screen);

    void setIcon(const std::string& path);
    /// Keeps the window's middle where it is.
    void setSize(Size size);
    /// On the desktop, from its top left corner.
    void place(Rect bounds);
    /// Covers the display at the desktop's own size, without a change of video mode; off, the window
    /// gets back the size and place that it had before.
    void setFullScreen(bool on);
    /// The desktop's size, in pixels, on the display that shows the window.
    Size displaySize() const;
    Size size() const;
    /// The desktop does not let such a window choose its size.
    bool isMaximized() const;
    /// On the desktop, from its top left corner.
    Rect bounds() const;

    /// While off, as under a dialog, touches and keys are dropped. Any thread may call this.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
    /// Makes `run` return. Any thread may call this.
    void close() { closing_ = true; }

    /// Has the driver compile the shaders, which it may do while other threads decode the first pictures.
    /// Throws `std::runtime_error`, with a sentence for the player, when it cannot. Else `run` does it.
    void prepareToDraw();
    void run(Engine& engine, WindowListener& listener);

private:
    class Loop;

    std::unique_ptr<GlSurface> surface_;
    std::atomic<bool> inputEnabled_ = true;
    std::atomic<bool> closing_ = false;
};

} // namespace engine
