// The names in restaurant 27, the snowed-in inn at Snow, by the numbers of its tables: its foods and their piles, its
// stations, the other item of its plan, and the dishes and states that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant27 {

enum Food { Flour, Mutton, Leeks, Chili, Plums, Honey, Ice, Osmanthus, Dough, BeanPaste, Sugar };
enum Appliance { Griddle, Breads, Pot, Cups, IceMaker, Fryer, Trays };
enum OtherItem { DoughBoard };
enum Dish {
    PlainBread = 0,    // and 1, 2 with a filling, as they go onto the griddle
    GrilledBread = 3,  // 3 to 5 by the filling
    ChiliBread = 6,    // 6 to 8
    Drink = 11,
    IcedDrink,
    ToppedDrink,
    IcedToppedDrink,
    FriedPiece = 17,
    PlainPiece,
};
// What lies on the dough board, and what is in the pot.
enum Stage { DoughPiece = 15, FilledPiece = 16, PlumsIn = 9, HoneyIn = 10, Brewed = 11 };

constexpr int kFillings = 3;  // none, mutton or leeks
constexpr Spot kDoughBoard = other(DoughBoard);

}  // namespace restaurant27
