// The names in restaurant 16, the spring fair at Peony, by the numbers of its tables: its foods and their piles, its
// stations, the other item of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant16 {

enum Food { Clay, LotusLeaf, Mushrooms, StrawRope, Chestnuts, FishBatter, Peanuts, Petals, Taro, Haws, Honey, BluePea };
// The two stations without a picture lend the pots their times.
enum Appliance { ClayPit, ClayHeap, ClayStock, Ovens, FishMoulds, MouldTimer, TaroPots, TaroTimer };
enum OtherItem { ClayTable };
enum Dish { PlainParcel = 0, PlainFish = 12, FishWithBoth = 15, PlainTaro = 16, HawTaro = 17, HoneyTaro, BlueTaro };

constexpr Spot kClayTable = other(ClayTable);

}  // namespace restaurant16
