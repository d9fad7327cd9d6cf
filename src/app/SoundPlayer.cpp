/*
 * Forwards to the engine's one audio player, which holds all state, the effects switch included.
 * File names pass through fileOf on the way, for playing and preloading alike, so both ask for the
 * same file.
 */
#include "app/SoundPlayer.h"

#include "engine/audio/AudioPlayer.h"

namespace tablebright {
namespace {

using engine::audio;

std::string fileOf(std::string_view path) {
    constexpr std::string_view effectExtension = ".caf";
    std::string file(path);
    if (const auto position = file.find(effectExtension); position != file.npos)
        file.replace(position, effectExtension.size(), ".mp3");
    return file;
}

} // namespace

int SoundPlayer::play2d(std::string_view path, bool loop, float volume) {
    // Tests the name before fileOf changes it; afterwards "x.caf" would read "x.mp3" and pass for
    // music.
    if (!isEnabledEffects() && path.find("mp3") == path.npos)
        return engine::AudioPlayer::noSound;
    return audio().play(fileOf(path), loop, volume);
}

void SoundPlayer::preload(std::string_view path, const std::function<void(bool)>& done) {
    const bool loaded = audio().preload(fileOf(path));
    // The callback runs before preload returns, and an empty one is skipped.
    if (done)
        done(loaded);
}

void SoundPlayer::setVolume(int id, float volume) {
    audio().setVolume(id, volume);
}

void SoundPlayer::pauseAll() {
    audio().pauseAll();
}

void SoundPlayer::resumeAll() {
    audio().resumeAll();
}

void SoundPlayer::end() {
    audio().stopAll();
}

void SoundPlayer::setEnableEffects(bool enabled) {
    audio().effectsEnabled = enabled;
}

bool SoundPlayer::isEnabledEffects() {
    return audio().effectsEnabled;
}

void SoundPlayer::setVolumeFactor(float factor) {
    audio().setVolumeFactor(factor);
}

} // namespace tablebright
