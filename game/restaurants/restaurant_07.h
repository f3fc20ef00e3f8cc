// The names in restaurant 7, the pancake stall at the city gate, by the numbers of its tables: its foods and their
// piles, its stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant07 {

enum Food { Wrapper, Sauce, Scallion, Egg, Ham, Cabbage, Tofu, ChilliOil, Sausage, Coriander, Garlic };
enum Appliance { Plates, TofuPot, Woks, Bowls };
enum OtherItem { RollingBoard };
enum Dish { MixedPancake = 4, PlainTofu, HotTofu, PlainSausage };

constexpr Spot kStation = other(RollingBoard);

}  // namespace restaurant07
