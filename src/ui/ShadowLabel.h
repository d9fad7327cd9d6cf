// A label with a dark copy of itself behind it.
#pragma once

#include "ui/Engine.h"

namespace tablebright::ui {

/// The colour of nearly all text.
inline constexpr Color lightText{241, 241, 241};

struct Shadow {
    /// In the label's own coordinates.
    Vec2 offset{-1.1f, -2.5f};
    int opacity = 140;
    Color color{13, 13, 13};
};

/// The shadow always matches the text in size, box and wording, and fades with it.
class ShadowLabel : public Label {
public:
    ShadowLabel(std::string_view text, const TextStyle& style, const Shadow& shadow = {});

    Label& shadow() const { return shadow_; }

    void setText(std::string_view text) override;
    void setFontSize(float size) override;
    void setBox(Size box) override;
    void setMaxLineWidth(float width) override;
    void setAlignment(Align align, VerticalAlign verticalAlign) override;
    void setShrinkToFit(bool shrink) override;

private:
    Label& shadow_;
};

/// Light text, centred both ways in its box and shrunk to fit it: the style of most captions.
TextStyle captionStyle(std::string_view font, float size, Size box = {});
/// The same, but starting at the left of its box.
TextStyle leftCaptionStyle(std::string_view font, float size, Size box);
/// Light text that takes the room it needs.
TextStyle lightStyle(std::string_view font, float size);

/// Gives captions that stand side by side the size of the one that had to shrink most.
void matchFontSizes(const std::vector<Label*>& captions);

} // namespace tablebright::ui
