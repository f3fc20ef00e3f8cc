// The names in restaurant 14, the harbour's breakfast stall, by the numbers of its tables: its foods and their piles,
// its stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant14 {

enum Food { Soup, Tofu, Chilli, Herbs, Buns, Pastry, Salad };
enum Appliance { SoupPot, TofuPot, Rack, Pan, BunTray, Ovens, PastryPlates };  // the pots are numbered like their foods
enum OtherItem { ServingBowl, BunPlates };
enum Dish { SoupBowl = 0, TofuBowl = 4, MixedBowl = 8, TwoBuns = 12, ThreeBuns, PlainPastry, PastryWithSalad };

constexpr Spot kServingBowl = other(ServingBowl);
constexpr Spot kBunPlates = other(BunPlates);

}  // namespace restaurant14
