/*
 * Builds one table of texts by merging files from the general to the specific, so that later files
 * overwrite earlier ones and gaps fall back to English.
 */
#include "engine/storage/Localization.h"

#include "engine/core/System.h"
#include "engine/graphics/Typesetter.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

void Localization::load(std::string_view fileName) {
    fileName_ = fileName;
    texts_.clear();
    // "pt-BR.json" gives "pt".
    const std::string language = fileName_.substr(0, fileName_.find_first_of("-."));
    merge("en.json");
    if (language != "en")
        merge(language + ".json");
    // A plain "pt.json" has already been merged as the base language.
    if (fileName_ != language + ".json")
        merge(fileName_);
    typesetter().setLanguage(language == "zht" ? "zh-tw" : language == "zhs" ? "zh-cn" : language);
}

std::string Localization::text(std::string_view key) const {
    if (const auto found = texts_.find(key); found != texts_.end())
        return found->second;
    missingResources().emplace(key);
    return std::string(key);
}

void Localization::merge(const std::string& fileName) {
    std::ifstream file(files().locate(fileName));
    // Exceptions are off, so an absent or malformed file yields a value that is no object and is
    // recorded as missing below.
    const auto document = nlohmann::json::parse(file, nullptr, false);
    if (!document.is_object()) {
        missingResources().insert(fileName);
        return;
    }
    for (const auto& [key, text] : document.items())
        if (text.is_string())
            texts_.insert_or_assign(key, text.get<std::string>());
}

} // namespace engine
