// The names in restaurant 2, the ferry inn, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant02 {

enum Food { Fish, SweetSauce, Scallion, Pork, Rice, Broccoli, Noodles, Egg, Mushroom };
enum Appliance { FishPots, FishPlates, Casseroles, PorkBowls, RiceCooker, NoodlePot };
enum OtherItem { RiceTray };
enum Dish { PlainNoodles = 0, PlainFish = 4, SaucedFish = 5, FishWithBoth = 7, PlainPork = 8, PorkWithRice = 9 };

constexpr Spot kRiceTray = other(RiceTray);

}  // namespace restaurant02
