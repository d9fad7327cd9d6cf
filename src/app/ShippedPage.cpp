/*
 * Finds a page among the game's files and turns its path into an address. The name is built from
 * the current language file, with English as the second try, and the path found is made absolute
 * and then escaped byte by byte.
 */
#include "app/ShippedPage.h"

#include "engine/core/Format.h"
#include "engine/core/System.h"
#include "engine/storage/Files.h"
#include "engine/storage/Localization.h"

#include <filesystem>

namespace tablebright {
namespace {

/// Pages are built for each language file, so "pt-BR.json" has "privacy_pt-BR.html".
std::string pageFile(std::string_view page, std::string_view languageFile) {
    // A name without ".json" is kept whole, since substr accepts npos as a length.
    const std::string_view language = languageFile.substr(0, languageFile.rfind(".json"));
    return engine::format("Pages/%s_%s.html", std::string(page), std::string(language));
}

} // namespace

std::string shippedPage(std::string_view page) {
    std::string path = engine::files().locate(pageFile(page, engine::localization().fileName()));
    if (path.empty())
        path = engine::files().locate(pageFile(page, "en.json"));
    if (path.empty()) {
        engine::missingResources().insert(pageFile(page, "en.json"));
        return {};
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error).lexically_normal();
    return fileAddress(absolute.string());
}

std::string fileAddress(std::string_view absolutePath) {
    std::string address = "file://";
    for (const char c : absolutePath) {
        // Bytes above 127 may be negative as char, which would index outside the digits below.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/-._~").find(c) != std::string_view::npos;
        // A blank, byte 32, becomes "%20": 32 >> 4 is 2 and 32 & 15 is 0.
        constexpr std::string_view digits = "0123456789ABCDEF";
        if (plain)
            address += c;
        else
            address += {'%', digits[byte >> 4], digits[byte & 15]};
    }
    return address;
}

} // namespace tablebright
