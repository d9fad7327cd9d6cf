// Nodes that show a picture.
#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its middle. Its content size is the picture's size in points.
class Sprite : public Node {
public:
    /// `picture` names a frame of a loaded sheet or else a file on the search paths. A picture that is
    /// neither is recorded as missing and shows nothing.
    explicit Sprite(std::string_view picture);
    explicit Sprite(SpriteFrame frame = {});

    /// The sprite takes the new picture's size.
    void setPicture(std::string_view picture);
    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return frame_; }
    /// The name the picture was asked for by; empty when it was given as a frame.
    const std::string& picture() const { return picture_; }

    /// Without blending the picture replaces what lies behind it.
    void setBlending(bool blending) { blending_ = blending; }

protected:
    void draw(Canvas& canvas) override;

private:
    SpriteFrame frame_;
    std::string picture_;
    bool blending_ = true;
};

/// A picture that is uncovered as its percentage grows.
class ProgressBar : public Sprite {
public:
    /// The shown part grows out of `midpoint`; `changeRate` says how much of each axis depends on progress.
    ProgressBar(std::string_view picture, Vec2 midpoint, Vec2 changeRate);

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas) override;

private:
    Vec2 midpoint_;
    Vec2 changeRate_;
    float percentage_ = 0;
};

} // namespace engine
