// The names in restaurant 8, the alley stall, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant08 {

enum Food { RedBroth, ClearBroth, Tofu, Mushroom, Broccoli, Wontons, EmptyBowls, ChilliOil, Soup, Herbs, RiceBalls };
enum Appliance { RedPot, ClearPot, Stove, WontonBowls, RiceBallPot };  // the pots are numbered like their broths
enum OtherItem { SkewerBowl };
enum Dish { TooFewSkewers = 0, BowlOfRiceBalls = 9, UndressedWontons = 10 };

constexpr Spot kSkewerBowl = other(SkewerBowl);

}  // namespace restaurant08
