/*
 * Draws pictures, whole or in part, through one helper that takes the part as a fraction of the
 * picture. Setting a frame also sets the content size, which drawing then stretches the picture
 * over.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// The part of `rect` that `fraction` covers of the unit square.
Rect portion(const Rect& rect, const Rect& fraction) {
    const auto [width, height] = rect.size;
    return {rect.origin + Vec2{fraction.minX() * width, fraction.minY() * height},
            {fraction.size.width * width, fraction.size.height * height}};
}

void drawPortion(Canvas& canvas, const SpriteFrame& frame, Size size, const Rect& fraction, bool blending) {
    // Fractions count from the bottom, the frame's rectangle from the top: the lowest quarter, 0
    // to 0.25, becomes 0.75 to 1.
    const Rect fromTop{{fraction.minX(), 1 - fraction.maxY()}, fraction.size};
    canvas.draw(portion({{}, size}, fraction), *frame.texture, portion(frame.rect, fromTop), blending);
}

} // namespace

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchors::center);
    setFrame(std::move(frame));
}

void Sprite::setPicture(std::string_view picture) {
    // Copied first and stored last, because setFrame() clears `picture_`, which the view may even
    // point into.
    std::string name(picture);
    setFrame(pictures().find(name));
    picture_ = std::move(name);
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    picture_.clear();
    setContentSize(frame_.measure(director().contentScale()));
}

void Sprite::draw(Canvas& canvas) {
    if (!frame_)
        return;
    // Widens the drawn area on all sides: a margin of 2 on a width of 100 covers -0.02 to 1.02.
    const Vec2 margin{frame_.margin / frame_.rect.size.width, frame_.margin / frame_.rect.size.height};
    drawPortion(canvas, frame_, contentSize(), {-margin, {1 + 2 * margin.x, 1 + 2 * margin.y}}, blending_);
}

ProgressBar::ProgressBar(std::string_view picture, Vec2 midpoint, Vec2 changeRate)
    : Sprite(picture), midpoint_(midpoint), changeRate_(changeRate) {}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressBar::draw(Canvas& canvas) {
    if (!frame() || percentage_ == 0)
        return;
    const float missing = 1 - percentage_ / 100;
    // At 25 percent, a change rate of (1, 0) hides 0.75 of the width; a midpoint x of 0.5 then
    // shows 0.375 to 0.625.
    const Vec2 hidden = changeRate_ * missing;
    const Rect shown{{midpoint_.x * hidden.x, midpoint_.y * hidden.y}, {1 - hidden.x, 1 - hidden.y}};
    drawPortion(canvas, frame(), contentSize(), shown, true);
}

} // namespace engine
