/*
 * Forwards the layer to the live game scene, so that screens can record it without holding a
 * reference to that scene.
 */
#include "screen/LayerState.h"

#include "screen/MenuController.h"

namespace tablebright {

void recordLayer(LayerState layer) {
    if (auto* scene = MenuController::sharedInstance())
        scene->layerState = layer;
}

} // namespace tablebright
