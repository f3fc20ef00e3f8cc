// Tells why a level cannot be started. It is added at `kHomeStatusZ`, and then given one of its two forms.
#pragma once

#include "ui/prompt.h"

class UI_Layer_NoVit : public Prompt {
public:
    static constexpr int kVideoVitality = 6;

    // Out of vitality, with the offer of a video. The home screen or the night market pays it, and closes the popup.
    void CreateInitVit(bool atHome);
    // The dishes sell for too little to reach the goal.
    void CreateInitFoods();
    void DeleteVitLayer() { close(); }
};
