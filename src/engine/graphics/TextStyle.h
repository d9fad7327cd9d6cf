// How a text is set.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// `Left` follows the reading direction where a right-to-left text runs over several lines.
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    /// A system font's path, such as "/system/fonts/Roboto-Bold.ttf".
    std::string font{};
    float size = 12;
    /// A width of 0 never wraps; a height of 0 grows with the text.
    Size box{};
    /// Lines wrap here where it is narrower than the box, and stand in the box as `align` says; 0 for none.
    float maxLineWidth = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// Makes the font smaller until the text fits the box.
    bool shrink = false;
    Color color = colors::white;
};

} // namespace engine
