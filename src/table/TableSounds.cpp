/*
 * Plays a table sound by looking up its file and volume, sending all but one through the player's
 * choice of reduced sounds.
 */
#include "table/TableSounds.h"

#include "app/SoundPlayer.h"
#include "ui/Sounds.h"

#include <array>

namespace tablebright {
namespace {

struct Effect {
    const char* file;
    float volume;
};

/// In the order of `TableSound`.
constexpr std::array<Effect, 6> effects{{
    {"pushDeck.caf", 1.0f},
    {"Delete.caf", 0.15f},
    {"takeCard.caf", 1.0f},
    {"beep.caf", 0.05f},
    {"pushUndo.caf", 0.15f},
    {"noMove.caf", 0.1f},
}};

} // namespace

void playTableSound(TableSound sound) {
    // The enum value is the index, so a new sound needs its row at the same place.
    const Effect& effect = effects[static_cast<int>(sound)];
    if (sound == TableSound::TakeCard)
        SoundPlayer::play2d(effect.file, false, effect.volume);
    else
        ui::playUnlessReduced(effect.file, effect.volume);
}

} // namespace tablebright
