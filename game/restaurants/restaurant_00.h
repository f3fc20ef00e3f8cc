// The names in restaurant 0, the flatbread inn, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant00 {

enum Food { Dough, YamDough, Wine, Beef, Greens, Chilli, Egg };
enum Appliance { Oven, Jars, BeefBlock };
enum OtherItem { DoughTray, YamTray, Board };  // the trays are numbered like their doughs
enum Dish { PlainBread = 0, JugOfWine = 14, PlateOfBeef = 15 };

constexpr Spot kBoard = other(Board);

}  // namespace restaurant00
