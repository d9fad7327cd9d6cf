/*
 * Keeps the scene tree in order, runs work on its nodes and draws them. Parents own their children
 * through `children_`, which adopt() keeps sorted by z-order; visit() and forEachInDrawingOrder()
 * depend on that sort. Moving a node is a detach() followed by an adopt(), whereas removal first
 * calls markGone() and then hands the detached node to the director. A node that is gone accepts
 * no more actions or timers, and a child that joins a gone parent is marked gone too.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Scheduler.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

int nodeCount = 0;

// Treats 255 as one and rounds down: 200 times 128 gives 25600 / 255 = 100, and white leaves the
// other colour unchanged.
Color multiply(Color first, Color second) {
    const auto channel = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {channel(first.red, second.red), channel(first.green, second.green),
            channel(first.blue, second.blue)};
}

} // namespace

Node::Node() {
    ++nodeCount;
}

Node::~Node() {
    // A node that dies without having been removed must still turn its references null and stop
    // its actions and timers.
    if (!isGone())
        markGone();
    --nodeCount;
}

int Node::liveCount() {
    return nodeCount;
}

void Node::applyPlacement(const Placement& placement) {
    position_ = placement.at.value_or(position_);
    anchor_ = placement.anchor.value_or(anchor_);
    rotation_ = placement.rotation.value_or(rotation_);
    setOpacity(placement.opacity.value_or(opacity_));
    if (placement.scale)
        setScale(*placement.scale);
    // A placement can hide a node, but cannot show one that its constructor hid.
    visible_ = visible_ && placement.visible;
    if (!placement.name.empty())
        name_ = placement.name;
}

void Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    child->parent_ = this;
    child->zOrder_ = zOrder;
    if (isGone())
        child->markGone();
    else if (child->running_ != running_)
        child->setRunning(running_);
    // The upper bound lies past equal z-orders: a 1 that joins 0, 1, 1, 2 lands just before the 2,
    // in front of the older ones.
    const auto place =
        std::ranges::upper_bound(children_, zOrder, {}, [](const auto& node) { return node->zOrder_; });
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership has to leave the slot before the erase, which would otherwise destroy this node.
    // The caller makes sure that there is a parent.
    auto self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::setRunning(bool running) {
    running_ = running;
    for (const auto& child : children_)
        child->setRunning(running);
}

void Node::markGone() {
    *alive_ = false;
    running_ = false;
    stopAllActions();
    stopAllTimers();
    for (const auto& child : children_)
        child->markGone();
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    markGone();
    director().bury(detach());
}

void Node::removeAllChildren() {
    // Loops over the copy, because each removal erases an entry from `children_`.
    for (Node* child : children())
        child->removeFromParent();
}

void Node::removeChildrenNamed(std::string_view name) {
    while (Node* child = childByName(name))
        child->removeFromParent();
}

void Node::moveToParent(Node& parent, int zOrder) {
    if (parent_ && !isGone())
        parent.adopt(detach(), zOrder);
}

void Node::setZOrder(int zOrder) {
    // The reference to the parent is taken before detach() clears `parent_`, so adopt() still
    // reaches it. A node without a parent keeps its old z-order.
    if (parent_)
        moveToParent(*parent_, zOrder);
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes(children_.size());
    std::ranges::transform(children_, nodes.begin(), &std::unique_ptr<Node>::get);
    return nodes;
}

Node* Node::childByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children_, [&](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Transform Node::toParent() const {
    Transform transform{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        transform = Transform{.a = cosine, .b = -sine, .c = sine, .d = cosine} * transform;
    }
    const Size size = contentSize();
    const Vec2 pivot{anchor_.x * size.width, anchor_.y * size.height};
    // Moves the pivot to where it belongs after scaling. With size 100 by 40, anchor (0.5, 0.5),
    // scale 2 and position (10, 20), the pivot (50, 20) scales to (100, 40), so the offset is
    // (-90, -20) and the pivot lands on the position. With the anchor switched off the offset is
    // (-40, 0) and the pivot lands on (60, 40).
    transform.offset = position_ + ((anchorAppliesToPosition_ ? Vec2{} : pivot) - transform.apply(pivot));
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Rect Node::boundingBox() const {
    return toParent().apply(Rect{{}, contentSize()});
}

Rect Node::worldBoundingBox() const {
    return toWorld().apply(Rect{{}, contentSize()});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::run(Action action) {
    if (isGone())
        return;
    actions_.push_back(std::make_shared<RunningAction>(Stage{*this}, Playback(std::move(action))));
    director().scheduler().add(actions_.back());
}

void Node::after(float seconds, std::function<void()> callback) {
    run(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions() {
    // The flag reaches whoever else shares the action; clearing the list alone would not.
    for (const auto& action : actions_)
        action->stage.stopped = true;
    actions_.clear();
}

void Node::finishAllActions() {
    director().scheduler().fastForward(12);
}

void Node::schedule(std::string_view timerName, float interval, std::function<void()> callback) {
    if (isGone() || std::ranges::any_of(timers_, [&](const auto& timer) { return timer->name == timerName; }))
        return;
    timers_.push_back(std::make_shared<Timer>(*this, std::string(timerName), interval, std::move(callback)));
    director().scheduler().add(timers_.back());
}

void Node::unschedule(std::string_view timerName) {
    for (const auto& timer : timers_)
        timer->stopped = timer->name == timerName;
    std::erase_if(timers_, [](const auto& timer) { return timer->stopped; });
}

void Node::scheduleUpdate() {
    schedule({}, frameSeconds, [this] { update(); });
}

void Node::stopAllTimers() {
    for (const auto& timer : timers_)
        timer->stopped = true;
    timers_.clear();
}

void Node::visit(Canvas& canvas) {
    const Canvas::State inherited = canvas.state;
    const int opacity = opacity_ * inherited.opacity / 255;
    // A fully transparent node may still have visible children if it does not cascade its opacity,
    // so it is skipped only when nothing below could show.
    if (!visible_ || (opacity == 0 && (cascadeOpacity_ || children_.empty())))
        return;

    // The clip is given in the parent's coordinates, hence the inherited transform and not the
    // node's own.
    const Canvas::State own{inherited.toWorld * toParent(), multiply(color_, inherited.color), opacity,
                            clip_ ? inherited.toWorld.apply(*clip_) : inherited.clip};
    // Without cascading, children start again from white and 255, which also cuts off what the
    // node itself inherited.
    const Canvas::State handedDown{own.toWorld, cascadeColor_ ? own.color : colors::white,
                                   cascadeOpacity_ ? opacity : 255, own.clip};
    auto child = children_.begin();
    for (canvas.state = handedDown; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(canvas);
    if (opacity > 0) {
        canvas.state = own;
        draw(canvas);
    }
    // Drawing used the node's own state, so the children's state is set again before those with
    // z-order 0 and up.
    for (canvas.state = handedDown; child != children_.end(); ++child)
        (*child)->visit(canvas);
    // The parent sets its state once for a run of children, so each visit has to leave it as it
    // was.
    canvas.state = inherited;
}

void Node::forEachInDrawingOrder(const std::function<void(Node&)>& visitor) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->forEachInDrawingOrder(visitor);
    visitor(*this);
    for (; child != children_.end(); ++child)
        (*child)->forEachInDrawingOrder(visitor);
}

} // namespace engine
