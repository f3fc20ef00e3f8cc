// The names in restaurant 26, the caravan inn at Dune, by the numbers of its tables: its foods and their piles, its
// stations, and the dishes and states that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant26 {

// Noodles and tea open their lines and are only pressed; the sheets come from the machine, the tea from the pot.
enum Food { Dough, Lamb, Greens, Noodles, Sesame, ChilliOil, Tea, Twists, Fruit, Dates, Rice, CakePlates, CakeBowls };
enum Appliance { Oven, Board, SheetMachine, Plates, TeaPot, Bowls, Steamer, CakeSlots };
enum Dish {
    PlainSheet = 0,
    SesameSheet,
    SesameWithLamb,
    SesameWithBoth,
    ChilliSheet,
    ChilliWithLamb,
    ChilliWithBoth,
    TwistsAlone,
    PlainTea,
    TeaOnTwists,
    TeaWithFruit,
    EmptyCakePlate,
    EmptyCakeBowl,
    CakeOnPlate,
    CakeInBowl,
};

// What the front bread on the board wears; the board's slot holds it while there is bread.
enum BreadTopping { PlainBread = 0, WithLamb, WithLambAndGreens };

// How far the steamer has been filled, in its `MainFoodId`.
enum SteamerStage { SteamerEmpty = -1, DatesIn = 1, RiceIn = 2, Steamed = 3 };

}  // namespace restaurant26
