#include "home/lists/dish_board.h"

#include "data/scene_info.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

struct Wording {
    std::string_view key;
    int size;
    Color color;
};
constexpr Wording kTitle{"FoodsMenu_Name", 44, {200, 73, 32}};
constexpr Wording kAny{"FoodsMenu_Any_Name", 30, {203, 87, 70}};
constexpr Wording kSame{"FoodsMenu_Same_Name", 26, {203, 87, 70}};

// The words laid over a board's picture. Most boards need none: an emblem is painted where a title would stand.
struct Caption {
    int restaurant;
    Wording wording;
    Point position;
};
constexpr Caption kCaptions[] = {
    {7, kTitle, {310, 458}},  {7, kAny, {414, 79}},     {7, kAny, {510, 79}},     {9, kTitle, {310, 458}},
    {9, kSame, {291, 100}},   {9, kSame, {430, 100}},   {10, kTitle, {310, 455}}, {12, kTitle, {310, 455}},
    {14, kTitle, {310, 440}}, {15, kTitle, {310, 456}}, {16, kTitle, {310, 456}}, {24, kTitle, {310, 460}},
    {30, kTitle, {310, 455}},
};

}  // namespace

UI_Layer_Menu::UI_Layer_Menu() {
    PauseNodeFunc();  // the board is not in the scene yet, so it keeps moving
    const int restaurant = DataSceneInfo.CurSceneId;
    Sprite* board = open(fill("SceneGame/StateBarNode/Menu_Scene_%d.png", restaurant), {.offset = {0, -10}});
    for (const auto& [owner, wording, position] : kCaptions) {
        if (owner != restaurant) continue;
        addLabel(board, mainText(wording.key), position, {.size = wording.size, .color = wording.color});
    }
    ZpAudio::playEffect(Sound::TakeFood);
}

bool UI_Layer_Menu::touchBegan(const Touch& touch) {
    if (!BoolRectTouch(panel(), touch.position) && close()) ResumeNodeFunc();
    return true;
}

Layer* Screens::dishListPopup() { return make<UI_Layer_Menu>(); }
