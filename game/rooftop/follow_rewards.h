// The follow-us rewards of the rooftop: two pages of the house, each opened through the host, and the first visit to
// each pays 5 jade, once for the life of the save. Seeing the popup clears the red dot on the rooftop's button.
#pragma once

#include <array>

#include "ui/popup.h"

class SceneHouseTop;

class UI_Layer_Top_Monthly : public Popup {
public:
    static constexpr int kPages = 2, kJade = 5;
    static constexpr int kFollowHint = 8;  // the pending hint that the popup clears, and the hub's red dot shows

    explicit UI_Layer_Top_Monthly(SceneHouseTop* hub);

    // Page `page` has paid its reward: its bubble goes.
    void FadeAwaryHint(int page);

private:
    void GzButtonFunc(int page);

    SceneHouseTop* hub_;  // the popup's parent
    std::array<Handle<Sprite>, kPages> bubbles_;
};

// Waits a moment after the page was opened, shows the jade, and pays it at the touch that closes it. It takes every
// touch while it lasts, so a page's reward is under way once at a time.
class MonthlySendAwardLayer : public TouchParentLayer {
public:
    MonthlySendAwardLayer(SceneHouseTop* hub, UI_Layer_Top_Monthly* popup, int page);

private:
    void InitCreate();

    SceneHouseTop* hub_;
    UI_Layer_Top_Monthly* popup_;  // the layer's parent
    int page_;
};
