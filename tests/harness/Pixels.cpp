/*
 * Reads a sprite's decoded picture and maps its pixels to the screen. A test picks pixels with
 * outline() once and then asks onScreen() or boxOnScreen() for their place as often as it likes.
 * The picture is fixed at construction, while the sprite's transform is read anew on each call, so
 * the same outline follows a moving sprite.
 */
#include "harness/Pixels.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <limits>

namespace tablebright::test {

ShownPixels::ShownPixels(const Sprite& sprite)
    : sprite_(sprite), image_(sprite.frame().texture->makePixels()), rect_(sprite.frame().rect) {}

// The frame may be a part of a larger texture, so its corner is added first. In a texture 100 wide
// with the frame at (10, 20), pixel (1, 2) is row 22, column 11, and starts at byte 4 * 2211 =
// 8844. The caller keeps x and y inside width() and height().
Rgba ShownPixels::at(int x, int y) const {
    const auto row = static_cast<std::size_t>(rect_.minY()) + static_cast<std::size_t>(y);
    const auto column = static_cast<std::size_t>(rect_.minX()) + static_cast<std::size_t>(x);
    const std::uint8_t* pixel =
        image_.pixels.data() + 4 * (row * static_cast<std::size_t>(image_.width) + column);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Vec2 ShownPixels::onScreen(float x, float y) const {
    return (sprite_.toWorld() * fromPixels()).apply(Vec2{x, y});
}

// Pixel rows count downwards but points upwards, hence the negative scale and the offset by the
// height. For 200 pixels shown 100 points high, row 0 lands at 100 and row 200 at 0.
Transform ShownPixels::fromPixels() const {
    const Size points = sprite_.contentSize();
    return {.a = points.width / rect_.size.width,
            .d = -points.height / rect_.size.height,
            .offset = {0, points.height}};
}

// The row and column ends include every extreme point of the kept shape, so a box around the rim
// also fits when the sprite is rotated. Points may repeat: a single kept pixel is added twice for
// its row and twice for its column, 16 corners in all.
std::vector<Vec2> ShownPixels::outline(const std::function<bool(Rgba)>& keep, int top, int bottom) const {
    if (bottom == 0)
        bottom = height();
    std::vector<Vec2> rim;
    const auto addPixel = [&rim](int x, int y) {
        const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
        rim.insert(rim.end(), {{fx, fy}, {fx + 1, fy}, {fx, fy + 1}, {fx + 1, fy + 1}});
    };
    // -1 marks a column in which no pixel has been kept yet.
    std::vector<int> firstInColumn(static_cast<std::size_t>(width()), -1);
    std::vector<int> lastInColumn(static_cast<std::size_t>(width()), -1);
    for (int y = top; y < bottom; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < width(); ++x) {
            if (!keep(at(x, y)))
                continue;
            if (first < 0)
                first = x;
            last = x;
            const auto column = static_cast<std::size_t>(x);
            if (firstInColumn[column] < 0)
                firstInColumn[column] = y;
            lastInColumn[column] = y;
        }
        if (first >= 0) {
            addPixel(first, y);
            addPixel(last, y);
        }
    }
    for (int x = 0; x < width(); ++x) {
        if (const auto column = static_cast<std::size_t>(x); firstInColumn[column] >= 0) {
            addPixel(x, firstInColumn[column]);
            addPixel(x, lastInColumn[column]);
        }
    }
    return rim;
}

std::vector<Vec2> ShownPixels::onScreen(const std::vector<Vec2>& outline) const {
    const Transform toScreen = sprite_.toWorld() * fromPixels();
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (const Vec2 corner : outline)
        points.push_back(toScreen.apply(corner));
    return points;
}

Rect ShownPixels::boxOnScreen(const std::vector<Vec2>& outline) const {
    if (outline.empty())
        return {};
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest() and not min(), which for floats is the smallest positive number and would spoil
    // boxes at negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    const Transform toScreen = sprite_.toWorld() * fromPixels();
    for (const Vec2 corner : outline) {
        const Vec2 point = toScreen.apply(corner);
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

} // namespace tablebright::test
