// What the rooftop is for, in three rows: the story heroes' wardrobe, plum tokens and jade.
#pragma once

#include "ui/popup.h"

class UI_Layer_HouseTopHelp : public Popup {
public:
    UI_Layer_HouseTopHelp();
};
