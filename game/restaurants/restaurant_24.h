// The names in restaurant 24, the oasis inn, by the numbers of its tables: its foods and their piles, its stations,
// the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant24 {

enum Food { Watermelon, Grapes, HamiMelon, DriedFruit, Honey, Yoghurt, MelonJuice, MilkTea, Raisins, Ice };
enum Appliance { WatermelonBoard, GrapeBoard, MelonBoard, Platters, Steamer, Cake, Cups };  // boards like their fruit
enum OtherItem { WatermelonPlate, GrapePlate, MelonPlate, CakePlates };                     // so too the plates
enum Dish {
    WatermelonAndGrapes = 0,  // a platter is named by its first fruit, then its second
    WatermelonAndMelon,
    GrapesAndWatermelon,
    GrapesAndMelon,
    MelonAndWatermelon,
    MelonAndGrapes,
    TwoSlices,
    ThreeSlices,
    YoghurtDrink,
    YoghurtWithRaisins,
    JuiceDrink = 12,
    IcedJuice = 14,
    HotMilkTea = 16,
};

constexpr int kFruits = 3;
constexpr int kSlice = Cake;  // what a cake plate counts
constexpr Spot kCakePlates = other(CakePlates);
constexpr Spot fruitPlate(int fruit) { return other(fruit); }

// The platter that two fruits make, the first laid first; the same fruit twice makes none.
constexpr int platterOf(int first, int second) {
    if (first == second) return -1;
    return first * 2 + (second > first ? second - 1 : second);
}

// Where the cake's next slice goes: which plate, and how many slices that plate is being built up to.
struct SliceChoice {
    int plate;
    int target;
};

// What the seated guests still want of the two cake dishes, what the plates hold already, and the slices on each.
struct CakeDemand {
    int wantedTwo, wantedThree;
    int holdingTwo, holdingThree;
    int slices[2];
};

// A plate of three is built first while one is wanted, then a plate of two; with neither wanted, plates of two.
// Null when no plate takes the slice.
constexpr SliceChoice sliceFor(const CakeDemand& now) {
    const auto fits = [&now](int plate, int target) { return now.slices[plate] < target; };
    if (now.holdingThree >= now.wantedThree && now.holdingTwo >= now.wantedTwo) {
        if (fits(0, 2)) return {0, 2};
        return {fits(1, 2) ? 1 : -1, 2};
    }
    const int target = now.holdingThree < now.wantedThree ? 3 : 2;
    const int first = fits(0, target) ? now.slices[0] : -1;
    if (now.slices[1] > first && fits(1, target)) return {1, target};
    return {fits(0, target) ? 0 : -1, target};
}

}  // namespace restaurant24
