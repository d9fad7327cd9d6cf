/*
 * Owns the running scene and brings time and input to it. A step runs posted work, then the
 * scheduler, then a pending scene change, and frees removed nodes last, so code may still use a
 * node that it has just removed. A touch is offered to layers once, when it begins; those that
 * take it hear its later events through `touchTakers_`, whose references are tested before each
 * use.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"

#include <ranges>
#include <utility>

namespace engine {

Director::Director(Size frameSize)
    : scheduler_(std::make_unique<Scheduler>()), frameSize_(frameSize), visibleSize_(frameSize) {}

Director::~Director() = default;

// Also discards the design resolution, which must be set again afterwards.
void Director::setFrameSize(Size pixels) {
    frameSize_ = visibleSize_ = pixels;
}

// The other design side is ignored. With a fixed width of 320 in a 1080 by 1920 frame, the height
// is 568.9, rounded up to 569 so that no strip stays uncovered.
void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    const auto [width, height] = frameSize_;
    if (policy == ResolutionPolicy::FixedWidth)
        visibleSize_ = {design.width, std::ceil(design.width * height / width)};
    else
        visibleSize_ = {std::ceil(design.height * width / height), design.height};
}

void Director::runScene(std::unique_ptr<Scene> scene) {
    // A scene still waiting here is replaced and destroyed without having run.
    nextScene_ = std::move(scene);
    if (!scene_)
        switchScene();
}

void Director::switchScene() {
    if (!nextScene_)
        return;
    if (scene_)
        scene_->markGone();
    // Destroys the old scene, which is why it is marked gone before. While the loop is stopped or
    // paused, a waiting scene stays in `nextScene_`.
    scene_ = std::move(nextScene_);
    scene_->setRunning(true);
}

void Director::end() {
    nextScene_.reset();
    if (scene_)
        scene_->markGone();
    scene_.reset();
    // Comes last, to catch nodes buried while the scene was destroyed.
    freeRemoved();
}

void Director::post(std::function<void()> work) {
    scheduler_->post(std::move(work));
}

void Director::step() {
    if (animating_ && !paused_) {
        scheduler_->runPosted();
        scheduler_->step(frameSeconds);
        switchScene();
    }
    // Also done when paused, since input can still remove nodes then.
    freeRemoved();
}

void Director::bury(std::unique_ptr<Node> node) {
    removed_.push_back(std::move(node));
}

void Director::freeRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

void Director::touchBegan(Vec2 location) {
    // There is one touch at a time; layers still holding an earlier one are told that it is over.
    touchCancelled();
    if (!scene_)
        return;
    touch_ = {location, location, location};

    // Gathered before any handler runs, as a handler may change the tree. The pointers stay valid
    // because removed nodes are buried, but each layer's state is checked again before its turn.
    std::vector<Layer*> listeners;
    scene_->forEachInDrawingOrder([&](Node& node) {
        if (auto* layer = dynamic_cast<Layer*>(&node); layer && layer->touchMode() != TouchMode::Off)
            listeners.push_back(layer);
    });
    for (Layer* layer : listeners | std::views::reverse) {
        const TouchMode mode = layer->touchMode();
        if (layer->isGone() || mode == TouchMode::Off || !layer->touchBegan(touch_))
            continue;
        touchTakers_.emplace_back(layer);
        if (mode == TouchMode::Swallowing)
            break;
    }
}

void Director::moveTouchTo(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
}

void Director::touchMoved(Vec2 location) {
    moveTouchTo(location);
    for (const auto& layer : touchTakers_)
        if (layer)
            layer->touchMoved(touch_);
}

void Director::touchEnded(Vec2 location) {
    moveTouchTo(location);
    // The takers are moved out first, so a handler that starts or cancels a touch does not meet
    // the old list.
    for (const auto& layer : std::exchange(touchTakers_, {}))
        if (layer)
            layer->touchEnded(touch_);
}

void Director::touchCancelled() {
    for (const auto& layer : std::exchange(touchTakers_, {}))
        if (layer)
            layer->touchCancelled(touch_);
}

void Director::keyReleased(KeyCode key) {
    if (scene_)
        scene_->onKeyReleased(key);
}

void Director::tilted(Vec2 tilt) {
    if (scene_ && accelerometerEnabled_)
        scene_->onAcceleration(tilt);
}

void Director::registerScrollList(ScrollTarget target, Layer& list) {
    scrollLists_.at(static_cast<std::size_t>(target)) = list;
}

// Null while no list is registered for the target; `Menu::press` relies on that.
Layer* Director::scrollList(ScrollTarget target) const {
    return scrollLists_.at(static_cast<std::size_t>(target));
}

} // namespace engine
