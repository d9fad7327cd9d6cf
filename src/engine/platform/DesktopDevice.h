// A window with an engine in it that behaves like a device: it turns, and its app leaves and returns.
#pragma once

#include "engine/Engine.h"
#include "engine/platform/Window.h"

#include <atomic>

namespace engine {

/// The program around the engine. Every call comes on the GL thread.
class Host {
public:
    virtual ~Host() = default;

    /// Called on every turn of the loop. Answers whether the app is to go on.
    virtual bool beforeFrame() = 0;
    /// After the launch and after each return to the foreground.
    virtual void onStart() = 0;
    /// Before each step into the background.
    virtual void onStop() = 0;
};

struct DesktopSetup {
    std::string title;
    /// Under the resource root.
    std::string icon;
    /// Otherwise the window is made to fit the desktop.
    bool exactWindowSize = false;
    EngineConfig engine;
};

class DesktopDevice : private WindowListener {
public:
    /// Needs a current `Application`. Throws what `Window` throws.
    DesktopDevice(DesktopSetup setup, Host& host);

    /// Launches the application and returns when it has ended, in the background. Throws what
    /// `Window::prepareToDraw` throws.
    void run();
    Window& window() { return window_; }
    /// The desktop's counterpart of a hidden status bar: the window fills its display, and the screen
    /// takes the display's size and shape. Any thread may call this; it takes effect before the next frame.
    void setFullScreen(bool on) { wantsFullScreen_ = on; }

private:
    void beforeFrame() override;
    void firstFrameShown() override;
    void turnRequested() override;
    void minimized() override;
    void restored() override;
    void closeRequested() override { window_.close(); }
    void enterFullScreen();
    void leaveFullScreen();

    Host& host_;
    std::string iconPath_;
    Size screen_;
    Window window_;
    /// The window's size in the other orientation, so that turning twice changes nothing.
    Size turnedWindowSize_;
    /// The screen that the window was last shaped for. A maximized window does not turn with the device.
    Size framedScreen_ = screen_;
    std::unique_ptr<Engine> engine_;
    bool inBackground_ = false;
    std::atomic<bool> wantsFullScreen_ = false;
    bool fullScreen_ = false;
    /// The screen and the window before the window filled the display, to come back to.
    Size windowedScreen_;
    Rect windowedBounds_;
    bool turnedInFullScreen_ = false;
};

} // namespace engine
