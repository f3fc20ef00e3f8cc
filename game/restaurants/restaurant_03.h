// The names in restaurant 3, the canal-side kitchen, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant03 {

enum Food { Noodles, Bowl, Oil, Greens, Pork, Jelly, Melon, Mango, Tea, Shrimp, Sauce };
enum Appliance { Pots, BowlPlaces, JellyPot, MelonBoard, MangoBoard, Kettle, Steamer };
enum FruitBowl { MelonBowl, MangoBowl };
enum Dish {
    OilNoodles = 0,
    NoodlesWithBoth = 3,
    CupOfTea = 4,
    PlainJelly = 5,
    JellyWithMelon = 6,
    JellyWithBoth = 8,
    PlainShrimp = 9,
    ShrimpWithSauce = 10,
};

constexpr Spot kMelonBowl = other(MelonBowl);
constexpr Spot kMangoBowl = other(MangoBowl);

}  // namespace restaurant03
