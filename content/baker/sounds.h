// Sound scores (*.sounds): effects become "sfx/Effects/NAME.wav" and tunes "sfx/BGM/NAME.mp3".
#pragma once

#include "content/baker/bake.h"

namespace baker {

void planSounds(const Sources& sources, Plan& plan);

}  // namespace baker
