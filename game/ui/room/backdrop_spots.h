// The spots of a themed backdrop that answer a tap on the home screen. Some hold the day's box prize.
#pragma once

#include <functional>

#include "ui/stagecraft.h"

class GuiShiTouchAct : public Layer {
public:
    // Adds the spots to the backdrop's base picture. `coinsWon` hears of a prize of coins once it is paid.
    GuiShiTouchAct(Sprite* base, int backdrop, std::function<void(int coins)> coinsWon);

private:
    struct Spot {
        std::string_view picture = "ClickTouch/Touch_Fang.png";
        Scale scale;
        double restSeconds = 2;  // after a tap
        Callback tapped;
        Callback rested = {};
    };

    void Create_Touch_0_Act();
    void Create_Touch_1_Act();
    void Create_Touch_2_Act();
    void Create_Touch_3_Act();
    void addSeaLife();
    Node* addAnimation(std::string_view name, Point position);
    void addSpot(const Node* animation, Spot spot);
    void openBox(Point prizeAt);
    void GetBoxAward(Point position);

    Handle<Sprite> base_;
    int backdrop_;
    std::function<void(int)> coinsWon_;
    std::vector<bool> resting_;  // by spot
    bool doorOpen_ = false;
};
