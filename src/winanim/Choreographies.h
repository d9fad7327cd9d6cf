// The celebrations, and the choice among them.
#pragma once

#include "winanim/Celebration.h"

namespace tablebright {

/// The numbers are stored.
enum class CelebrationType {
    Pinwheels = 1,
    FlipAndFly = 2,
    Cascade = 3,
    CollapsingRosette = 4,
    SpinningRosette = 5,
    SpinningCascade = 6,
    Heart = 7,
    Diamond = 8,
    Spade = 9,
    Club = 10,
    FanWave = 11,
    Orbit = 12,
    Crown = 13,
    Star = 14,
    Face = 15,
    House = 17,
    Bell = 18,
    Notes = 19,
    Blossom = 20,
};

/// Any type but `last`; the cascade is twice as likely as the others.
CelebrationType drawCelebrationType(int last);

/// Starts the cards' actions and answers the seconds until the won panel is due.
float startChoreography(CelebrationType type, const Celebration& celebration);

/// Each of these starts one choreography and answers its length.
namespace choreography {

// Cascade.cpp
float cascade(const Celebration& celebration);
float spinningCascade(const Celebration& celebration);

// Whirls.cpp
float pinwheels(const Celebration& celebration);
float collapsingRosette(const Celebration& celebration);
float spinningRosette(const Celebration& celebration);

// Parades.cpp
float flipAndFly(const Celebration& celebration);
float fanWave(const Celebration& celebration);
float orbit(const Celebration& celebration);

// SuitSymbols.cpp
float heart(const Celebration& celebration);
float diamond(const Celebration& celebration);
float spade(const Celebration& celebration);
float club(const Celebration& celebration);

// PathFigures.cpp
float crown(const Celebration& celebration);
float star(const Celebration& celebration);
float face(const Celebration& celebration);
float house(const Celebration& celebration);
float bell(const Celebration& celebration);
float notes(const Celebration& celebration);
float blossom(const Celebration& celebration);

} // namespace choreography
} // namespace tablebright
