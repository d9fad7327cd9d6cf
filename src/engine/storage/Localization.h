// The texts of the current language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Localization {
public:
    /// Loads a file such as "pt-BR.json" over its base language ("pt.json"), and that over English.
    void load(std::string_view fileName);
    const std::string& fileName() const { return fileName_; }

    /// The key itself, recorded as missing, when no file has a text for it.
    std::string text(std::string_view key) const;

private:
    void merge(const std::string& fileName);

    std::string fileName_;
    std::map<std::string, std::string, std::less<>> texts_;
};

Localization& localization();

inline std::string localized(std::string_view key) {
    return localization().text(key);
}

} // namespace engine
