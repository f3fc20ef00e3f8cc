// The names in restaurant 4, the tofu shop by the bridge, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant04 {

enum Food { Tofu, TofuBowl, Scallion, Chilli, SoupBase, Egg, ShrimpBalls, SoupBowl, Mushroom, Corn };
enum Appliance { TofuPots, Bowls, SoupPot, BallPots };
enum Dish { PlainTofu, WithScallion, WithChilli, WithBoth, EggSoup, PlainBalls };

}  // namespace restaurant04
