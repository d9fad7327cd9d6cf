#include "engine/graphics/ThinFills.h"

#include <cmath>
#include <span>

namespace engine {
namespace {

/// Corners as the canvas lays them out: lower left, lower right, upper left, upper right.
using Quad = std::span<Vertex, 4>;

/// Turned quads are left as they are.
bool isUpright(const Quad& quad) {
    const Vec2 lowerLeft = quad[0].position, lowerRight = quad[1].position;
    const Vec2 upperLeft = quad[2].position, upperRight = quad[3].position;
    return lowerLeft.y == lowerRight.y && upperLeft.y == upperRight.y && lowerLeft.x == upperLeft.x &&
           lowerRight.x == upperRight.x;
}

/// Stretches the quad along one axis to a pixel about its middle; answers the share of the pixel it covered.
float widen(Quad quad, float Vec2::*axis, float pixelsPerPoint) {
    const float low = quad[0].position.*axis;
    const float high = quad[3].position.*axis;
    const float pixels = std::abs(high - low) * pixelsPerPoint;
    if (!(pixels > 0 && pixels < 1))
        return 1;
    const float middle = (low + high) / 2;
    for (Vertex& corner : quad)
        corner.position.*axis = middle + (corner.position.*axis - middle) / pixels;
    return pixels;
}

void fade(Quad quad, float coverage) {
    for (Vertex& corner : quad)
        for (std::uint8_t& channel : corner.tint)
            channel = static_cast<std::uint8_t>(std::lround(channel * coverage));
}

} // namespace

void widenThinFills(const DrawList& list, Vec2 pixelsPerPoint, std::vector<Vertex>& vertices) {
    vertices = list.vertices;
    std::size_t first = 0;
    for (const Batch& batch : list.batches) {
        const std::size_t end = first + static_cast<std::size_t>(batch.quadCount) * 4;
        for (std::size_t corner = first; !batch.texture && corner < end; corner += 4) {
            const Quad quad(vertices.begin() + static_cast<std::ptrdiff_t>(corner), 4);
            if (isUpright(quad))
                fade(quad, widen(quad, &Vec2::x, pixelsPerPoint.x) * widen(quad, &Vec2::y, pixelsPerPoint.y));
        }
        first = end;
    }
}

} // namespace engine
