// What makes the sound: the loudspeakers, or a silent stand-in that notes what it was asked to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>

namespace engine {

using EffectId = std::uint32_t;
inline constexpr EffectId kNoEffect = 0xFFFFFFFF;
inline constexpr std::size_t kEffectVoices = 24;  // effects that can sound at once

// Volumes run from 0 to 1. The id of an effect that has ended is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;  // a paused track counts

    virtual EffectId playEffect(const std::filesystem::path& file, float volume) = 0;
    virtual void stopEffect(EffectId effect) = 0;
    virtual void setEffectPaused(EffectId effect, bool paused) = 0;
    virtual void setEffectVolume(EffectId effect, float volume) = 0;
    virtual bool isEffectPlaying(EffectId effect) const = 0;
};

// The machine's sound device, or a silent one when it has none.
std::unique_ptr<AudioDevice> openAudioDevice();

// Its effects last until they are stopped, or until as many others have started as there are voices. It notes only
// the latest of them, so that a long run takes no more memory than a short one.
class SilentAudioDevice : public AudioDevice {
public:
    static constexpr std::size_t kNotedEffects = 64;

    std::filesystem::path music;  // empty when none is playing
    bool musicPaused = false;
    float musicVolume = 1;
    std::deque<std::filesystem::path> effects;  // those started, the latest last
    std::set<EffectId> playing, paused;

    void playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override { music.clear(); }
    void setMusicPaused(bool value) override { musicPaused = value; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    bool isMusicPlaying() const override { return !music.empty(); }

    EffectId playEffect(const std::filesystem::path& file, float volume) override;
    void stopEffect(EffectId effect) override;
    void setEffectPaused(EffectId effect, bool value) override;
    void setEffectVolume(EffectId, float) override {}
    bool isEffectPlaying(EffectId effect) const override { return playing.contains(effect); }

private:
    EffectId nextId_ = 0;
};

}  // namespace engine
