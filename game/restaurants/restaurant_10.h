// The names in restaurant 10, the hot-pot hall, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant10 {

enum Food { RedBroth, Lamb, Greens, WhiteBroth, Corn, Mushrooms, Drink, HerbOil, Vinegar, Sesame, Chilli };
enum Appliance { BigPot, SmallPots, Flask };
enum OtherItem { DipPlates, Lamp };
enum Dish { MixedPot = 4, CupOfDrink = 5, HerbOilDip = 6, VinegarDip = 10 };

constexpr Spot kPlates = other(DipPlates);
constexpr Spot kLamp = other(Lamp);

}  // namespace restaurant10
