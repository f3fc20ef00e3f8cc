// One music track and any number of effects, named by their asset files. A missing or corrupt file plays nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class Audio {
public:
    explicit Audio(AudioDevice& device) : device_(device) {}
    ~Audio();

    void playMusic(std::string_view file, bool loop = true);  // in place of what is playing
    void stopMusic() { device_.stopMusic(); }
    void pauseMusic() { device_.setMusicPaused(true); }
    void resumeMusic() { device_.setMusicPaused(false); }
    bool isMusicPlaying() const { return device_.isMusicPlaying(); }
    void setMusicVolume(float volume);  // 0 to 1

    EffectId playEffect(std::string_view file);  // once; kNoEffect if nothing plays
    void stopEffect(EffectId effect) { device_.stopEffect(effect); }
    // These reach only the effects started here, not those that a host plays on the same device.
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectVolume(float volume);  // 0 to 1
    float effectVolume() const { return effectVolume_; }

private:
    AudioDevice& device_;
    std::vector<EffectId> effects_;
    float effectVolume_ = 1;
};

Audio& audio();

}  // namespace engine
