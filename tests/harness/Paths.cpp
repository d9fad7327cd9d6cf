/*
 * Resolves paths against the PROJECT_ROOT macro and reads whole files as unaltered bytes.
 */
#include "harness/Paths.h"

#include <fstream>
#include <sstream>

namespace tablebright::test {

std::string projectPath(std::string_view relative) {
    return std::string(PROJECT_ROOT "/").append(relative);
}

std::string contentOf(const std::string& path) {
    std::ostringstream content;
    // A file that did not open inserts nothing.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace tablebright::test
