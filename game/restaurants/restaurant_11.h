// The names in restaurant 11, the lake village's waterside kitchen, by the numbers of its tables: its foods and their
// piles, its stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant11 {

enum Food { Stick, Scallion, BeanSauce, Shrimp, Fish };
enum Appliance { Griddle, Wrappers, ShrimpPot, FishPot, FishPlates };
enum OtherItem { Board, SaucePot };
// A wrap is numbered by its sticks and toppings: four for each stick after the first, then 1 for scallion, 2 for sauce.
enum Dish { OneStick = 0, TwoSticks = 4, ThreeSticks = 8, BowlOfShrimp = 12, BraisedFish = 13 };

constexpr Spot kBoard = other(Board);
constexpr Spot kSaucePot = other(SaucePot);

}  // namespace restaurant11
