// Freezes the running level, and offers the settings and three ways on: leave, start again, or resume.
// Leaving gives no result and no refund; starting again costs what entering did.
#pragma once

#include "home/settings_block.h"

class UI_Layer_Pause : public SettingDataClass {
public:
    UI_Layer_Pause();

private:
    void addLevelTitle();
    void leaveLevel();
    void restartLevel();
    void resumeLevel();
};
