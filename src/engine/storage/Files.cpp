#include "engine/storage/Files.h"

#include "engine/core/Format.h"

#include <filesystem>

namespace engine {

void Files::setSearchPaths(std::vector<std::string> folders) {
    folders_ = std::move(folders);
    folders_.emplace_back(".");
    located_.clear();
}

std::string Files::locate(std::string_view name) {
    if (const auto known = located_.find(name); known != located_.end())
        return known->second;
    for (const std::string& folder : folders_) {
        std::string path = format("%s/%s/%s", root_, folder, name);
        if (std::error_code error; std::filesystem::is_regular_file(path, error))
            return located_.emplace(name, std::move(path)).first->second;
    }
    return {};
}

} // namespace engine
