/*
 * Maps rectangles through a transform and takes points back through its inverse.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const auto [width, height] = rect.size;
    // Each negative product moves the lower left corner. With a=0, b=-1, c=1, d=0, a 10 by 20
    // rectangle moves it by (0, -10) and becomes 20 by 10.
    const Vec2 toLowerLeft{std::min(0.0f, a * width) + std::min(0.0f, c * height),
                           std::min(0.0f, b * width) + std::min(0.0f, d * height)};
    return {apply(rect.origin) + toLowerLeft,
            {std::abs(a * width) + std::abs(c * height), std::abs(b * width) + std::abs(d * height)}};
}

Vec2 Transform::unapply(Vec2 p) const {
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    p -= offset;
    return Vec2{d * p.x - c * p.y, a * p.y - b * p.x} / determinant;
}

} // namespace engine
