// The base of every scrolling list.
#pragma once

#include "ui/Engine.h"
#include "ui/KineticScroller.h"

namespace tablebright::ui {

/// The way of a scroll bar, in the content's coordinates. The bar stands at `start` while the content is at
/// `contentStart`, and on the screen it sinks by `factor` for every point that the content rises.
struct ScrollBarTrack {
    Vec2 start{};
    float factor = 0;
    float contentStart = 0;

    Vec2 at(float contentY) const { return start - Vec2{0, (contentY - contentStart) * (1 + factor)}; }
};

/// A layer whose `content()` follows the finger. It takes every touch, wherever it lands. Its
/// screen gives it a window, if it needs one.
class ScrollList : public Layer {
public:
    struct Options {
        /// The content starts at the lower bound.
        ScrollRange range{};
        TouchMode touchMode = TouchMode::Swallowing;
        /// Buttons marked with this target hand their touches on to the list.
        ScrollTarget buttons = ScrollTarget::None;
        KineticScroller::TouchDuringBounce touchDuringBounce = KineticScroller::TouchDuringBounce::LetsItRun;
        /// For a list that is shown enlarged by this much and should still keep pace with the finger.
        float fingerScale = 1;
    };

    explicit ScrollList(const Options& options);

    /// The parent of the rows: 200 x 10, placed by its top left corner, whose y is the scroll position.
    Node& content() const { return content_; }

    ScrollRange range() const { return range_; }
    void setRange(ScrollRange range) { range_ = range; }
    /// Jumps to the nearest place within the range, ending a fling or bounce.
    void scrollTo(float y);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    /// The bar is a child of the content and goes with the rows; a list without one just scrolls.
    void addScrollBar(const ScrollBarTrack& track, int holdFrames, Size size = {2, 40});
    void setScrollBarTrack(const ScrollBarTrack& track);
    /// Shows the bar in full, for that many frames if the list stays at rest.
    void showScrollBar(int holdFrames);

    void update() override;

private:
    void placeScrollBar();

    Node& content_;
    KineticScroller scroller_;
    ScrollRange range_;
    float fingerScale_;

    Ref<ColorLayer> bar_;
    ScrollBarTrack track_;
    ScrollBarFade fade_;
};

} // namespace tablebright::ui
