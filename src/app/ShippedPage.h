// The pages that ship with the game's resources: its privacy policy and its terms of use.
#pragma once

#include <string>
#include <string_view>

namespace tablebright {

/// The address of the shipped page in the game's language: under German "privacy" gives
/// "file:///…/Pages/privacy_de.html". A language without a page of its own gets the English one. Empty, and
/// recorded as a missing resource, when there is neither.
std::string shippedPage(std::string_view page);

/// The "file:" address of an absolute path. Every byte but letters, digits and "/-._~" is escaped, so that
/// no "?", "#" or blank in a folder's name can cut the address short.
std::string fileAddress(std::string_view absolutePath);

} // namespace tablebright
