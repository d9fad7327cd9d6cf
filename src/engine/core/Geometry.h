// Points, sizes, rectangles and colours. The y axis points up and angles turn clockwise, in degrees.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, so that layout arithmetic needs no casts.
    constexpr Vec2(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto wide, auto high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isLandscape() const { return width > height; }
    constexpr bool isPortrait() const { return height > width; }
};

struct Rect {
    Vec2 origin{};
    Size size{};

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() &&
               other.maxY() >= minY();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y, b x + d y) + offset.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 offset{};

    constexpr Vec2 apply(Vec2 p) const { return Vec2{a * p.x + c * p.y, b * p.x + d * p.y} + offset; }

    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, apply(inner.offset)};
    }

    /// The point that maps to `p`; infinitely far away when a scale is zero.
    Vec2 unapply(Vec2 p) const;
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
} // namespace colors

namespace anchors {
inline constexpr Vec2 center{0.5f, 0.5f};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 bottomLeft{0, 0};
} // namespace anchors

} // namespace engine
