/*
 * Resolves sound names to files, starts them on the output and keeps a table from ids to the
 * voices that play them. Voice numbers come back into use while ids only count up, so callers hold
 * ids and the table leads to the voice. An entry may outlast its sound, which is why isPlaying
 * also asks the output. Without an output the table stays empty, so code that has found an entry
 * uses output_ unchecked.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/core/System.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace engine {
namespace {

float clampVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

std::string locateSound(std::string_view name) {
    std::string path = files().locate(name);
    if (path.empty())
        missingResources().emplace(name);
    return path;
}

} // namespace

int AudioPlayer::play(std::string_view name, bool loop, float volume) {
    const std::string path = locateSound(name);
    volume = clampVolume(volume);
    const auto voice = output_ && !path.empty() ? output_->play(path, loop, volume) : std::nullopt;
    if (!voice)
        return noSound;
    // Ended sounds leave the table here. An entry with the new voice must go too: if id 3 had
    // ended on voice 5 and voice 5 now plays id 7, a kept entry would let id 3 stop the new sound.
    std::erase_if(sounds_, [&](const auto& entry) {
        return entry.second.voice == *voice || !output_->isPlaying(entry.second.voice);
    });
    sounds_.emplace(nextId_, Sound{std::string(name), *voice, volume, loop});
    return nextId_++;
}

bool AudioPlayer::preload(std::string_view name) {
    const std::string path = locateSound(name);
    return !path.empty() && output_ && output_->load(path);
}

void AudioPlayer::setVolume(int id, float volume) {
    volume = clampVolume(volume);
    if (!isPlaying(id) || sounds_.at(id).volume == volume)
        return;
    sounds_.at(id).volume = volume;
    output_->setVolume(sounds_.at(id).voice, volume * volumeFactor_);
}

void AudioPlayer::stop(int id) {
    if (isPlaying(id))
        output_->stop(sounds_.at(id).voice);
    // Also drops the entry of a sound that has ended by itself.
    sounds_.erase(id);
}

bool AudioPlayer::isPlaying(int id) const {
    const auto sound = sounds_.find(id);
    return sound != sounds_.end() && output_->isPlaying(sound->second.voice);
}

int AudioPlayer::findLoop(std::string_view name) const {
    const auto found = std::ranges::find_if(
        sounds_, [name](const auto& entry) { return entry.second.loop && entry.second.name == name; });
    return found == sounds_.end() ? noSound : found->first;
}

void AudioPlayer::pauseAll() {
    if (output_)
        output_->setPaused(true);
}

void AudioPlayer::resumeAll() {
    if (output_)
        output_->setPaused(false);
}

void AudioPlayer::stopAll() {
    // Ends because stop erases the entry even when the sound no longer plays.
    while (!sounds_.empty())
        stop(sounds_.begin()->first);
}

void AudioPlayer::setVolumeFactor(float factor) {
    volumeFactor_ = clampVolume(factor);
    for (const auto& [id, sound] : sounds_)
        output_->setVolume(sound.voice, sound.volume * volumeFactor_);
}

} // namespace engine
