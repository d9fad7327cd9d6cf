// A won game that plays the celebration of one's choice.
#pragma once

#include "harness/TestGame.h"
#include "winanim/WinAnimation.h"

namespace tablebright::test {

// Collects the numbers 1 to 20 without 16, which gives nineteen types in ascending order.
inline std::vector<CelebrationType> allCelebrations() {
    std::vector<CelebrationType> types;
    for (int number = 1; number <= 20; ++number)
        if (number != 16)
            types.push_back(static_cast<CelebrationType>(number));
    return types;
}

class Celebrating : public TestGame {
public:
    explicit Celebrating(CelebrationType type, AppSetup setup = {})
        : TestGame(oneMoveFromTheWin(), std::move(setup)) {
        // Stored before win(), so the setting is already in place when the game is won; the chosen
        // type is played only after that.
        store().set(keys::SettingNoWonAnimation, true);
        win();
        WinAnimation::sharedInstance()->play(type);
    }
};

} // namespace tablebright::test
