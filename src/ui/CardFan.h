// The four fanned cards that greet the player, on the splash and on the consent page.
#pragma once

#include "ui/Engine.h"

#include <array>

namespace tablebright::ui {

struct FannedCard {
    const char* picture;
    Vec2 offset; ///< From the point that the fan stands on.
    float rotation;
};

inline constexpr std::array<FannedCard, 4> cardFan{{
    {"WonEffectCardA.webp", {-45, 23}, 3},
    {"WonEffectCardB.webp", {-15, 25}, -1},
    {"WonEffectCardC.webp", {15, 25}, -9},
    {"WonEffectCardD.webp", {45, 20}, 13},
}};

} // namespace tablebright::ui
