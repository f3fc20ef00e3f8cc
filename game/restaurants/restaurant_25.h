// The names in restaurant 25, the steppe camp's kitchen tent, by the numbers of its tables: its foods and their piles,
// its stations, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant25 {

enum Food { BunDough, Mutton, Chives, BreadDough, SoupBones, Lamb, Noodles, Milk, Cups, Berries };
enum Appliance { BunOven, Trays, BreadStock, SoupPot, LambOven, NoodlePot, Plates, YoghurtMaker, Strainer, CupPlaces };
enum Dish {
    PlainBun,
    MuttonBun,
    ChiveBun,
    FullBun,  // both fillings
    Soup,
    SoupWithBread,
    RoastLamb,
    LambNoodles,
    Yoghurt,
    YoghurtWithBerries,
};

}  // namespace restaurant25
