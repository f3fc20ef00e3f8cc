// The names in restaurant 15, the autumn fair at Maple, by the numbers of its tables: its foods and their piles, its
// stations, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant15 {

enum Food { Dough, Beef, Scallions, ChilliOil, Cabbage, Broth, Pastry, Osmanthus, Sesame, RedBean };
enum Appliance { NoodlePots, Bowls, CabbagePots, BrothPot, CabbageBowls, Fryer, PastryPlates };
enum Dish {
    BeefNoodles = 1,
    BeefWithScallions,
    ChilliNoodles,
    ChilliWithScallions,
    StewedCabbage,
    PlainPastry,
    OsmanthusPastry,
    SesamePastry,
    RedBeanPastry,
};

}  // namespace restaurant15
