// Shifts the cards' shadows with the tilt of the device.
#pragma once

#include "table/Card.h"

namespace tablebright {

class TableTop;

class ShadowParallax {
public:
    /// Once a frame. The bottom card of the selection seems to float higher than the others.
    void update(const TableTop& top, Vec2 tilt, const Cards& selection);
    /// The next frame takes the tilt as it is, without smoothing.
    void reset() { smoothedTilt_ = {}; }

private:
    Vec2 smoothedTilt_;
};

} // namespace tablebright
