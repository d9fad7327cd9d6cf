// The picture behind the splash and the table, fitted to the screen.
#pragma once

#include "ui/Engine.h"

namespace tablebright::ui {

class Background : public Sprite {
public:
    static constexpr int lastStockNumber = 27;
    /// The value of "SettingBackground" that stands for the player's photo.
    static constexpr int photoNumber = 100;

    /// "SettingBackground", after an invalid value has been replaced by 1.
    static int storedNumber();
    /// The number stands for the photo, and one is stored.
    static bool isStoredPhoto(int number);

    /// What a number without a picture of its own, the photo's too, is fitted as once it shows the first one.
    enum class Fallback {
        /// Fitted and placed as the first one.
        AsFirst,
        /// The number still chooses the size, the turn and the place.
        ByItsNumber,
    };

    explicit Background(int number, Fallback fallback = Fallback::AsFirst);

    void showStockPicture(int number);
    /// `rotation` is the picker's code: 1, 2 and 3 for 180, 270 and 90 degrees.
    void showPhoto(const SpriteFrame& photo, int rotation);
    void place();

private:
    void choosePicture(int number);
    void placeStockPicture();
    void placePhoto();

    Fallback fallback_;
    /// The number that the picture is fitted by.
    int number_ = 1;
    bool showsPhoto_ = false;
    /// A scenery picked during play is shown a little larger than one that the game started with.
    float sceneryZoom_ = 1.3f;
};

} // namespace tablebright::ui
