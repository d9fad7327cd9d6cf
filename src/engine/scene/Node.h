// The element of the scene graph: a place, a look, children, and the actions and timers that run on it.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
struct RunningAction;
struct Timer;

/// Where and how a new child starts. What is left out stays as the child's constructor set it.
struct Placement {
    std::optional<Vec2> at{};
    int z = 0;
    std::optional<Vec2> anchor{};
    std::optional<float> scale{};
    std::optional<float> rotation{};
    std::optional<int> opacity{};
    bool visible = true;
    std::string_view name{};
};

/// A parent owns its children. A removed node is gone at once for every `Ref`, action, timer and touch, but
/// its memory lasts to the end of the frame, so a handler may remove the very node it runs on.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Creates a child: `bar.add<Sprite>({.at = {10, 20}, .z = 1, .scale = 0.85f}, "notiDot.webp")`.
    template <class T, class... Arguments>
    T& add(const Placement& placement, Arguments&&... arguments) {
        T& child = addChild(std::make_unique<T>(std::forward<Arguments>(arguments)...), placement.z);
        static_cast<Node&>(child).applyPlacement(placement);
        return child;
    }

    template <class T>
    T& addChild(std::unique_ptr<T> child, int zOrder = 0) {
        T& added = *child;
        adopt(std::move(child), zOrder);
        return added;
    }

    void removeFromParent();
    void removeAllChildren();
    /// Removes every child of that name.
    void removeChildrenNamed(std::string_view name);
    /// Moves the node under another parent; it keeps its position values, actions and timers.
    void moveToParent(Node& parent, int zOrder);

    Node* parent() const { return parent_; }
    /// In drawing order. A copy, so a loop over it may add and remove children.
    std::vector<Node*> children() const;
    Node* childByName(std::string_view name) const;

    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }
    bool isGone() const { return !*alive_; }
    std::shared_ptr<const bool> lifeSign() const { return alive_; }

    int zOrder() const { return zOrder_; }
    /// Puts the node in front of its siblings of that z-order, even when the z-order stays the same.
    void setZOrder(int zOrder);

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Geometry

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void shift(Vec2 offset) { position_ += offset; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    void multiplyScale(float factor) { scale_ = scale_ * factor; }
    void multiplyScale(float factorX, float factorY) { scale_ = {scale_.x * factorX, scale_.y * factorY}; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The point that the node scales and turns about, as a fraction of its content size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When off, as it is for layers, the position names the lower left corner instead of the anchor.
    void setAnchorAppliesToPosition(bool applies) { anchorAppliesToPosition_ = applies; }

    /// Before scale and rotation.
    virtual Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }
    /// The middle of the content in the node's own coordinates, where a centred child stands.
    Vec2 center() const { return contentSize().center(); }

    /// In the parent's coordinates, after scale and rotation.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorldSpace(Vec2 point) const { return toWorld().apply(point); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const { return toWorld().unapply(worldPoint); }

    // Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all of its ancestors are visible.
    bool isShown() const;

    /// 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Children take on the node's opacity or colour only where this is on.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }
    /// The node and its descendants are drawn only within this area of the parent. Touches are not affected.
    void setClip(const Rect& area) { clip_ = area; }

    // Time. Actions and timers run only while the node is in the running scene, and end with it.

    void run(Action action);
    /// Short for `run(sequence(delay(seconds), call(callback)))`.
    void after(float seconds, std::function<void()> callback);
    void stopAllActions();
    bool hasRunningActions() const { return !actions_.empty(); }
    /// Advances every running action of every node by 12 seconds, callbacks included.
    static void finishAllActions();

    /// Starts a repeating timer. A timer of that name that is already running simply goes on.
    void schedule(std::string_view timerName, float interval, std::function<void()> callback);
    void unschedule(std::string_view timerName);
    /// Has `update` called once a frame, after the actions and before the timers.
    void scheduleUpdate();

    /// Draws the node and its descendants.
    void visit(Canvas& canvas);
    /// Calls `visitor` for the node and all its descendants, hidden ones too, from back to front.
    void forEachInDrawingOrder(const std::function<void(Node&)>& visitor);
    /// How many nodes exist in the process.
    static int liveCount();

protected:
    virtual void update() {}
    /// Draws the node's own content.
    virtual void draw(Canvas& /*canvas*/) {}

private:
    friend class Director;
    friend class Scheduler;

    void applyPlacement(const Placement& placement);
    void adopt(std::unique_ptr<Node> child, int zOrder);
    std::unique_ptr<Node> detach();
    void setRunning(bool running);
    void markGone();
    void stopAllTimers();

    Node* parent_ = nullptr;
    /// Sorted by z-order, then by arrival.
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string name_;
    int tag_ = -1;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    std::optional<Rect> clip_;
    float rotation_ = 0;
    int opacity_ = 255;
    Color color_ = colors::white;

    bool anchorAppliesToPosition_ = true;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool running_ = false;
};

} // namespace engine
