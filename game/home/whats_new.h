// The notes on this version. They open by themselves once in a save, and whenever they are asked for.
#pragma once

#include "ui/popup.h"

class UI_Layer_Updata : public Popup {
public:
    explicit UI_Layer_Updata(double delaySeconds);

private:
    void CreateInitUI();
    void InitInfo();
};
