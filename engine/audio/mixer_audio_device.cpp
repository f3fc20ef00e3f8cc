// The machine's sound device, through SDL_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, 1024 of them last about 23 ms, which a new sound may have to wait.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = kEffectVoices;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class MixerAudioDevice : public AudioDevice {
public:
    MixerAudioDevice() {
        // The mixer's channel numbers index voices_, so both must have the same count.
        Mix_AllocateChannels(kVoices);
        voices_.fill(kNoEffect);
    }
    ~MixerAudioDevice() override {
        // Music and sounds must be freed while the mixer is open. Left to the members' own
        // destructors, they would go only after Mix_CloseAudio.
        music_.reset();
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::filesystem::path& file, bool loop) override {
        music_.reset(Mix_LoadMUS(file.c_str()));
        // The mixer takes -1 as looping without end and 1 as playing once.
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) return logUnplayable(file);
        Mix_ResumeMusic();
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic(); }

    EffectId playEffect(const std::filesystem::path& file, float volume) override {
        Mix_Chunk* sound = load(file);
        // Gives a free channel, or -1 when all are busy. A 25th effect is thus dropped, where
        // SilentAudioDevice stops its oldest instead.
        const int voice = Mix_GroupAvailable(-1);
        if (!sound || voice < 0) return kNoEffect;
        // A channel keeps the volume of its last sound, so it is set before the new one starts.
        Mix_Volume(voice, mixerVolume(volume));
        Mix_PlayChannel(voice, sound, 0);
        // Overwriting the slot retires the id of the effect that played here before, so a late
        // stop or pause for it cannot touch the new sound.
        return voices_[voice] = nextId_++;
    }
    void stopEffect(EffectId effect) override {
        if (const auto voice = voiceOf(effect)) Mix_HaltChannel(*voice);
    }
    void setEffectPaused(EffectId effect, bool paused) override {
        if (const auto voice = voiceOf(effect)) paused ? Mix_Pause(*voice) : Mix_Resume(*voice);
    }
    void setEffectVolume(EffectId effect, float volume) override {
        if (const auto voice = voiceOf(effect)) Mix_Volume(*voice, mixerVolume(volume));
    }
    bool isEffectPlaying(EffectId effect) const override {
        const auto voice = voiceOf(effect);
        // A voice keeps its id after the effect ends, so the mixer must be asked too.
        return voice && Mix_Playing(*voice);
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    };

    static void logUnplayable(const std::filesystem::path& file) {
        log("Cannot play {}: {}", file.string(), Mix_GetError());
    }

    // Reads each file once and keeps it until the device goes, since a playing channel still uses
    // the chunk. A file that fails stays as a null entry, so it is logged once and not tried
    // again.
    Mix_Chunk* load(const std::filesystem::path& file) {
        const auto [entry, added] = sounds_.try_emplace(file);
        if (added) entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (added && !entry->second) logUnplayable(file);
        return entry->second.get();
    }

    std::optional<int> voiceOf(EffectId effect) const {
        const auto found = std::ranges::find(voices_, effect);
        // Voices not yet used hold kNoEffect, so a search for it would find one of them.
        if (effect == kNoEffect || found == voices_.end()) return {};
        return static_cast<int>(found - voices_.begin());
    }

    std::unique_ptr<Mix_Music, Free> music_;
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> sounds_;
    std::array<EffectId, kVoices> voices_;  // the effect that each last played
    EffectId nextId_ = 0;
};

// For a machine without sound. It keeps no record of effects, which would grow for as long as the game runs.
class AbsentAudioDevice : public SilentAudioDevice {
    EffectId playEffect(const std::filesystem::path&, float) override { return kNoEffect; }
};

}  // namespace

// A failed open must undo the SDL_InitSubSystem before it. After a successful one, that falls to
// the destructor of MixerAudioDevice.
std::unique_ptr<AudioDevice> openAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
            return std::make_unique<MixerAudioDevice>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("There is no sound device: the game will be silent");
    return std::make_unique<AbsentAudioDevice>();
}

}  // namespace engine
