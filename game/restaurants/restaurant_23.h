// The names in restaurant 23, the inn at the summit's temple gate, by the numbers of its tables: its foods and their
// piles, its stations, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant23 {

enum Food { Fish, Ham, Potato, Coriander, TeaLeaves, CuredPork, Shoots, Garlic };
enum Appliance { FishTub, FishStock, Ovens, Plates, TeaWok, TeaStock, Cups, Steamer, Board, Bowls };
enum Dish {
    BakedFish = 0,
    BakedHam,
    HamWithPotato,
    HamWithCoriander,
    HamWithBoth,
    Tea,
    BoardPork,
    PorkWithShoots,
    PorkWithGarlic,
    PorkWithBoth
};

}  // namespace restaurant23
