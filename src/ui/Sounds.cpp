/*
 * Looks up the option anew for each sound, so a change counts from the next one; with it set,
 * nothing is played at all.
 */
#include "ui/Sounds.h"

#include "app/SoundPlayer.h"
#include "app/keys/Options.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright::ui {

bool getReducedSounds() {
    return engine::store().get(keys::SettingSoundMiddle);
}

void playUnlessReduced(std::string_view sound, float volume) {
    if (!getReducedSounds())
        SoundPlayer::play2d(sound, false, volume);
}

void playClick() {
    playUnlessReduced("Button.caf");
}

} // namespace tablebright::ui
