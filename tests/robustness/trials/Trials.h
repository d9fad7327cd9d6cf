// Runs of the whole game that a seed decides entirely. A trial fails the running test, and stops, at the
// first thing that is wrong; `scripts/soak` runs them by the thousand.
#pragma once

#include "robustness/trials/RandomPlayer.h"

namespace tablebright::test {

/// Any 16 seeds in a row cover each edition on each class of device.
AppSetup setupFor(unsigned seed, Dice& dice);
/// Four seeds in a row share an edition.
constexpr Edition editionOf(unsigned seed) {
    return allEditions[seed / 4 % 4];
}

/// A run of fewer steps is the beginning of a longer one.
void playAtRandom(unsigned seed, int steps, Tally& tally);

/// Every screen, and some random play, after garbage has been put under stored keys.
void playOnGarbage(unsigned seed, Tally& tally);

/// Every screen, really drawn, from resources of which some are damaged.
void playOnDamagedResources(unsigned seed, Tally& tally);

} // namespace tablebright::test
