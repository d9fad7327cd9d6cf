#include "engine/platform/DesktopDevice.h"

#include "engine/Application.h"
#include "engine/graphics/Renderer.h"

#include <pthread.h>

#include <utility>

namespace engine {
namespace {

Size turned(Size size) {
    return {size.height, size.width};
}

Size windowSizeFor(Size screen, const DesktopSetup& setup) {
    return setup.exactWindowSize ? screen : Window::fitToDesktop(screen);
}

} // namespace

DesktopDevice::DesktopDevice(DesktopSetup setup, Host& host)
    : host_(host), iconPath_(setup.engine.resourceRoot + "/" + setup.icon),
      screen_(setup.engine.device.screenPixels),
      window_(setup.title, windowSizeFor(screen_, setup), Application::current()->glAttributes()),
      turnedWindowSize_(windowSizeFor(turned(screen_), setup)) {
    setup.engine.device.largestTexture = Renderer::largestTexture();
    setup.engine.audioOutput = openSoundCard();
    engine_ = std::make_unique<Engine>(std::move(setup.engine));
}

void DesktopDevice::run() {
    pthread_setname_np(pthread_self(), Application::current()->viewName());
    engine_->launch();
    // The first scene has set its first pictures decoding.
    window_.prepareToDraw();
    host_.onStart();
    window_.run(*engine_, *this);
    minimized();
}

void DesktopDevice::beforeFrame() {
    if (!host_.beforeFrame())
        window_.close();
    if (const bool wanted = wantsFullScreen_; wanted != fullScreen_)
        wanted ? enterFullScreen() : leaveFullScreen();
}

void DesktopDevice::firstFrameShown() {
    // Until then the desktop shows its own.
    window_.setIcon(iconPath_);
}

void DesktopDevice::turnRequested() {
    screen_ = turned(screen_);
    // A display does not turn, so the turned screen stands in the middle of it.
    if (fullScreen_)
        turnedInFullScreen_ = !turnedInFullScreen_;
    else if (!window_.isMaximized() && std::exchange(framedScreen_, screen_) != screen_)
        window_.setSize(std::exchange(turnedWindowSize_, window_.size()));
    engine_->resizeScreen(screen_);
}

void DesktopDevice::enterFullScreen() {
    fullScreen_ = true;
    windowedScreen_ = screen_;
    windowedBounds_ = window_.bounds();
    turnedInFullScreen_ = false;
    window_.setFullScreen(true);
    // The whole display is the device's screen now, as `--size` would make it, held as the display stands.
    screen_ = window_.displaySize();
    engine_->resizeScreen(screen_);
}

void DesktopDevice::leaveFullScreen() {
    fullScreen_ = false;
    window_.setFullScreen(false);
    screen_ = windowedScreen_;
    // The desktop gives the window back its size and place, unless the device has turned meanwhile.
    if (std::exchange(turnedInFullScreen_, false)) {
        screen_ = turned(screen_);
        if (std::exchange(framedScreen_, screen_) != screen_) {
            const Size size = std::exchange(turnedWindowSize_, windowedBounds_.size);
            window_.place({windowedBounds_.center() - size.center(), size});
        }
    }
    engine_->resizeScreen(screen_);
}

void DesktopDevice::minimized() {
    if (std::exchange(inBackground_, true))
        return;
    host_.onStop();
    engine_->enterBackground();
}

void DesktopDevice::restored() {
    if (!std::exchange(inBackground_, false))
        return;
    engine_->enterForeground();
    host_.onStart();
}

} // namespace engine
