/*
 * Finds each asset's path through assets() and passes it to the device, keeping the ids of started
 * effects in effects_ so that the calls for all effects can walk them.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace engine {

Audio::~Audio() {
    stopMusic();
    stopAllEffects();
}

void Audio::playMusic(std::string_view file, bool loop) {
    // The old track ends even when the new file cannot be found.
    stopMusic();
    if (const auto path = assets().locate(file)) device_.playMusic(*path, loop);
}

void Audio::setMusicVolume(float volume) { device_.setMusicVolume(std::clamp(volume, 0.f, 1.f)); }

EffectId Audio::playEffect(std::string_view file) {
    // Drops ended effects, and any kNoEffect kept from a failed start, so the list does not grow
    // with each call.
    std::erase_if(effects_, [this](EffectId effect) { return !device_.isEffectPlaying(effect); });
    const auto path = assets().locate(file);
    return path ? effects_.emplace_back(device_.playEffect(*path, effectVolume_)) : kNoEffect;
}

void Audio::stopAllEffects() {
    for (const EffectId effect : effects_) device_.stopEffect(effect);
    effects_.clear();
}

void Audio::pauseAllEffects() {
    for (const EffectId effect : effects_) device_.setEffectPaused(effect, true);
}

void Audio::resumeAllEffects() {
    for (const EffectId effect : effects_) device_.setEffectPaused(effect, false);
}

void Audio::setEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.f, 1.f);
    for (const EffectId effect : effects_) device_.setEffectVolume(effect, effectVolume_);
}

}  // namespace engine
