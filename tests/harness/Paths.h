// How tests find and read files.
#pragma once

#include <string>
#include <string_view>

namespace tablebright::test {

/// `relative` is taken from the project's root, as in "tests/fixtures/winning-lines.txt".
std::string projectPath(std::string_view relative);

/// Empty for a file that cannot be read.
std::string contentOf(const std::string& path);

} // namespace tablebright::test
