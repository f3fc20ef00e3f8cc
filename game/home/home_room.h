// The eatery behind the home screen's buttons. Once it is repaired, the player's pet lives in it,
// and some of its decorations answer a tap.
#pragma once

#include "ui/room/fix_goods_layer.h"

class HomeRoom : public FixGoodsLayer {
public:
    // `coinsWon` hears of coins that were found in the room.
    explicit HomeRoom(std::function<void(int coins)> coinsWon);

    // Shows the chosen pet in place of the last, with a mark while one of the cat's questions is waiting: a red one
    // for a festival question, which comes first.
    void PetInitPostKind();

private:
    void ClickTouchDecoration();
    void addToy(std::string_view name, Point position, int z, Button* touch);
    void addWindow();
    void addLamp();
    Button* addTouchArea(std::string_view name, Point position, int z);

    Handle<Layer> root_;
    Handle<Node> pet_, petForeground_;
    Handle<Button> quizButton_;
};
