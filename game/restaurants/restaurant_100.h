// The names in restaurant 100, the night market's noodle stall, by the numbers of its tables: its foods and their
// piles, its stations, its candy pile and its dishes.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant100 {

enum Food { Noodles, Meat, Chili, Egg, CakeDough, SteamedPork, Pickles, ChiliOil, WokMeat, Peanuts, Scallions };
enum Appliance {
    NoodlePot,
    MeatPile,
    Bowls,
    DoughTray,
    Fryer,
    CakeStack,
    CakePlate,
    Steamer,
    SteamBowls,
    Wok,
    WokPlates
};
enum Other { Candies };
enum Dish {
    PlainNoodles,  // never ordered: it waits for its meat
    MeatNoodles,
    ChiliNoodles,
    EggNoodles,
    FullNoodles,  // chili and egg
    FriedCake,
    SteamedBowl,
    PicklesBowl,
    ChiliOilBowl,
    FullBowl,
    WokPlate,
    PeanutsPlate,
    ScallionsPlate,
    FullPlate,
};

}  // namespace restaurant100
