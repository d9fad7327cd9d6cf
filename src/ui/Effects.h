// Small motions that draw the eye.
#pragma once

#include "ui/Engine.h"

#include <array>

namespace tablebright::ui {

/// Swings to either side by `degrees`, twice, and ends where it began; the first swing goes the way of the
/// sign. `beat` is the time from the middle to one side; an ease rate of 1 is an even pace.
Action wobble(float degrees, float beat, float easeRate = 2);

/// Dims and brightens for ever: the note that a list goes on.
Action hintPulse();

/// The rhythm in which the button that a popup suggests swells or lights up, for ever.
Action heartbeat(Action rise, Action fall);

struct Rays {
    int z;
    std::array<float, 2> scales;
    int opacity = 75;
    std::array<float, 2> secondsPerTurn{6, 5};
    /// From the parent's middle.
    Vec2 offset{};
};

/// Two wreaths of rays that turn against each other in the middle of something special.
std::array<Sprite*, 2> addRays(Node& parent, const Rays& rays);

struct Sparkles {
    Rect area;
    float scale;
    /// Each sparkle draws its own pause between twinkles from this range of seconds.
    float shortestWait;
    float longestWait;
};

/// Scatters twenty turning, twinkling sparkles over the node.
void addSparkles(Node& parent, const Sparkles& sparkles);

} // namespace tablebright::ui
