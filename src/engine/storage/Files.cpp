/*
 * Turns resource names into paths and remembers them in `located_`. Variant files are entered
 * there up front, so locate() meets them before it searches the folders for the common file.
 */
#include "engine/storage/Files.h"

#include "engine/core/Format.h"

#include <filesystem>

namespace engine {

void Files::setSearchPaths(std::vector<std::string> folders) {
    folders_ = std::move(folders);
    folders_.emplace_back(".");
    findVariants();
}

void Files::setVariant(std::string variant) {
    variant_ = std::move(variant);
    findVariants();
}

void Files::findVariants() {
    // Remembered paths depend on both the folders and the variant, so a change to either drops
    // them all.
    located_.clear();
    if (variant_.empty())
        return;
    // One look into each folder, so that the names without a variant cost nothing more.
    const std::string mark = "~" + variant_;
    for (const std::string& folder : folders_) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(format("%s/%s", root_, folder), error)) {
            const std::filesystem::path& path = entry.path();
            const std::string stem = path.stem().string();
            // With the mark "~gold", "logo~gold.png" is entered as "logo.png". An emplace keeps
            // the first entry, so earlier folders win.
            if (stem.size() > mark.size() && stem.ends_with(mark) && entry.is_regular_file(error))
                located_.emplace(stem.substr(0, stem.size() - mark.size()) + path.extension().string(),
                                 path.string());
        }
    }
}

std::string Files::locate(std::string_view name) {
    if (const auto known = located_.find(name); known != located_.end())
        return known->second;
    for (const std::string& folder : folders_) {
        std::string path = format("%s/%s/%s", root_, folder, name);
        if (std::error_code error; std::filesystem::is_regular_file(path, error))
            return located_.emplace(name, std::move(path)).first->second;
    }
    // Misses are not remembered; the next request searches again.
    return {};
}

} // namespace engine
