// A page of the style picker.
#pragma once

namespace tablebright {

enum class StyleTab {
    Backgrounds = 1,
    CardBacks = 2,
    CardFaces = 3,
    Current = 10, ///< Asks the picker for the tab it is on.
};

} // namespace tablebright
