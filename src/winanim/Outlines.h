// The closed paths that chains of cards walk along, in units from the figure's centre.
#pragma once

#include <vector>

namespace tablebright {

struct PathStep {
    double x;
    double y;
    /// Of the card that stands on this step.
    double angle = 0;
};

using Outline = std::vector<PathStep>;

namespace outlines {
Outline crown();
Outline star();
Outline face();
Outline house();
Outline bell();
Outline notes();
Outline blossom();
Outline blossomHeart();
} // namespace outlines

} // namespace tablebright
