// The board that shows how the restaurant's dishes are made. The level stands still until a tap beside it.
#pragma once

#include "ui/popup.h"

class UI_Layer_Menu : public Popup {
public:
    UI_Layer_Menu();

    bool touchBegan(const Touch& touch) override;
};
