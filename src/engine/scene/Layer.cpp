/*
 * Gives layers the director's visible size at the moment they are made; a later change of
 * resolution does not resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(visibleSize());
    setAnchor(anchors::center);
    setAnchorAppliesToPosition(false);
}

ColorLayer::ColorLayer(Color color, int opacity) : ColorLayer(color, opacity, visibleSize()) {}

// The base constructor has already set the screen's size, which `size` replaces.
ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    setColor(color);
    setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas) {
    canvas.fill({{}, contentSize()});
}

} // namespace engine
