// What nodes draw on.
#pragma once

#include "engine/graphics/DrawList.h"

#include <optional>

namespace engine {

/// Turns rectangles in a node's own coordinates into quads of a draw list.
class Canvas {
public:
    struct State {
        Transform toWorld;
        Color color = colors::white;
        int opacity = 255;
        /// In world coordinates.
        std::optional<Rect> clip{};
    };

    /// Starts the list anew.
    Canvas(DrawList& list, Size size);

    /// Whether the area lies in view or within a few lines of text of it.
    bool isNearView(const Rect& area) const;

    void fill(const Rect& area);
    /// `source` is in pixels, from the texture's top left corner.
    void draw(const Rect& area, const Texture& texture, const Rect& source, bool blending = true);

    State state;

private:
    void addQuad(Rect area, Rect texels, const Batch& batch);

    DrawList& list_;
};

} // namespace engine
