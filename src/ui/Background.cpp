#include "ui/Background.h"

#include "app/PlatformBridge.h"
#include "app/keys/Options.h"

#include <algorithm>

namespace tablebright::ui {

namespace {

constexpr float baseScale = 0.575f;
constexpr float closeZoom = 1.35f;
/// The first picture is drawn this large in place of another, in points, from the pixels it has for its own
/// use. At 0.575 and turned, in place of 2 or 3, it covers screens up to 591 points long.
constexpr Size standInSize{1028, 1028};

/// These are stretched over the screen, whatever its proportions.
bool isCloth(int number) {
    return number == 1 || number == 26 || number == 27;
}

/// Scenery stays upright; a cloth or a wood grain turns with the device.
bool isScenery(int number) {
    return number >= 4 && !isCloth(number);
}

/// Brings the best part of a square picture into a phone's low landscape screen.
float landscapeShift(int number) {
    const auto among = [number](std::initializer_list<int> numbers) {
        return std::ranges::find(numbers, number) != numbers.end();
    };
    const float surplus = 0.35f * (visibleSize().width - visibleSize().height);
    if (among({4, 6, 7, 14}))
        return -90;
    if (among({8, 9, 10, 18, 20, 21, 22, 24}))
        return surplus;
    if (number == 23)
        return -surplus;
    return number == 12 ? 50 : 0;
}

float photoDegrees(int rotation) {
    switch (rotation) {
        case 1: return 180;
        case 2: return 270;
        case 3: return 90;
        default: return 0;
    }
}

} // namespace

int Background::storedNumber() {
    const int number = store().get(keys::SettingBackground);
    if (number == photoNumber || (number >= 1 && number <= lastStockNumber))
        return number;
    store().set(keys::SettingBackground, 1);
    return 1;
}

bool Background::isStoredPhoto(int number) {
    return number == photoNumber && !bridge().backgroundImageIsNull();
}

Background::Background(int number, Fallback fallback) : fallback_(fallback) {
    setBlending(false);
    choosePicture(number);
}

void Background::showStockPicture(int number) {
    sceneryZoom_ = closeZoom;
    choosePicture(number);
}

void Background::choosePicture(int number) {
    const std::string picture = format("Background_%d.webp", number);
    const bool found = number != 1 && bridge().existFile(picture);
    showsPhoto_ = false;
    number_ = found || fallback_ == Fallback::ByItsNumber ? number : 1;
    if (found)
        setPicture(picture);
    else
        setPicture(number == 1 && !visibleSize().isLandscape() ? "Background_1_Port.png"
                                                               : "Background_1.png");
    if (!found && number_ != 1)
        setContentSize(standInSize);
}

void Background::showPhoto(const SpriteFrame& photo, int rotation) {
    showsPhoto_ = true;
    number_ = photoNumber;
    setFrame(photo);
    setRotation(photoDegrees(rotation));
}

void Background::place() {
    setPosition(visibleSize().center());
    if (showsPhoto_)
        placePhoto();
    else
        placeStockPicture();
}

void Background::placeStockPicture() {
    const bool longPhone = bridge().isIphoneXSettings();
    // The picture's width lies along the screen's long side.
    const Size screen = visibleSize();
    const Vec2 stretch{std::max(screen.width, screen.height) / width(),
                       std::min(screen.width, screen.height) / height()};
    if (isScenery(number_))
        setScale(longPhone ? closeZoom * stretch.x : sceneryZoom_ * baseScale);
    else if (longPhone || isCloth(number_))
        setScale(stretch.x, stretch.y);
    else
        setScale(baseScale);

    setRotation(visibleSize().isLandscape() || isScenery(number_) ? 0 : 90);
    if (visibleSize().isLandscape() && !bridge().isIPad())
        shift({0, landscapeShift(number_)});
}

void Background::placePhoto() {
    const bool onItsSide = rotation() == 90 || rotation() == 270;
    const float fitWidth = visibleSize().width / (onItsSide ? height() : width());
    const float fitHeight = visibleSize().height / (onItsSide ? width() : height());
    setScale(std::max(fitWidth, fitHeight));
    if (bridge().isIphoneXSettings())
        multiplyScale(fitHeight > fitWidth ? 1.22f : 1.16f);
}

} // namespace tablebright::ui
