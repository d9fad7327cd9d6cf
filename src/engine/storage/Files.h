// Finds resource files by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    explicit Files(std::string resourceRoot) : root_(std::move(resourceRoot)) {}

    /// Folders under the resource root, searched in order; the root itself comes last.
    void setSearchPaths(std::vector<std::string> folders);

    /// The file's path, or an empty string when there is none.
    std::string locate(std::string_view name);
    bool exists(std::string_view name) { return !locate(name).empty(); }

private:
    std::string root_;
    std::vector<std::string> folders_{"."};
    std::map<std::string, std::string, std::less<>> located_;
};

Files& files();

} // namespace engine
