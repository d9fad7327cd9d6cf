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
    /// A file drawn for one variant of the app, "name~variant.ext", stands in for "name.ext" wherever
    /// it is asked for; without one of its own the variant gets the common file. Empty for none.
    void setVariant(std::string variant);

    /// The file's path, or an empty string when there is none.
    std::string locate(std::string_view name);
    bool exists(std::string_view name) { return !locate(name).empty(); }

private:
    void findVariants();

    std::string root_;
    std::vector<std::string> folders_{"."};
    std::string variant_;
    std::map<std::string, std::string, std::less<>> located_;
};

Files& files();

} // namespace engine
