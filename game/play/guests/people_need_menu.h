// What an order bubble holds: a column of one to three dishes, taken from the level's order ring.
// A hidden order lies under a cover until it is tapped; a blinking one takes turns with question marks.
#pragma once

#include <array>
#include <vector>

#include "data/kinds.h"
#include "play/orders/orders.h"
#include "ui/stagecraft.h"

class SceneGame;

inline constexpr int kLargestOrder = 3;
inline constexpr double kDishPopInterval = 0.15;  // the dishes of an order appear one after another

class PeopleNeedMenu : public Layer {
public:
    PeopleNeedMenu(SceneGame& host, int table) : HostGame(host), TableIndex(table) {}

    void CreateNeedFoodSprite(Node* background, int dishes);

    std::vector<int> wantedDishes() const;  // from the top down, covered or not
    // What to tap to uncover a hidden order; null once that is done, and for any other order.
    Button* cover() const { return coverButton_ && coverButton_->enabled() ? coverButton_.get() : nullptr; }

    // Ticks off the uppermost such dish, and returns its place on the play layer; (0, 0) if there is none.
    Point ShortFoodVec2Return(int dish);

    int NeedSum = 0;  // dishes still wanted
    std::array<int, kLargestOrder> FoodId{kNoDish, kNoDish, kNoDish};

private:
    OrderLook takeLook();
    void CreateSceneMenuNeed(OrderLook look);
    void CollatingFoodPost();
    void popDishesIn();
    void putCoverOn();
    void BtnClickMenuFunc();
    void CreateTrueLogoAct(int slot);

    SceneGame& HostGame;
    int TableIndex;
    Handle<Node> NeedBgNode;
    std::array<Handle<Node>, kLargestOrder> FoodNode;
    Handle<Sprite> ClickMenuSprite;
    Handle<Button> coverButton_;
};
