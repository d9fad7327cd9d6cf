// The table's way to the scene that it lies in.
#pragma once

#include "screen/MenuController.h"

namespace tablebright {

/// Only the game screen creates tables, and it outlives them.
inline MenuController& gameScreen() {
    return *MenuController::sharedInstance();
}

} // namespace tablebright
