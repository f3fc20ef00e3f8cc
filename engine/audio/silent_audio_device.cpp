#include "engine/audio/audio_device.h"

namespace engine {

void SilentAudioDevice::playMusic(const std::filesystem::path& file, bool) {
    music = file;
    musicPaused = false;
}

EffectId SilentAudioDevice::playEffect(const std::filesystem::path& file, float) {
    effects.push_back(file);
    if (effects.size() > kNotedEffects) effects.pop_front();
    // The ids rise, so the first that is playing is the oldest, and it gives up its voice.
    if (playing.size() == kEffectVoices) stopEffect(*playing.begin());
    playing.insert(nextId_);
    return nextId_++;
}

void SilentAudioDevice::stopEffect(EffectId effect) {
    playing.erase(effect);
    paused.erase(effect);
}

void SilentAudioDevice::setEffectPaused(EffectId effect, bool value) {
    if (value && playing.contains(effect)) {
        paused.insert(effect);
    } else {
        paused.erase(effect);
    }
}

}  // namespace engine
