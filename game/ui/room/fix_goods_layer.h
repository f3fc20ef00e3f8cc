// The inn's dining room, on which the home screen, the levels and the cat's scene stand: half repaired while the
// repair story runs, decorated afterwards, or replaced by a themed backdrop. A screen builds one view, once.
#pragma once

#include <functional>

#include "ui/room/decorated_room.h"
#include "ui/touch_layers.h"

class FixGoodsLayer : public TouchParentLayer, public DecorationGoodsPrice {
public:
    // Where the repair button of each step stands in the view.
    static constexpr std::array<Point, kRepairSteps - 1> kRepairPoints{
        {{988, 115}, {385, 290}, {904, 388}, {1220, 565}, {453, 610}, {560, 290}, {758, 265}, {550, 390}, {780, 145}}};

    // The room with the house cat and the shade, in the middle of this layer.
    void FixInitFunc(int repairs, bool night);
    // The finished room of the home screen, at z -1 and without a pet. A themed backdrop gets its tappable spots;
    // `coinsWon` hears of coins that one of them has paid.
    void CreateHomeScene(std::function<void(int coins)> coinsWon);
    // Opens or shuts the window of the one suit that has shutters. Nothing without a decorated room.
    void showShutters(bool open);

    // The backdrops of a level: the room, a restaurant's own interior, or the night market.
    void GameBackgroundInit(Node* level, int repairs);
    void GameNeishiFunc(Node* level, int restaurant);
    void GameNeishiFuncGs(Node* level);

    // Puts right what one step of the repair mends.
    void FixCreateGoods(int step, bool animate);

    Node* roomView() const { return view_; }  // its children use the coordinates of the content
    Node* houseCat() const { return cat_; }

private:
    static constexpr int kRepairPieces = 14;

    void addCentredView(int z);
    void addShade();
    void buildRoom(int repairs);
    void InitCreateGoods(int repairs);
    void StoryInitFixEnd();

    Handle<Node> view_, cat_;
    std::array<Handle<Sprite>, kRepairPieces> broken_;
    bool night_ = false, inLevel_ = false;
};
