/*
 * Picks one of two sets of font paths and answers single paths from it. The set is looked up at
 * each call, so a label made later gets whatever the application holds by then.
 */
#include "ui/Fonts.h"

#include "app/GameApplication.h"

namespace tablebright::ui {
namespace {

Fonts currentFonts() {
    const GameApplication* application = GameApplication::current();
    // Without a current application the standard set is used, so a font can be asked for even
    // then.
    return application ? application->fonts : Fonts::ofFlavour(true);
}

} // namespace

Fonts Fonts::ofFlavour(bool standard) {
    if (standard) {
        return {"/system/fonts/Roboto-Medium.ttf", "/system/fonts/Roboto-Bold.ttf",
                "/system/fonts/Roboto-MediumItalic.ttf", "/system/fonts/Roboto-BoldItalic.ttf"};
    }
    return {"/system/fonts/SEC-Medium.ttf", "/system/fonts/SEC-Bold.ttf",
            "/system/fonts/SourceSansPro-SemiBoldItalic.ttf", "/system/fonts/SourceSansPro-BoldItalic.ttf"};
}

std::string normalFont() {
    return currentFonts().normal;
}

std::string boldFont() {
    return currentFonts().bold;
}

std::string italicFont() {
    return currentFonts().italic;
}

std::string boldItalicFont() {
    return currentFonts().boldItalic;
}

} // namespace tablebright::ui
