// The home screen's settings, which add the choice of language and the way out of the game.
#pragma once

#include "home/settings_block.h"

class UI_Layer_Setting : public SettingDataClass {
public:
    UI_Layer_Setting();
};
