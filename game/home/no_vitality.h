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

    // The vitality form over a screen, which keeps it to close it once the video has paid.
    static UI_Layer_NoVit* offerVideo(Node* screen, bool atHome);
    // The video's reward; the popup, if it is still open, closes.
    static void payVideo(UI_Layer_NoVit* offer);
};
