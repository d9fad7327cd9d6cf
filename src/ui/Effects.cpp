/*
 * Builds actions that repeat or return to their start, and adds sprites that run such actions for
 * ever. The sprites become children of the given node; the rays are also handed back to the
 * caller, the sparkles are not.
 */
#include "ui/Effects.h"

namespace tablebright::ui {

namespace {

int randomUpTo(float highest) {
    return randomInt(0, static_cast<int>(highest));
}

} // namespace

// The swings of 1, -2, 2, -2 and 1 halves add up to 0. With 10 degrees and a beat of 0.1 the angle
// goes 10, -10, 10, -10, 0 in 0.8 seconds, since a swing across takes two beats.
Action wobble(float degrees, float beat, float easeRate) {
    const auto swing = [&](float halves) {
        return easeInOut(rotateBy(std::abs(halves) * beat, halves * degrees), easeRate);
    };
    return sequence(swing(1), swing(-2), swing(2), swing(-2), swing(1));
}

Action hintPulse() {
    return repeatForever(sequence(easeInOut(fadeTo(0.9f, 127)), easeInOut(fadeTo(0.9f, 191))));
}

Action heartbeat(Action rise, Action fall) {
    return repeatForever(sequence(delay(2.25f), easeInOut(std::move(rise)), easeInOut(std::move(fall))));
}

std::array<Sprite*, 2> addRays(Node& parent, const Rays& rays) {
    const auto addWreath = [&](const char* picture, float scale, Action turn) {
        auto& wreath = parent.add<Sprite>(
            {.at = parent.center() + rays.offset, .z = rays.z, .scale = scale, .opacity = rays.opacity},
            picture);
        wreath.run(repeatForever(std::move(turn)));
        return &wreath;
    };
    // Each wreath makes a whole turn per round, so the repeat shows no jump.
    return {addWreath("preview_effect1.webp", rays.scales[0], rotateBy(rays.secondsPerTurn[0], -360)),
            addWreath("preview_effect2.webp", rays.scales[1], rotateBy(rays.secondsPerTurn[1], 360))};
}

void addSparkles(Node& parent, const Sparkles& sparkles) {
    constexpr float waitSteps = 50;
    for (int count = 0; count < 20; ++count) {
        const Vec2 offset{randomUpTo(sparkles.area.size.width), randomUpTo(sparkles.area.size.height)};
        // The whole random number counts fiftieths of a second: for pauses of 1 to 3 seconds, a
        // draw of 37 out of 100 means 1.74 seconds.
        const int extraWait = randomUpTo((sparkles.longestWait - sparkles.shortestWait) * waitSteps);
        auto& sparkle = parent.add<Sprite>(
            {.at = sparkles.area.origin + offset, .z = 50, .scale = sparkles.scale, .opacity = 0},
            "Sparkle.webp");
        sparkle.run(
            repeatForever(sequence(delay(sparkles.shortestWait + static_cast<float>(extraWait) / waitSteps),
                                   easeInOut(fadeIn(0.7f)), easeInOut(fadeOut(0.7f)))));
        // A second action, so that the turning goes on through the pauses.
        sparkle.run(repeatForever(rotateBy(1, 100)));
    }
}

} // namespace tablebright::ui
