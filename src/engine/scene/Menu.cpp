/*
 * Turns touches into button taps. `touchBegan` presses the item under the finger, `touchMoved` may
 * hand the press to another item, and `touchEnded` releases it and then activates it. An item with
 * a scroll target also passes the touch to its registered list and loses its tap when the finger
 * strays. `held_` and `heldList_` carry this state from one call to the next.
 */
#include "engine/scene/Menu.h"

#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

#include <utility>

namespace engine {
namespace {

/// How far a finger may stray from a list button's touch-down point, and how near to it it must lift.
constexpr float strayLimit = 7;
constexpr float liftLimit = 3;

// Measures each axis by itself: with a limit of 7, an offset of (7, 7) is still near and (8, 0) is
// not.
bool isFartherThan(float limit, Vec2 from, Vec2 to) {
    return std::abs(to.x - from.x) > limit || std::abs(to.y - from.y) > limit;
}

bool keepsTapRules(const MenuItem& item) {
    return item.scrollTarget() != ScrollTarget::None;
}

} // namespace

MenuItem::MenuItem(std::string_view picture, Callback callback)
    : MenuItem(picture, picture, std::move(callback)) {}

MenuItem::MenuItem(std::string_view normalPicture, std::string_view selectedPicture, Callback callback)
    : MenuItem(std::move(callback)) {
    setPictures(normalPicture, selectedPicture);
}

MenuItem::MenuItem(std::unique_ptr<Label> label, Callback callback) : MenuItem(std::move(callback)) {
    label->setAnchor(anchors::bottomLeft);
    // Read before the label is moved away, and only once: a later change of its text does not
    // resize the item.
    setContentSize(label->contentSize());
    addChild(std::move(label));
}

MenuItem::MenuItem(Callback callback)
    : image_(add<Sprite>({.anchor = anchors::bottomLeft})), callback_(std::move(callback)) {
    setAnchor(anchors::center);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void MenuItem::setPicture(std::string_view picture) {
    setPictures(picture, picture);
}

void MenuItem::setPictures(std::string_view normalPicture, std::string_view selectedPicture) {
    std::string name(normalPicture);
    setFrames(pictures().find(normalPicture), pictures().find(selectedPicture));
    // Stored last, so a lookup that throws leaves the old name with the old frames.
    picture_ = std::move(name);
}

void MenuItem::setFrame(const SpriteFrame& frame) {
    setFrames(frame, frame);
    picture_.clear();
}

void MenuItem::setFrames(SpriteFrame normal, SpriteFrame selected) {
    normalFrame_ = std::move(normal);
    selectedFrame_ = std::move(selected);
    setContentSize(normalFrame_.measure(director().contentScale()));
    // Shows the new frame for the current state, so a picture changed under the finger keeps its
    // pressed look.
    setSelected(selected_);
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    if (!image_)
        return;
    image_->setFrame(selected ? selectedFrame_ : normalFrame_);
    // The content scale may have changed since the item took its size.
    image_->setContentSize(contentSize());
}

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_; enabled_ && callback)
        callback();
}

Menu::Menu() {
    // Swallowing applies only to a touch that is taken; one that misses the items goes on to the
    // layers behind.
    setTouchMode(TouchMode::Swallowing);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    if (!enabled_ || !isShown())
        return nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() &&
            Rect{{}, item->contentSize()}.contains(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (item)
        press(*item, touch);
    return item != nullptr;
}

void Menu::touchMoved(const Touch& touch) {
    // The list hears each move first, so it goes on scrolling after the button's tap is lost.
    if (heldList_)
        heldList_->touchMoved(touch);
    if (held_ && keepsTapRules(*held_)) {
        // Once set, this lasts until the next press: a finger that strays 8 and comes back does
        // not tap.
        held_->moved_ = held_->moved_ || isFartherThan(strayLimit, held_->touchDownPoint_, touch.location);
        if (held_->moved_)
            return;
    }
    MenuItem* under = itemAt(touch.location);
    if (under == held_)
        return;
    // A drag that starts on the rim of a list button goes on scrolling once it has left the button.
    if (!under && heldList_) {
        if (held_)
            held_->moved_ = true;
        return;
    }
    // Sliding from one item to another ends the touch for the old item's list before the new
    // item's list hears a beginning.
    release(touch);
    if (under)
        press(*under, touch);
}

void Menu::touchEnded(const Touch& touch) {
    // Released before the callback runs, so the callback finds the menu holding nothing. The
    // result is null if the item went away during the touch.
    MenuItem* item = release(touch);
    if (!item || !enabled_ || !item->isShown())
        return;
    // A lift 5 away from the start is within the stray limit but beyond the lift limit, so it does
    // not tap.
    if (keepsTapRules(*item) &&
        (item->moved_ || isFartherThan(liftLimit, item->touchDownPoint_, touch.location)))
        return;
    item->activate();
}

void Menu::touchCancelled(const Touch& touch) {
    release(touch);
}

void Menu::press(MenuItem& item, const Touch& touch) {
    held_ = item;
    item.setSelected(true);
    item.moved_ = false;
    // The touch's own start, not the place where the finger slid onto the item. A list button
    // reached from 50 away therefore counts as strayed.
    item.touchDownPoint_ = touch.start;
    heldList_ = director().scrollList(item.scrollTarget());
    if (heldList_)
        heldList_->touchBegan(touch);
}

MenuItem* Menu::release(const Touch& touch) {
    // Both references are emptied before any call, so a handler that comes back to this menu
    // cannot release twice. `item` is tested only after the list's handler, which may have removed
    // it.
    const auto item = std::exchange(held_, nullptr);
    if (const auto list = std::exchange(heldList_, nullptr))
        list->touchEnded(touch);
    if (item)
        item->setSelected(false);
    return item;
}

} // namespace engine
