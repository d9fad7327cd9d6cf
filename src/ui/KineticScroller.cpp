/*
 * Moves a list by a velocity that touches set and frames wear down. The touch handlers only
 * record; step does the moving, so it has to run once per frame with the content's current
 * position. Inside it, advance applies the velocity and then hands over to springBack or coast.
 * The scroll bar's fade is stepped separately and told whether the list moves.
 */
#include "ui/KineticScroller.h"

#include <algorithm>
#include <cmath>

namespace tablebright::ui {
namespace {

constexpr float rubberBand = 0.25f;
constexpr double friction = 0.96;
constexpr double frictionBeyondEnd = 0.7;
constexpr float slowestCoast = 0.25f;
constexpr float slowestDrag = 1;
constexpr float bounceBelow = 1.5f;
constexpr float firstBounceSpeed = 3;
constexpr float bounceAcceleration = 1.5f;
constexpr float fastestBounce = 30;

} // namespace

void KineticScroller::touchBegan(float y) {
    released_ = false;
    lastY_ = fingerY_ = y;
    if (touchDuringBounce_ == TouchDuringBounce::StopsIt)
        bouncing_ = false;
}

void KineticScroller::touchMoved(float y) {
    if (movedThisFrame_)
        return;
    movedThisFrame_ = true;
    dragging_ = true;
    // From 100, moves to 105 and 108 in one frame give -5, and the content rises by 5. step then
    // takes 105 as the last y, so the ignored 3 points count in the next frame's move.
    velocity_ = lastY_ - y;
    fingerY_ = y;
}

void KineticScroller::touchEnded() {
    released_ = true;
    dragging_ = false;
    // A resting list is not stepped, and one let go beyond an end still has to spring back.
    if (velocity_ == 0)
        velocity_ = 0.1f;
}

void KineticScroller::stop() {
    velocity_ = previousVelocity_ = 0;
    bouncing_ = false;
}

float KineticScroller::step(float position, ScrollRange range) {
    movedThisFrame_ = false;
    if (!released_)
        lastY_ = fingerY_;
    // Content shorter than its window has one resting place.
    range.upper = std::max(range.lower, range.upper);
    if (velocity_ != 0)
        position = advance(position, range);
    previousVelocity_ = velocity_;
    return position;
}

float KineticScroller::advance(float position, ScrollRange range) {
    // Judged before the move, so the step that crosses an end still runs at full speed. The end is
    // remembered because a bounce may carry the content back inside before springBack asks for it.
    const bool beyondEnd = position < range.lower || position > range.upper;
    if (beyondEnd)
        overshot_ = position < range.lower ? End::Lower : End::Upper;
    position -= velocity_ * (beyondEnd ? rubberBand : 1);

    // A list let go at rest comes in with 0.1 and bounces at once; a fast one is first slowed by
    // coast until it falls below 1.5.
    if (beyondEnd && released_ && std::abs(velocity_) < bounceBelow) {
        velocity_ = 0;
        bouncing_ = true;
    }
    if (bouncing_)
        return springBack(position, range);
    // A held velocity that is below 1 or repeats the last frame's counts as a resting finger and
    // is cleared, so that lifting it starts no fling.
    if (released_)
        coast(beyondEnd);
    else if (std::abs(velocity_) < slowestDrag || velocity_ == previousVelocity_)
        velocity_ = 0;
    return position;
}

float KineticScroller::springBack(float position, ScrollRange range) {
    // Counting as held keeps the slow start of the bounce from starting it anew.
    released_ = false;
    const bool fromLower = overshot_ == End::Lower;
    const float speed =
        velocity_ == 0 ? firstBounceSpeed : std::min(std::abs(velocity_) * bounceAcceleration, fastestBounce);
    velocity_ = fromLower ? -speed : speed;

    // Content that has reached or passed the end is set exactly on it, so a fast bounce cannot
    // overshoot into the list.
    if (fromLower ? position < range.lower : position > range.upper)
        return position;
    stop();
    return fromLower ? range.lower : range.upper;
}

void KineticScroller::coast(bool beyondEnd) {
    velocity_ = static_cast<float>(velocity_ * (beyondEnd ? frictionBeyondEnd : friction));
    if (std::abs(velocity_) < slowestCoast)
        velocity_ = 0;
}

void ScrollBarFade::show(int holdFrames) {
    opacity_ = fullOpacity;
    holdFrames_ = holdFrames;
}

void ScrollBarFade::step(bool listMoves) {
    constexpr int risePerFrame = 17;
    constexpr int fallPerFrame = 18;
    if (listMoves) {
        // From 0 it takes 14 frames to pass 229, where show caps the opacity and renews the hold.
        opacity_ += risePerFrame;
        if (opacity_ > fullOpacity)
            show(restingHold);
        return;
    }
    if (holdFrames_ > 0)
        --holdFrames_;
    else
        opacity_ -= fallPerFrame;
    // After the hold, 229 falls to 13 in 12 frames and is cut to 0; the cut also keeps a hidden
    // bar from going negative.
    if (opacity_ < fallPerFrame)
        opacity_ = 0;
}

} // namespace tablebright::ui
