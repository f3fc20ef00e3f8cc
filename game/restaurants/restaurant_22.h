// The names in restaurant 22, the bathhouse street of Spring, by the numbers of its tables: its foods and their piles,
// its stations, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant22 {

// The potato pile is only shown: the fryer takes its potatoes from it by itself.
enum Food {
    Tofu,
    BeanPaste,
    Coriander,
    ChilliOil,
    Potatoes,
    CuminSalt,
    ChilliFlakes,
    Scallions,
    Peanuts,
    PotPlates,
    EggsAndBroth,
    Mushrooms
};
enum Appliance { MouldBox, Pans, Bowls, Fryer, Plates, PlateRack, LiddedPot };
enum Dish {
    PlainTofu = 0,
    TofuWithEverything = 7,
    PlainPotatoes = 8,  // fried, before its sauce; nobody orders it
    CuminPotatoes = 9,
    ChilliPotatoes = 10,
    CuminWithBoth = 15,
    ChilliWithBoth = 16,
    PotStew = 17,
};

}  // namespace restaurant22
