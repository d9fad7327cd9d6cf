// Where sounds come out.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

/// Plays sound files on a fixed number of voices.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Decodes the file ahead of its first use. False when it cannot be decoded.
    virtual bool load(const std::string& path) = 0;
    /// The voice that plays the file; empty when none is free or the file cannot be decoded.
    virtual std::optional<int> play(const std::string& path, bool loop, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setPaused(bool paused) = 0;
};

/// The machine's sound card; null when there is none.
std::unique_ptr<AudioOutput> openSoundCard();

} // namespace engine
