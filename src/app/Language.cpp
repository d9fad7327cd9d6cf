/*
 * Chooses the language file, the logo and the writing direction from plain codes, without touching
 * the device or the store. The text and the logo are chosen separately, so a language may have one
 * without the other. Countries are matched by their letters or their three-digit number, whichever
 * the activity sends.
 */
#include "app/Language.h"

#include "app/OneOf.h"

namespace tablebright {
namespace {

/// Filipino ("fil") arrives cut to two letters, as Finnish.
std::string_view regionalVariant(std::string_view language, std::string_view country) {
    if (language == "fi")
        return oneOf(country, {"PH", "608"}) ? "fil" : "fi";
    if (language == "zh")
        return oneOf(country, {"CN", "156"}) ? "zhs" : "zht";
    if (language == "en")
        return oneOf(country, {"US", "840", "PR", "630"}) ? "en" : "en-GB";
    if (language == "pt")
        return oneOf(country, {"BR", "076"}) ? "pt-BR" : "pt";
    // Spain itself falls through to the plain "es" at the end: "ES" gives "es", "MX" gives "es-US"
    // and "AR" gives "es-LAT".
    if (language == "es" && !oneOf(country, {"ES", "724"}))
        return oneOf(country, {"US", "840", "MX", "484", "PR", "630"}) ? "es-US" : "es-LAT";
    return language;
}

// An activity may name the script in the locale, or only the country.
std::string_view logoLanguage(std::string_view language, std::string_view locale) {
    if (language == "zh")
        return oneOf(locale, {"zh-Hant-US", "zh-Hant-HK", "TW", "158", "HK", "344", "MO", "446"}) ? "zht"
                                                                                                  : "zhs";
    if (language == "fi")
        return locale.find("fil") != locale.npos ? "fil" : regionalVariant(language, locale);
    const bool hasLogo = oneOf(language, {"de", "cs", "da", "es", "fr", "hu", "it", "ja", "nl", "pl", "pt",
                                          "ru", "sv", "ar", "bn", "ca", "el", "he", "hi", "id", "ko", "ms",
                                          "nb", "ro", "sk", "ta", "te", "th", "tr", "uk", "vi", "iw", "in"});
    return hasLogo ? language : "en";
}

} // namespace

std::string languageFile(std::string_view language, std::string_view country, bool hasOwnFile) {
    // Chinese counts as translated without a "zh.json", since only "zhs" or "zht" is ever loaded
    // for it. A language without a file falls back to English before the country is looked at, so
    // an unknown one in "AT" loads "en-GB.json".
    const bool translated = hasOwnFile || language == "zh";
    return std::string(regionalVariant(translated ? language : "en", country)) + ".json";
}

std::string logoPicture(std::string_view language, std::string_view locale) {
    return "SplashScene_logo_" + std::string(logoLanguage(language, locale)) + ".webp";
}

bool isRightToLeft(std::string_view language) {
    return oneOf(language, {"ar", "he", "iw"});
}

} // namespace tablebright
