/*
 * Turns rectangles in node coordinates into world-space quads and appends them to the draw list.
 * Both fill and draw end in addQuad, which drops what is out of sight, trims the rest to the clip,
 * tints it and joins it to a batch. The caller sets the public state before each call, and quads
 * keep the order of the calls.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

namespace engine {
namespace {

/// The part of `area` that `toWorld` maps into `clip`, with some to spare where it is turned at a slant.
std::optional<Rect> partInside(const Rect& area, const Transform& toWorld, const Rect& clip) {
    const auto [left, right, bottom, top] = std::array{clip.minX(), clip.maxX(), clip.minY(), clip.maxY()};
    const Vec2 a = toWorld.unapply({left, bottom}), b = toWorld.unapply({right, bottom});
    const Vec2 c = toWorld.unapply({left, top}), d = toWorld.unapply({right, top});
    // With a zero scale unapply answers infinity, which makes low exceed high, so the result is
    // empty.
    const Vec2 low{std::max(area.minX(), std::min({a.x, b.x, c.x, d.x})),
                   std::max(area.minY(), std::min({a.y, b.y, c.y, d.y}))};
    const Vec2 high{std::min(area.maxX(), std::max({a.x, b.x, c.x, d.x})),
                    std::min(area.maxY(), std::max({a.y, b.y, c.y, d.y}))};
    if (low.x >= high.x || low.y >= high.y)
        return std::nullopt;
    return Rect{low, {high.x - low.x, high.y - low.y}};
}

/// Texels count from the top, points from the bottom.
Rect texelsOfPart(const Rect& part, const Rect& area, const Rect& texels) {
    // The area cannot be empty here, as partInside found a part with some extent in it. If the top
    // 30 of 100 points are cut off, the texels start 0.3 of their height further down.
    const float across = texels.size.width / area.size.width;
    const float down = texels.size.height / area.size.height;
    return {texels.origin + Vec2{(part.minX() - area.minX()) * across, (area.maxY() - part.maxY()) * down},
            {part.size.width * across, part.size.height * down}};
}

} // namespace

Canvas::Canvas(DrawList& list, Size size) : list_(list) {
    list_.size = size;
    list_.vertices.clear();
    list_.batches.clear();
}

bool Canvas::isNearView(const Rect& area) const {
    constexpr float reach = 60;
    const auto [width, height] = list_.size;
    return state.toWorld.apply(area).intersects({{-reach, -reach}, {width + 2 * reach, height + 2 * reach}});
}

// Without a texture the texels mean nothing and the quad shows the plain tint.
void Canvas::fill(const Rect& area) {
    addQuad(area, {}, {});
}

void Canvas::draw(const Rect& area, const Texture& texture, const Rect& source, bool blending) {
    const auto [width, height] = texture.size();
    const Rect texels{{source.origin.x / width, source.origin.y / height},
                      {source.size.width / width, source.size.height / height}};
    addQuad(area, texels, {.texture = &texture, .textureId = texture.id(), .blending = blending});
}

void Canvas::addQuad(Rect area, Rect texels, const Batch& batch) {
    // Comes before the clipping because it is cheap; without a clip the whole view serves as the
    // bound.
    if (!state.toWorld.apply(area).intersects(state.clip.value_or(Rect{{}, list_.size})))
        return;
    // The clip trims the quad itself, so a change of clip starts no new batch.
    if (state.clip) {
        const std::optional<Rect> part = partInside(area, state.toWorld, *state.clip);
        if (!part)
            return;
        texels = texelsOfPart(*part, area, texels);
        area = *part;
    }

    // Opacity has to lie between 0 and 255 to fit the byte. At opacity 128 a channel of 200
    // becomes 100, and alpha, passed in as 255, becomes 128.
    const auto premultiplied = [&](int channel) {
        return static_cast<std::uint8_t>(channel * state.opacity / 255);
    };
    const std::array tint{premultiplied(state.color.red), premultiplied(state.color.green),
                          premultiplied(state.color.blue), premultiplied(255)};
    const auto corner = [&](Vec2 position, Vec2 texel) {
        list_.vertices.push_back({state.toWorld.apply(position), texel, tint});
    };
    // The lower corners take the larger texel y, because texels count downwards.
    corner({area.minX(), area.minY()}, {texels.minX(), texels.maxY()});
    corner({area.maxX(), area.minY()}, {texels.maxX(), texels.maxY()});
    corner({area.minX(), area.maxY()}, {texels.minX(), texels.minY()});
    corner({area.maxX(), area.maxY()}, {texels.maxX(), texels.minY()});

    auto& batches = list_.batches;
    // Only the last batch may grow; joining an earlier one would draw the quad beneath what came
    // between.
    if (batches.empty() || batches.back().texture != batch.texture ||
        batches.back().blending != batch.blending)
        batches.push_back(batch);
    ++batches.back().quadCount;
}

} // namespace engine
