// The names in restaurant 13, the breakfast street at dawn, by the numbers of its tables: its foods and their piles,
// its stations, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant13 {

enum Food { Noodles, Bamboo, Greens, Chilli, Frame, GreenPaint, WhitePaint, Buns, Sauce, Tomato };
enum Appliance { Pots, Bowls, Workbench, Stands, Steamer, Stove, BunPlates };
enum Dish { PlainNoodles = 0, BambooNoodles = 1, PaperedUmbrella = 5, GreenUmbrella, WhiteUmbrella, PlainBun };

}  // namespace restaurant13
