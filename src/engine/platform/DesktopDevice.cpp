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
}

void DesktopDevice::firstFrameShown() {
    // Until then the desktop shows its own.
    window_.setIcon(iconPath_);
}

void DesktopDevice::turnRequested() {
    screen_ = turned(screen_);
    if (!window_.isMaximized() && std::exchange(framedScreen_, screen_) != screen_)
        window_.setSize(std::exchange(turnedWindowSize_, window_.size()));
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
