// The host's pool of sound effects, in which an effect is known by its set and its number.
#pragma once

#include "bridge/host.h"

enum class SoundSet { Rewards = 0, Effects = 1, GuestVoices = 2 };

namespace AdAndAnalysis {

inline void AndSoundPlayId(SoundSet set, int number, int flag) {
    playSoundFromCpp(static_cast<int>(set), number, flag);
}
inline void SetAndroidSoundValue(int percent) { SetAndroidSoundValueC(percent); }

}  // namespace AdAndAnalysis
