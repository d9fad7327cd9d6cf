// Plain fills thinner than a pixel, drawn so that they look the same wherever they lie on the pixel grid.
#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

/// Copies `list`'s vertices, with every upright plain fill that is less than a pixel across made one pixel
/// across and as much fainter. `pixelsPerPoint` is that of the framebuffer the list is drawn into.
///
/// The rasteriser keeps the pixels whose middles a quad covers, so a line of a third of a pixel would show
/// on one frame and vanish on the next as a list scrolls under it; a whole pixel always covers one middle.
void widenThinFills(const DrawList& list, Vec2 pixelsPerPoint, std::vector<Vertex>& vertices);

} // namespace engine
