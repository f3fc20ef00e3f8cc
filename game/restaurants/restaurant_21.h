// The names in restaurant 21, the grill at Crane's mountain gate, by the numbers of its tables: its foods and their
// piles, its stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include <vector>

#include "play/kitchen/spot.h"

namespace restaurant21 {

// The four skewers are numbered like their ready piles, which follow the grill.
enum Food { Lamb, Chicken, Mushroom, Corn, Chilli, Cumin, FishPlates, Fish, Rice, Ice, Balls, Mango, GrassJelly };
enum Appliance {
    Grill,
    LambPile,
    ChickenPile,
    MushroomPile,
    CornPile,
    FishRack,
    RiceCooker,
    IceMachine,
    BallsPot,
    Dispenser,
    Cups
};
enum OtherItem { SkewerPlates };
enum Dish {
    LambAndChicken = 0,
    ChickenAndMushroom,
    MushroomAndCorn,
    FirstWithChilli,     // 3 to 5: a lamb skewer and one other, with chilli
    FirstWithCumin = 6,  // 6 to 8: two of chicken, mushroom and corn, with cumin
    FirstThree = 9,      // 9 to 12: three skewers, from 13 with chilli and from 17 with cumin
    ThreeWithChilli = 13,
    ThreeWithCumin = 17,
    ThreeFish = 21,
    FishOnRice,
    PlainCup,
    CupWithMango,
    CupWithJelly,
    CupWithBoth
};

constexpr Spot kSkewerPlates = other(SkewerPlates);

// What lies on a plate of skewers, sorted, by the plate's dish: any other set is no dish.
inline const std::vector<std::vector<int>> kPlateDishes = {
    {Lamb, Chicken},
    {Chicken, Mushroom},
    {Mushroom, Corn},
    {Lamb, Chicken, Chilli},
    {Lamb, Mushroom, Chilli},
    {Lamb, Corn, Chilli},
    {Chicken, Mushroom, Cumin},
    {Chicken, Corn, Cumin},
    {Mushroom, Corn, Cumin},
    {Lamb, Chicken, Mushroom},
    {Lamb, Chicken, Corn},
    {Lamb, Mushroom, Corn},
    {Chicken, Mushroom, Corn},
    {Lamb, Chicken, Mushroom, Chilli},
    {Lamb, Chicken, Corn, Chilli},
    {Lamb, Mushroom, Corn, Chilli},
    {Chicken, Mushroom, Corn, Chilli},
    {Lamb, Chicken, Mushroom, Cumin},
    {Lamb, Chicken, Corn, Cumin},
    {Lamb, Mushroom, Corn, Cumin},
    {Chicken, Mushroom, Corn, Cumin},
};

// The ready pile that takes a skewer of this kind.
constexpr int readyPile(int skewer) { return LambPile + skewer; }

}  // namespace restaurant21
