// The way every screen plays its sounds.
#pragma once

#include <functional>
#include <string_view>

namespace tablebright {

/// Effects are named "x.caf" and played from "x.mp3". A sound named with "mp3" is music, which the effects
/// switch leaves alone.
class SoundPlayer {
public:
    /// Answers the sound's id, or -1 when it was refused or did not start.
    static int play2d(std::string_view path, bool loop = false, float volume = 1);
    static void preload(std::string_view path, const std::function<void(bool loaded)>& done = {});
    static void setVolume(int id, float volume);

    static void pauseAll();
    static void resumeAll();
    static void end();

    static void setEnableEffects(bool enabled);
    static bool isEnabledEffects();
    /// Lowered while another app holds the audio focus.
    static void setVolumeFactor(float factor);
};

} // namespace tablebright
