// The names in restaurant 101, the night market's porridge stall, by the numbers of its tables: its foods and their
// piles, its stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant101 {

enum Food { Dough, Chilli, Egg, Scallions, Pork, Sauce, Taro, Batter, Rice, Bowls, Peanuts };
enum Appliance {
    Griddle,
    CakePlates,
    PorkPan,
    PorkPlates,
    SidePan,
    Cutter,
    PieceStock,
    SidePlate,
    PorridgePot,
    BowlRow
};
enum OtherItem { BunBasket, CandyJar };

// What the slots hold, and what cooks on the griddle and in the pans.
enum Dish {
    PlainDough = 1,
    ChilliDough,
    Cake,  // 3 to 6: plain, with scallions, with chilli, with both
    ScallionCake,
    ChilliCake,
    FullCake,
    PorkInSauce = 5,  // while it cooks; raw pork and taro wait in their pans as their ingredient alone
    PorkPlate = 7,
    FryingTaro = 7,
    OnePiece = 9,
    TwoPieces,
    EmptyBowl,  // not ordered
    Porridge,
    ToppedBowl,  // not ordered
    ToppedPorridge,
    Bun,  // served straight from the dough's pile
};

constexpr Spot kBunBasket = other(BunBasket);
constexpr Spot kCandyJar = other(CandyJar);

}  // namespace restaurant101
