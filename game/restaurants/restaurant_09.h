// The names in restaurant 9, the bamboo lodge, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant09 {

enum Food { WhiteRice, PurpleRice, Corn, Leaves, Pork, Shrimp, Cabbage, Broth };
enum Appliance { Oven, Trays, Lotus, Pots, Bowls };
enum Dish { DoubleScoop = 3, BareLeaf, PorkParcel, ShrimpParcel, BareBroth, CabbageInBroth };

}  // namespace restaurant09
