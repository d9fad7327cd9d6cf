// Screen-sized nodes: layers, which can take touches, coloured layers, and the scene at the root.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// In scene coordinates.
struct Touch {
    Vec2 location{};
    Vec2 previous{};
    Vec2 start{};
};

enum class TouchMode {
    Off,
    /// A touch that the layer takes also goes on to the layers behind it.
    Sharing,
    Swallowing,
};

/// Has the visible size, is placed by its lower left corner, and scales and turns about its middle.
class Layer : public Node {
public:
    Layer();

    /// Touches go to listening layers from front to back, whether they are visible or not.
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode touchMode() const { return touchMode_; }

    /// Answers whether the layer takes the touch; only then does it hear the rest of it.
    virtual bool touchBegan(const Touch& /*touch*/) { return false; }
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& touch) { touchEnded(touch); }

private:
    TouchMode touchMode_ = TouchMode::Off;
};

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = 255);
    ColorLayer(Color color, int opacity, Size size);

protected:
    void draw(Canvas& canvas) override;
};

enum class KeyCode { Back = 6 };

class Scene : public Layer {
public:
    virtual void onKeyReleased(KeyCode /*key*/) {}
    /// The device's tilt, each part from -1 to 1, while the director's accelerometer is on.
    virtual void onAcceleration(Vec2 /*tilt*/) {}
};

} // namespace engine
