// A picture: a whole texture, or one rectangle of a sheet.
#pragma once

#include "engine/core/Geometry.h"

#include <memory>

namespace engine {

class Texture;

struct SpriteFrame {
    SpriteFrame() = default;
    /// The whole texture.
    explicit SpriteFrame(std::shared_ptr<const Texture> whole);

    explicit operator bool() const { return texture != nullptr; }

    std::shared_ptr<const Texture> texture;
    /// In pixels, from the texture's top left corner.
    Rect rect;
    /// Transparent pixels around `rect` that are drawn with it, which keeps turned edges smooth.
    float margin = 0;
    /// Pixels to a point, as a multiple of the other pictures': a finer frame measures less but keeps every
    /// pixel.
    float density = 1;

    /// In points, when the other pictures have `contentScale` pixels to a point.
    Size measure(float contentScale) const { return rect.size / (contentScale * density); }
};

} // namespace engine
