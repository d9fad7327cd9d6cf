// A node that shows text.
#pragma once

#include "engine/graphics/TextStyle.h"
#include "engine/scene/Node.h"

namespace engine {

class TextBlock;

/// Anchored at its middle. For sharpness a label sets its text at twice the size and starts at scale 0.5, so
/// its content size is twice what is seen.
class Label : public Node {
public:
    /// The text is seen at `style.size`, in a box twice as wide and high as `style.box`.
    Label(std::string_view text, TextStyle style);

    const std::string& text() const { return text_; }
    virtual void setText(std::string_view text);

    virtual void setFontSize(float size);
    /// The size at which the text is seen, after any shrinking to fit.
    float fittedFontSize() const;
    /// Unlike the box given at creation, this one is seen exactly as large as given.
    virtual void setBox(Size box);
    /// Measured as the label's width is, twice what is seen.
    virtual void setMaxLineWidth(float width);
    virtual void setAlignment(Align align, VerticalAlign verticalAlign);
    virtual void setShrinkToFit(bool shrink);

    Size contentSize() const override;
    /// Where the glyphs are, in the label's own coordinates.
    Rect inkBounds() const;

protected:
    void draw(Canvas& canvas) override;

private:
    const TextBlock& block() const;

    std::string text_;
    /// In the label's own coordinates, so already doubled.
    TextStyle style_;
    /// Laid out on first use after a change.
    mutable std::shared_ptr<const TextBlock> block_;
};

} // namespace engine
