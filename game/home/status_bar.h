// The counters at the top of the home screen: coins, and vitality with the clock that counts down to its next point.
#pragma once

#include "ui/stagecraft.h"

// A number in the style of these counters.
Label* addCounter(Node* bar, int value, Point position, int size, int outline = 2);
// A place along the top of the content.
Point statusBarPlace(float x, int aboveCentre);
// The coins at the top of the wardrobe and of the decoration editor, with an add button that does nothing: the label.
Label* addCoinBar(Node* screen, int z, Point position);
// A short counter of one currency, with the currency's icon over its left end unless `look` puts it elsewhere; its
// number goes at `kShortBarNumber`, in at most `kShortBarNumberWidth`.
struct ShortBarIcon {
    Point at{0, 37};
    float scale = 0.88f;
};
Sprite* addShortBar(Node* parent, int z, Point place, std::string_view icon, ShortBarIcon look = {});
constexpr Point kShortBarNumber{95, 34};
constexpr float kShortBarNumberWidth = 120;

class HomeStatusBar : public Node {
public:
    HomeStatusBar();

    void MoneyStateUpData();
    void AddMoneyAct(int amount, bool sound);
    // Shows the vitality, and keeps the clock running while it is not full.
    void VitStateUpData();
    void makeRoomForActivityBar();

private:
    void VitTimeAuto();
    void showCountdown();

    Handle<Node> coinBar_, vitalityBar_, clock_;
    Handle<Label> coins_, vitality_, countdown_;
    int shownVitality_ = 0;
};
