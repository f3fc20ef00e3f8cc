// The names in restaurant 30, the Tower at the examination square, by the numbers of its tables: its foods and their
// piles, its stations, the two other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant30 {

// The three fruits go onto the pounded ice in the oven's bowl, and `Make` turns them into a dessert.
enum Food { Melon, Haws, Berries, Make, Ice, Fruit, Mint, Bones, Radish, RiceCakes, Sauce, Ham, Pork };
enum Appliance { Counter, BrothPots, BrothBowls, Steamer, CakeBowls };
enum OtherItem { Plate, Oven };

// A dessert is its ice (0 to 5; those of one fruit are numbered like the fruit), and then 6 more with fruit, 12 with
// mint and 18 with both.
inline constexpr int kIces = 6;
enum Dish {
    MelonIce,
    HawIce,
    BerryIce,
    MelonHawIce,
    MelonBerryIce,
    HawBerryIce,
    WithFruit,
    WithMint = 12,
    WithBoth = 18,
    Broth = 24,
    BrothWithRadish,
    PlainCakes,  // 26 to 28 are not served: they wait for their sauce
    CakesWithHam,
    CakesWithPork,
    CakesInSauce,
    HamCakesInSauce,
    PorkCakesInSauce,
};

constexpr Spot kPlate = other(Plate);
constexpr Spot kOven = other(Oven);

}  // namespace restaurant30
