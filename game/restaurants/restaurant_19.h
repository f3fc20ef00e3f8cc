// The names in restaurant 19, the river's trading town, by the numbers of its tables: its foods and their piles, its
// stations, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant19 {

// A rice bowl's toppings are numbered from the last that opens to the first.
enum Food { Egg, Rice, Sausage, Pickles, Scallions, Pork, Porridge, LargeBowls, SmallBowls, Dates, Beans };
enum Appliance {
    EggPan,
    RiceBucket,
    MixingBowls,
    RiceBowls,
    Woks,
    PorkPlates,
    Board,
    PorkPortions,
    PorridgePot,
    Bowls
};
enum Dish {
    PlainRice = 0,
    RiceWithAll = 7,
    SweetAndSourPork = 8,
    LargePorridge = 9,
    SmallPorridge,
    WithDates,
    WithBeans,
    WithBoth
};

}  // namespace restaurant19
