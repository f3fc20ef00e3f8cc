// The five goods of the prepared restaurant, each of which coins raise a level at a time.
// It takes the place of the level entry, and hands back to it.
#pragma once

#include <array>

#include "data/sizes.h"
#include "ui/popup.h"

class SceneHome;

class UI_Layer_UpGoods : public Popup {
public:
    explicit UI_Layer_UpGoods(SceneHome* home);

private:
    struct Row {
        Handle<Node> offer;  // the price and the button, or the stamp
        Handle<Label> price, effect, level;
    };

    void InitCreateUI();
    void addRestaurantPlate();
    void addRow(int goods);
    void SelectGoodsButton(int goods);
    void PushGoodsInfo(int goods, bool initial);

    Handle<SceneHome> home_;
    std::array<Row, kGoodsKinds> rows_;
};
