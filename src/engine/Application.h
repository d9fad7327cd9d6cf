// The game's side of the engine's lifecycle.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct GlAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int samples = 0;
};

/// Every step runs on the GL thread.
class Application {
public:
    /// The newest application object is the current one.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current();

    /// Names the view's GL thread in profilers and crash reports; 15 characters at most.
    virtual const char* viewName() const = 0;
    virtual GlAttributes glAttributes() const { return {}; }
    /// Runs once, when the view is ready.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    virtual void screenSizeChanged(Size pixels) = 0;
};

} // namespace engine
