// What a sprite shows, read pixel by pixel, and where its pixels lie on the screen as it moves.
#pragma once

#include "ui/Engine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tablebright::test {

struct Rgba {
    std::uint8_t red, green, blue, alpha;
};

class ShownPixels {
public:
    /// Decodes the sprite's picture once; the sprite must outlive this.
    explicit ShownPixels(const Sprite& sprite);

    int width() const { return static_cast<int>(rect_.size.width); }
    int height() const { return static_cast<int>(rect_.size.height); }
    /// Premultiplied, counted from the picture's top left corner.
    Rgba at(int x, int y) const;
    /// Where the corner of a pixel is on the screen now; (width, height) is the lower right corner.
    Vec2 onScreen(float x, float y) const;

    /// The rim of the pixels that `keep` accepts, as pixel corners: the first and last kept pixel of each
    /// row and column. Only `top` to `bottom` rows are looked at, all of them when `bottom` is 0.
    std::vector<Vec2> outline(const std::function<bool(Rgba)>& keep, int top = 0, int bottom = 0) const;
    /// The outline's corners where they are on the screen now.
    std::vector<Vec2> onScreen(const std::vector<Vec2>& outline) const;
    /// The screen's upright box around an outline as the sprite stands now; empty for an empty one.
    Rect boxOnScreen(const std::vector<Vec2>& outline) const;

private:
    Transform fromPixels() const;

    const Sprite& sprite_;
    Image image_;
    Rect rect_;
};

} // namespace tablebright::test
