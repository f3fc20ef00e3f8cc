// The names in restaurant 29, the Pearl in the capital, by the numbers of its tables: its foods and their piles, its
// stations, the plate, the foods that cook, and the dishes.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant29 {

// The noodles come from their own pile on the counter, and the pile of the same number is not laid out.
enum Food { Peas, Beef, Noodles, Chilli, SoupBase, Melon, Oil, Fish };
enum Appliance { ToppingPots, NoodlePile, NoodleBowls, SoupPot, SoupBowls, OilPot, FishPot, Stand };
enum OtherItem { Plate };

// What cooks in the pots: the soup base, then the soup with the melon in it; the oil, the fish, and the fish in its
// oil.
enum Cooked { Base = 5, Soup, HotOil, PoachedFish, FishInOil };

enum Dish {
    PlainNoodles = 0,
    PeaNoodles,
    PeaNoodlesWithChilli,
    BeefNoodles,
    BeefNoodlesWithChilli,
    MelonSoup = 6,
    SizzlingFish = 9
};

constexpr Spot kPlate = other(Plate);

}  // namespace restaurant29
