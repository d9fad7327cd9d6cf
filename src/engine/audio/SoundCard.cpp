// The audio output of a real machine, through SDL's mixer.
#include "engine/audio/AudioOutput.h"
#include "engine/core/MutedStderr.h"
#include "engine/core/System.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
// At 44100 samples a second, 1024 samples last about 23 milliseconds.
constexpr int bufferSamples = 1024;
constexpr int voiceCount = 32;

// A voice is a mixer channel. Decoded sounds stay cached by path until the card closes, since a
// channel plays straight from the cached chunk.
class SoundCard final : public AudioOutput {
public:
    SoundCard() { Mix_AllocateChannels(voiceCount); }

    // The order matters: channels stop before their chunks are freed, and the chunks are freed
    // while the mixer is still open, not later with the members.
    ~SoundCard() override {
        Mix_HaltChannel(-1);
        sounds_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const std::string& path) override { return decoded(path) != nullptr; }

    std::optional<int> play(const std::string& path, bool loop, float volume) override {
        Mix_Chunk* sound = decoded(path);
        // Negative when all channels are busy; the new sound is then refused and no running one is
        // cut off.
        const int voice = Mix_GroupAvailable(-1);
        if (!sound || voice < 0)
            return std::nullopt;
        // A channel keeps the volume of its last sound, so it is set before the new one starts.
        setVolume(voice, volume);
        return Mix_PlayChannel(voice, sound, loop ? -1 : 0) < 0 ? std::nullopt : std::optional(voice);
    }

    bool isPlaying(int voice) const override { return Mix_Playing(voice) != 0; }

    void setVolume(int voice, float volume) override {
        // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
        Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void stop(int voice) override { Mix_HaltChannel(voice); }
    void setPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(-1); }

private:
    using Sound = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Music is decoded whole like any effect, which is what makes its loop seamless.
    Mix_Chunk* decoded(const std::string& path) {
        auto entry = sounds_.find(path);
        // A failed load is cached as a null chunk, so the file is not tried again.
        if (entry == sounds_.end())
            entry = sounds_.emplace(path, Sound(Mix_LoadWAV(path.c_str()), Mix_FreeChunk)).first;
        if (!entry->second)
            missingResources().insert(path);
        return entry->second.get();
    }

    std::map<std::string, Sound> sounds_;
};

} // namespace

std::unique_ptr<AudioOutput> openSoundCard() {
    const MutedStderr muted;
    // Has to precede the initialisation, or SDL may install its own handlers for interrupt and
    // termination signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0)
        return nullptr;
    return std::make_unique<SoundCard>();
}

} // namespace engine
