// The catalogue of decorations: the kinds, their items and prices, the suits, and how each piece looks beside the
// others.
#pragma once

#include <array>
#include <string>

#include "data/sizes.h"
#include "engine/base/geometry.h"

namespace Deco {

// The numbers are those of the save file. RightLamp, CounterTop and RightTable follow the item of another kind.
enum Kind : int {
    Hall,
    Floor,
    Wall,
    Valance,
    Charm,
    Door,
    Shelf,
    Painting,
    Counter,
    Window,
    Lamp,
    RightLamp,
    Jars,
    CounterTop,
    Plant,
    Table,
    RightTable,
};

using Items = std::array<int, kDecoKinds>;  // one item of each kind

// The items of the two suits whose pieces join up. Hall, floor and wall, the shell, number theirs one higher.
inline constexpr int kMoonItem = 3, kMoonShell = 4;
inline constexpr int kSeaItem = 7, kSeaShell = 8;
// The lamps that light the whole room.
inline constexpr int kMoonLamp = kMoonItem, kCarouselLamp = 6;
inline constexpr int kLotusWindow = 8;  // has a picture of its own for the night

int itemCount(int kind);  // 0 for a kind that follows another
inline bool hasItems(int kind) { return itemCount(kind) > 0; }
int price(int kind, int item);
bool isSpecial(int kind, int item);  // won at events rather than sold
int drawingOrder(int kind);

// A suit is a matching item of every kind. Those after the sold ones are collected; the last stand for backdrops.
inline constexpr int kFirstCollectedSuit = 4;
inline constexpr int kFirstBackdropSuit = 9;
inline constexpr int kSuits = 13;
int suitItem(int suit, int kind);

// The path of a file in the folder of the room's pictures.
std::string roomPicture(std::string_view name);
std::string itemPicture(int kind, int item);
std::string itemIcon(int kind, int item);

// On these the window and the painting hang at their usual height; on the others they hang lower.
bool BoolWallHight(int wallItem);

// The one suit whose window can be opened and shut.
bool hasShutters(const Items& items);

struct Look {
    std::string picture;  // empty when the piece is not shown
    engine::Point point;
};

// Pieces of one suit may join up, and take another picture and place when they are apart.
Look lookOf(int kind, const Items& items, bool night = false);

}  // namespace Deco
