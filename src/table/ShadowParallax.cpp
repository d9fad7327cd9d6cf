#include "table/ShadowParallax.h"

#include "table/TableTop.h"

namespace tablebright {

void ShadowParallax::update(const TableTop& top, Vec2 tilt, const Cards& selection) {
    // The sensor's axes stay with the device when the screen turns.
    if (top.layout().orientation() == TableOrientation::Landscape)
        tilt = {tilt.y, tilt.x};
    smoothedTilt_ = smoothedTilt_ == Vec2{} ? tilt : smoothedTilt_ + (tilt - smoothedTilt_) * 0.25f;

    for (Card* card : top.cards())
        card->shadow().setPosition(card->center() + Vec2{smoothedTilt_.x, -smoothedTilt_.y} * 15);
    if (!selection.empty())
        selection.front()->shadow().shift({10, -10});
}

} // namespace tablebright
