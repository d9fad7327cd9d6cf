/*
 * Draws text twice, by giving a label a second label as its child, and offers the styles that
 * captions use. Each overridden setter changes the text first and then the shadow, which keeps the
 * two in the same shape; a further property that alters the shape needs the same forwarding.
 * matchFontSizes() relies on it to resize captions together with their shadows.
 */
#include "ui/ShadowLabel.h"

#include <algorithm>
#include <limits>

namespace tablebright::ui {

ShadowLabel::ShadowLabel(std::string_view text, const TextStyle& style, const Shadow& shadow)
    : Label(text, style), shadow_(add<Label>({.at = shadow.offset,
                                              .z = -1,
                                              .anchor = anchors::bottomLeft,
                                              .scale = 1,
                                              .opacity = shadow.opacity},
                                             text, style)) {
    shadow_.setColor(shadow.color);
    // Lets the label's opacity reach its child; without it the shadow would stay behind when the
    // text fades.
    setCascadeOpacity(true);
}

void ShadowLabel::setText(std::string_view text) {
    Label::setText(text);
    shadow_.setText(text);
}

void ShadowLabel::setFontSize(float size) {
    Label::setFontSize(size);
    shadow_.setFontSize(size);
}

void ShadowLabel::setBox(Size box) {
    Label::setBox(box);
    shadow_.setBox(box);
}

void ShadowLabel::setMaxLineWidth(float width) {
    Label::setMaxLineWidth(width);
    shadow_.setMaxLineWidth(width);
}

void ShadowLabel::setAlignment(Align align, VerticalAlign verticalAlign) {
    Label::setAlignment(align, verticalAlign);
    shadow_.setAlignment(align, verticalAlign);
}

void ShadowLabel::setShrinkToFit(bool shrink) {
    Label::setShrinkToFit(shrink);
    shadow_.setShrinkToFit(shrink);
}

TextStyle captionStyle(std::string_view font, float size, Size box) {
    return {.font = std::string(font),
            .size = size,
            .box = box,
            .align = Align::Center,
            .verticalAlign = VerticalAlign::Center,
            .shrink = true,
            .color = lightText};
}

TextStyle leftCaptionStyle(std::string_view font, float size, Size box) {
    TextStyle style = captionStyle(font, size, box);
    style.align = Align::Left;
    return style;
}

TextStyle lightStyle(std::string_view font, float size) {
    return {.font = std::string(font), .size = size, .color = lightText};
}

// Reads all the fitted sizes before it sets one: captions fitted at 14, 11 and 12 all end at 11.
// An empty list changes nothing.
void matchFontSizes(const std::vector<Label*>& captions) {
    float smallest = std::numeric_limits<float>::max();
    for (const Label* caption : captions)
        smallest = std::min(smallest, caption->fittedFontSize());
    for (Label* caption : captions)
        caption->setFontSize(smallest);
}

} // namespace tablebright::ui
