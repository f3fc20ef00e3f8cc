// The names in restaurant 12, the lotus village, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant12 {

// Pork and shoots are cut on their boards and have no piles; the lotus root lies on its own board.
enum Food { Pork, Shoots, Peppers, Mushrooms, Chillies, Shrimp, Lotus, Syrup, Osmanthus, Rolls, Scallions, Sauce };
enum Appliance { Wok, PorkBoard, ShootBoard, WokPlates, LotusBoard, Fryer, RollPlates };
enum OtherItem { PorkPortions, ShootPortions };
enum Dish {
    PorkAndShrimp = 0,
    PorkAndMushrooms,
    ShootsAndPeppers,
    ShootsAndShrimp,
    Jumble,  // any other three; nobody orders it
    SweetLotus = 5,
    PlainRolls = 9,
};

constexpr Spot kPorkPortions = other(PorkPortions);
constexpr Spot kShootPortions = other(ShootPortions);

}  // namespace restaurant12
