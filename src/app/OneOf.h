// A test for lists of language and country codes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tablebright {

/// Whether a language or country code is among the listed ones, exactly as written.
inline bool oneOf(std::string_view code, std::initializer_list<std::string_view> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace tablebright
