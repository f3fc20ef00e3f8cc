// The card before a chapter of the first story. It stays for two seconds, and lowers the music for the voices.
#pragma once

#include "ui/touch_layers.h"

class LoadingStory : public ShieldLayer {
public:
    LoadingStory(int story, int chapter);
};
