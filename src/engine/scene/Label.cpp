/*
 * Draws a text from a block that is typeset lazily. Setters change the style or text and drop
 * `block_`; the next method that needs measures or a texture has `block` set it again, so several
 * changes in a row cost one typesetting.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Typesetter.h"

namespace engine {
namespace {

constexpr float oversampling = 2;

} // namespace

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) {
    style_.size *= oversampling;
    // A style of size 20 with a box of 100 by 30 is stored as 40 and 400 by 120; at scale 0.5 it
    // is seen as 20 and 200 by 60. `setBox` with the same box stores 200 by 60, seen as 100 by 30.
    style_.box = style_.box * (2 * oversampling);
    setAnchor(anchors::center);
    setScale(1 / oversampling);
    setColor(style_.color);
}

void Label::setText(std::string_view text) {
    if (text == text_)
        return;
    text_ = text;
    block_.reset();
}

void Label::setFontSize(float size) {
    style_.size = size * oversampling;
    block_.reset();
}

float Label::fittedFontSize() const {
    return block().fontSize / oversampling;
}

void Label::setBox(Size box) {
    style_.box = box * oversampling;
    block_.reset();
}

void Label::setMaxLineWidth(float width) {
    style_.maxLineWidth = width;
    block_.reset();
}

void Label::setAlignment(Align align, VerticalAlign verticalAlign) {
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    block_.reset();
}

void Label::setShrinkToFit(bool shrink) {
    style_.shrink = shrink;
    block_.reset();
}

Size Label::contentSize() const {
    // A fixed box needs no typesetting, so rows that are scrolled out of sight cost nothing.
    return style_.box.width > 0 && style_.box.height > 0 ? style_.box : block().size;
}

Rect Label::inkBounds() const {
    return block().ink;
}

void Label::draw(Canvas& canvas) {
    // Only a label not yet typeset is tested, so with a fixed box a text far from view is never
    // set.
    if (!block_ && !canvas.isNearView({{}, contentSize()}))
        return;
    if (const TextBlock& text = block(); text.texture)
        canvas.draw(text.ink, *text.texture, {{}, text.texture->size()});
}

const TextBlock& Label::block() const {
    if (!block_)
        block_ = typesetter().set(text_, style_);
    return *block_;
}

} // namespace engine
