// Runs the scene: the view's measures, the frame loop, and the way of input to the nodes.
#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {

class Scheduler;
enum class ScrollTarget;

/// Logic always steps at this rate, whatever the monitor does.
inline constexpr int framesPerSecond = 60;
inline constexpr float frameSeconds = 1.0f / framesPerSecond;

/// Which side of the design size is kept; the other follows the frame's proportions.
enum class ResolutionPolicy { FixedWidth, FixedHeight };

class Director {
public:
    explicit Director(Size frameSize);
    ~Director();

    // The view

    /// The device's screen, in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);
    void setDesignResolution(Size design, ResolutionPolicy policy);
    /// In points. The visible area starts at the origin.
    Size visibleSize() const { return visibleSize_; }
    /// Picture pixels per point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    // Scenes and the frame loop

    /// The scene takes over at the end of the current frame, or at once when it is the first.
    void runScene(std::unique_ptr<Scene> scene);
    Scene* runningScene() const { return scene_.get(); }
    /// Destroys every scene.
    void end();

    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Runs `work` on the GL thread at the start of the next frame. The only call open to other threads.
    void post(std::function<void()> work);
    /// One frame of logic; no time passes while the loop is stopped or paused.
    void step();

    // Input, in scene coordinates

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void keyReleased(KeyCode key);
    void tilted(Vec2 tilt);
    void setAccelerometerEnabled(bool enabled) { accelerometerEnabled_ = enabled; }
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    /// Names the list that hears the touches of buttons with this target, for as long as the list exists.
    void registerScrollList(ScrollTarget target, Layer& list);
    Layer* scrollList(ScrollTarget target) const;

    Scheduler& scheduler() const { return *scheduler_; }
    /// Keeps a removed node's memory until the frame ends.
    void bury(std::unique_ptr<Node> node);

private:
    void switchScene();
    void freeRemoved();
    void moveTouchTo(Vec2 location);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> nextScene_;
    std::vector<std::unique_ptr<Node>> removed_;

    Touch touch_;
    std::vector<Ref<Layer>> touchTakers_;
    std::array<Ref<Layer>, 5> scrollLists_;

    Size frameSize_;
    Size visibleSize_;
    float contentScale_ = 1;
    bool animating_ = true;
    bool paused_ = false;
    bool accelerometerEnabled_ = false;
};

Director& director();

inline Size visibleSize() {
    return director().visibleSize();
}

} // namespace engine
