#include "app/Music.h"

#include "app/PlatformBridge.h"
#include "app/SoundPlayer.h"
#include "app/keys/Options.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/storage/SettingsStore.h"

namespace tablebright {

void applyMusicOption() {
    using engine::audio;
    using engine::store;
    constexpr const char* music = "jazz01.mp3";

    // The stored id may stem from an earlier run, and belong to some other sound in this one.
    const int loop = audio().findLoop(music);
    if (!store().get(keys::SettingMusik))
        audio().stop(loop);
    else if (loop == engine::AudioPlayer::noSound && bridge().existFile(music))
        store().set(keys::backgroundMusicActive, SoundPlayer::play2d(music, true, 0.05f));
}

} // namespace tablebright
