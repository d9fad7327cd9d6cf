// The physics of a scrolling list, and the fading of its scroll bar.
#pragma once

namespace tablebright::ui {

/// Where the content of a list may rest. Content moves up as the list is read, so `lower` shows
/// its beginning and `upper` its end.
struct ScrollRange {
    float lower = 0;
    float upper = 0;
};

/// Vertical drag and fling with friction, a rubber band beyond both ends and a spring back.
/// Speeds are points per frame. The scroller holds no position: `step` moves the one it is given.
class KineticScroller {
public:
    enum class TouchDuringBounce { LetsItRun, StopsIt };

    explicit KineticScroller(TouchDuringBounce touchDuringBounce = TouchDuringBounce::LetsItRun)
        : touchDuringBounce_(touchDuringBounce) {}

    void touchBegan(float y);
    /// Only the first move of a frame counts.
    void touchMoved(float y);
    void touchEnded();

    /// Runs one frame and answers the content's new y.
    [[nodiscard]] float step(float position, ScrollRange range);

    /// Ends a fling or a bounce where it is.
    void stop();

    /// True from the first move of a drag until the finger lifts.
    bool dragging() const { return dragging_; }

private:
    enum class End { Lower, Upper };

    float advance(float position, ScrollRange range);
    float springBack(float position, ScrollRange range);
    void coast(bool beyondEnd);

    TouchDuringBounce touchDuringBounce_;
    End overshot_ = End::Lower;
    float lastY_ = 0;
    float fingerY_ = 0;
    float velocity_ = 0; ///< Positive moves the content down.
    float previousVelocity_ = 0;
    bool released_ = true;
    bool dragging_ = false;
    bool bouncing_ = false;
    bool movedThisFrame_ = false;
};

/// The opacity of a scroll bar: full while its list moves, then held, then faded out.
class ScrollBarFade {
public:
    static constexpr int fullOpacity = 229;
    static constexpr int restingHold = 60;

    /// Shows the bar in full, for `holdFrames` if the list does not move.
    void show(int holdFrames);
    void step(bool listMoves);
    int opacity() const { return opacity_; }

private:
    int opacity_ = fullOpacity;
    int holdFrames_ = restingHold;
};

} // namespace tablebright::ui
