// The system font files of every label, chosen for the device at launch.
#pragma once

#include <string>

namespace tablebright::ui {

struct Fonts {
    std::string normal;
    std::string bold;
    std::string italic;
    std::string boldItalic;

    /// Devices come with one of two sets; the activity says which.
    static Fonts ofFlavour(bool standard);
};

std::string normalFont();
std::string boldFont();
std::string italicFont();
std::string boldItalicFont();

} // namespace tablebright::ui
