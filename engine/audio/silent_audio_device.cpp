#include "engine/audio/audio_device.h"

namespace engine {

void SilentAudioDevice::playMusic(const std::filesystem::path& file, bool) {
    music = file;
    musicPaused = false;
}

EffectId SilentAudioDevice::playEffect(const std::filesystem::path& file, float) {
    const auto effect = static_cast<EffectId>(effects.size());
    effects.push_back(file);
    playing.insert(effect);
    return effect;
}

void SilentAudioDevice::setEffectPaused(EffectId effect, bool value) {
    if (value) {
        paused.insert(effect);
    } else {
        paused.erase(effect);
    }
}

}  // namespace engine
