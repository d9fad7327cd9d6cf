// Buttons, and the menu that turns touches into their taps.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// The scrolling list that a button lies in. Such a button hands its touches on to the list (see
/// `Director::registerScrollList`) and fires only when the finger stays put.
enum class ScrollTarget { None = 0, StyleGrid = 1, SettingsList = 2, ConsentText = 3, TapOnly = 4 };

/// A button. Anchored at its middle; opacity and colour reach its picture and its other children.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    /// One picture, pressed or not.
    explicit MenuItem(std::string_view picture, Callback callback = {});
    MenuItem(std::string_view normalPicture, std::string_view selectedPicture, Callback callback);
    /// The tap area is the label's content size, from the lower left corner of its text.
    MenuItem(std::unique_ptr<Label> label, Callback callback);

    /// The item takes the normal picture's size.
    void setPicture(std::string_view picture);
    void setPictures(std::string_view normalPicture, std::string_view selectedPicture);
    void setFrame(const SpriteFrame& frame);
    /// The name of the normal picture.
    const std::string& picture() const { return picture_; }
    /// The child that shows the picture.
    Sprite& image() const { return *image_; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether a finger holds the item down.
    bool isSelected() const { return selected_; }
    ScrollTarget scrollTarget() const { return scrollTarget_; }
    void setScrollTarget(ScrollTarget target) { scrollTarget_ = target; }

    /// Calls the callback, unless the item is disabled.
    void activate();

private:
    friend class Menu;

    explicit MenuItem(Callback callback);

    void setFrames(SpriteFrame normal, SpriteFrame selected);
    void setSelected(bool selected);

    Ref<Sprite> image_;
    std::string picture_;
    SpriteFrame normalFrame_;
    SpriteFrame selectedFrame_;
    Callback callback_;
    ScrollTarget scrollTarget_ = ScrollTarget::None;
    Vec2 touchDownPoint_;
    bool moved_ = false;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Takes the touches that begin on one of its items: its enabled, shown `MenuItem` children, even fully
/// transparent ones. Where items overlap, the one drawn first wins. Opacity and colour reach the items.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// The item that a touch at this scene point would press.
    MenuItem* itemAt(Vec2 location) const;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void press(MenuItem& item, const Touch& touch);
    /// Answers the item that was held, if any.
    MenuItem* release(const Touch& touch);

    Ref<MenuItem> held_;
    /// Outlives `held_` when the item is removed under the finger.
    Ref<Layer> heldList_;
    bool enabled_ = true;
};

} // namespace engine
