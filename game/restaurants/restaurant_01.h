// The names in restaurant 1, the noodle shop, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant01 {

enum Food { Noodles, Greens, Egg, ClearBroth, RedBroth, Chicken, Lime, Chilli, Lamb };
enum Appliance { Pots, Bowls, Cookers, Plates, Grill };
enum Dish {
    PlainNoodles,  // nobody orders these
    Clear,
    Red,
    ClearWithGreens,
    ClearWithEgg,
    ClearWithBoth,
    RedWithGreens,
    RedWithEgg,
    RedWithBoth,
    PlainChicken,
    Skewers = 13,
};

}  // namespace restaurant01
