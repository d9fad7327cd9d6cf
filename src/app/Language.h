// What follows from the system's two-letter language code and the device's country.
#pragma once

#include <string>
#include <string_view>

namespace tablebright {

/// The language file to load. `hasOwnFile` says whether "<language>.json" exists.
std::string languageFile(std::string_view language, std::string_view country, bool hasOwnFile);

/// The splash screen's logo picture.
std::string logoPicture(std::string_view language, std::string_view locale);

bool isRightToLeft(std::string_view language);

} // namespace tablebright
