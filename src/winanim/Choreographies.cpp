/*
 * Ties each celebration type to the function that starts it, in one table that serves both the
 * draw and the lookup. A type's share of the entries is its chance, so Cascade, with two of the
 * twenty, comes up in one draw out of ten.
 */
#include "winanim/Choreographies.h"

#include <algorithm>

namespace tablebright {
namespace {

struct Entry {
    CelebrationType type;
    float (*start)(const Celebration&);
};

using enum CelebrationType;

/// One lot each; the cascade also holds the lot of the unused number 16.
constexpr Entry lots[] = {
    {Pinwheels, choreography::pinwheels},
    {FlipAndFly, choreography::flipAndFly},
    {Cascade, choreography::cascade},
    {CollapsingRosette, choreography::collapsingRosette},
    {SpinningRosette, choreography::spinningRosette},
    {SpinningCascade, choreography::spinningCascade},
    {Heart, choreography::heart},
    {Diamond, choreography::diamond},
    {Spade, choreography::spade},
    {Club, choreography::club},
    {FanWave, choreography::fanWave},
    {Orbit, choreography::orbit},
    {Crown, choreography::crown},
    {Star, choreography::star},
    {CelebrationType::Face, choreography::face},
    {Cascade, choreography::cascade},
    {House, choreography::house},
    {Bell, choreography::bell},
    {Notes, choreography::notes},
    {Blossom, choreography::blossom},
};

} // namespace

// Draws again until the type differs; a `last` that no type has, such as 0, accepts the first
// draw.
CelebrationType drawCelebrationType(int last) {
    for (;;) {
        const CelebrationType type = lots[randomInt(0, std::ssize(lots) - 1)].type;
        if (static_cast<int>(type) != last)
            return type;
    }
}

// The type must be in the table, as the entry found is called right away. Of Cascade's two entries
// the first is taken.
float startChoreography(CelebrationType type, const Celebration& celebration) {
    return std::ranges::find(lots, type, &Entry::type)->start(celebration);
}

} // namespace tablebright
