/*
 * Moves a content node by finger, fling or jump and keeps an optional bar beside it. Touches only
 * feed the scroller; the content follows in update(), where the scroller works out the next y from
 * the present one and the range. The bar is placed from that y, so whatever else moves the content
 * has to place the bar too, as scrollTo() does.
 */
#include "ui/ScrollList.h"

#include <algorithm>

namespace tablebright::ui {

ScrollList::ScrollList(const Options& options)
    : content_(add<Node>({.at = Vec2{0, options.range.lower}, .z = 11, .anchor = anchors::topLeft})),
      scroller_(options.touchDuringBounce), range_(options.range), fingerScale_(options.fingerScale) {
    content_.setContentSize({200, 10});
    setTouchMode(options.touchMode);
    if (options.buttons != ScrollTarget::None)
        director().registerScrollList(options.buttons, *this);
    scheduleUpdate();
}

// Should the upper bound be below the lower one, the lower bound wins.
void ScrollList::scrollTo(float y) {
    scroller_.stop();
    content_.setY(std::max(range_.lower, std::min(y, range_.upper)));
    placeScrollBar();
}

bool ScrollList::touchBegan(const Touch& touch) {
    scroller_.touchBegan(touch.location.y / fingerScale_);
    return true;
}

void ScrollList::touchMoved(const Touch& touch) {
    scroller_.touchMoved(touch.location.y / fingerScale_);
}

void ScrollList::touchEnded(const Touch& /*touch*/) {
    scroller_.touchEnded();
}

void ScrollList::addScrollBar(const ScrollBarTrack& track, int holdFrames, Size size) {
    bar_.remove();
    bar_ = content_.add<ColorLayer>({.z = 6}, colors::white, 0, size);
    bar_->setAnchorAppliesToPosition(true);
    setScrollBarTrack(track);
    showScrollBar(holdFrames);
}

void ScrollList::setScrollBarTrack(const ScrollBarTrack& track) {
    track_ = track;
    placeScrollBar();
}

void ScrollList::showScrollBar(int holdFrames) {
    fade_.show(holdFrames);
    placeScrollBar();
}

void ScrollList::update() {
    content_.setY(scroller_.step(content_.y(), range_));
    if (!bar_)
        return;
    // Compares the bar's place from the last frame with its new one, so it must come before
    // placeScrollBar(). Fractions are cut off: a creep from 10.2 to 10.7 counts as rest.
    const bool barMoves = std::trunc(bar_->y()) != std::trunc(track_.at(content_.y()).y);
    fade_.step(barMoves || scroller_.dragging());
    placeScrollBar();
}

void ScrollList::placeScrollBar() {
    if (!bar_)
        return;
    bar_->setPosition(track_.at(content_.y()));
    bar_->setOpacity(fade_.opacity());
}

} // namespace tablebright::ui
