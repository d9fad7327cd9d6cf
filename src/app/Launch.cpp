// The launch: prepares the view, the resources and the store, and starts the first scene.
#include "app/Edition.h"
#include "app/GameApplication.h"
#include "app/Language.h"
#include "app/SplashScene.h"
#include "engine/storage/Files.h"
#include "ui/Engine.h"

#include <algorithm>
#include <charconv>

namespace tablebright {
namespace {

// In portrait.
constexpr Size phoneDesign{320, 480};
constexpr Size tabletDesign{384, 512};
constexpr float picturePixelsPerPoint = 2;

std::vector<std::string> searchPaths() {
    return {"Icons/App",
            "Languages",
            "Images",
            "Blacks",
            "3dTouch",
            "Decks",
            "Backgrounds",
            "NeueImages1",
            "NeueImages1/Challenge",
            "NeueImages2",
            "NeueImages3",
            "NeueImages4",
            "loading",
            "Event",
            "Event/Backgrounds",
            "Event/Icons",
            "Event/Medals",
            "Pyramid",
            "Sounds/Sounds_Android",
            "Sounds/Sounds_Android/Klondik"};
}

/// A few pictures are drawn for each edition, and the FreeCell edition's are the common ones.
std::string pictureVariant() {
    // An unknown stored id counts as FreeCell here, which leads to the empty variant below.
    switch (storedEdition().value_or(Edition::FreeCell)) {
        case Edition::Klondike: return "klondike";
        case Edition::Spider: return "spider";
        case Edition::Pyramid: return "pyramid";
        case Edition::FreeCell: break;
    }
    return {};
}

int apiLevel() {
    const std::string& property = device().sdkVersion;
    int level = 0;
    // Text that does not start with a number leaves the level at 0, which is then reported as -1;
    // "34" gives 34.
    std::from_chars(property.data(), property.data() + property.size(), level);
    return level > 0 ? level : -1;
}

} // namespace

const char* GameApplication::viewName() const {
    return "Bramblewayv4";
}

GlAttributes GameApplication::glAttributes() const {
    return {.redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8,
            .samples = 0};
}

bool GameApplication::didFinishLaunching() {
    platformBridge.createJavaInstance();
    const std::string locale = platformBridge.getDeviceLocale();
    recordDeviceFacts(locale);
    fonts = ui::Fonts::ofFlavour(platformBridge.getFontFlavour());
    fitView();

    // The language file is named without a folder, so the search paths are set before it is
    // loaded.
    files().setSearchPaths(searchPaths());
    const std::string& language = device().languageCode;
    localization().load(languageFile(language, locale, platformBridge.existFile(language + ".json")));
    // From here on sharedInstance() can return this object, so the steps below and the first scene
    // may rely on it.
    launched_ = true;

    setUserDefaults();
    // The variant depends on the stored package id, so it is read only after setUserDefaults() has
    // given a fresh install its first values.
    files().setVariant(pictureVariant());
    director().runScene(SplashScene::createScene());
    return true;
}

void GameApplication::recordDeviceFacts(const std::string& locale) {
    const auto [width, height] = director().frameSize();
    const float dpi = device().dpi;
    // Dividing the longer side by the shorter gives the same ratio in either orientation. The
    // second value is the diagonal in inches, or 0 when the density is unknown: 1080 by 1920
    // pixels at 400 dpi give about 1.78 and 5.5.
    platformBridge.setAndroidDeviceAttributes(std::max(width, height) / std::min(width, height),
                                              dpi > 0 ? std::hypot(width, height) / dpi : 0, apiLevel(),
                                              locale);
}

void GameApplication::fitView() {
    const Size frame = director().frameSize();
    const Size design = platformBridge.isIPad() ? tabletDesign : phoneDesign;
    if (frame.isPortrait()) {
        director().setDesignResolution(design, ResolutionPolicy::FixedWidth);
        director().setContentScale(picturePixelsPerPoint);
        return;
    }
    director().setDesignResolution({design.height, design.width}, ResolutionPolicy::FixedHeight);
    // With the height fixed, a frame less wide than the design shows only part of the design's
    // width, and the picture scale shrinks by that share. On a phone design, 1280 by 960 gives
    // 1280 * 320 / (960 * 480) = 0.89 and a scale of about 1.78; 1920 by 1080 gives 1.19, which is
    // capped at 1 and leaves 2.
    const float shareOfDesignWidth = (frame.width * design.width) / (frame.height * design.height);
    director().setContentScale(picturePixelsPerPoint * std::min(1.0f, shareOfDesignWidth));
}

} // namespace tablebright
