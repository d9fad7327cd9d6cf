// The arrow beside the settings that tells a new player that there is more below.
#pragma once

#include "ui/Engine.h"

namespace tablebright {

/// Placed by its label. Fades in by itself, shortly after the panel has arrived.
class ScrollHint : public Node {
public:
    ScrollHint();
};

} // namespace tablebright
