// One frame as a list of textured quads, from back to front.
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <vector>

namespace engine {

class Texture;

struct Vertex {
    /// In points.
    Vec2 position;
    /// From 0 to 1, from the texture's top left corner.
    Vec2 texel;
    /// Red, green, blue and alpha, premultiplied.
    std::array<std::uint8_t, 4> tint;

    bool operator==(const Vertex&) const = default;
};

/// Consecutive quads that take one draw call.
struct Batch {
    /// Null for plain colour. Alive only as long as the scene stays unchanged; `textureId` lasts.
    const Texture* texture = nullptr;
    std::uint64_t textureId = 0;
    bool blending = true;
    int quadCount = 0;

    bool operator==(const Batch&) const = default;
};

class DrawList {
public:
    /// In points.
    Size size;
    /// Four to a quad: lower left, lower right, upper left, upper right.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

} // namespace engine
