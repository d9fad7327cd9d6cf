// Plays sound files by name.
#pragma once

#include "engine/audio/AudioOutput.h"

#include <map>
#include <string_view>

namespace engine {

class AudioPlayer {
public:
    static constexpr int noSound = -1;

    /// Without an output the player is silent.
    explicit AudioPlayer(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

    /// Answers an id that no other sound of this run gets, or `noSound`. The sound starts at its own
    /// volume, whatever the volume factor is.
    int play(std::string_view name, bool loop, float volume);
    bool preload(std::string_view name);

    /// An unknown id changes nothing.
    void setVolume(int id, float volume);
    void stop(int id);
    bool isPlaying(int id) const;
    /// The id of the running loop of that file, or `noSound`.
    int findLoop(std::string_view name) const;

    void pauseAll();
    void resumeAll();
    void stopAll();

    /// Lowered while another app holds the audio focus.
    void setVolumeFactor(float factor);

    /// Kept for the game, which decides what counts as an effect.
    bool effectsEnabled = true;

private:
    struct Sound {
        std::string name;
        int voice;
        float volume;
        bool loop;
    };

    std::unique_ptr<AudioOutput> output_;
    std::map<int, Sound> sounds_;
    int nextId_ = 0;
    float volumeFactor_ = 1;
};

AudioPlayer& audio();

} // namespace engine
