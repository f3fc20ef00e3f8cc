// The names in restaurant 17, the hill inn at Cloud, by the numbers of its tables: its foods and their piles, its
// stations, the other item of its plan, and the dishes that are named anywhere.
#pragma once

#include <vector>

#include "play/kitchen/spot.h"

namespace restaurant17 {

enum Food {
    Noodles,
    Snails,
    Seasoning,
    Peanuts,
    TofuSkin,
    Egg,
    JellyPowder,
    Honey,
    Mint,
    ChestnutSlices,
    SugarSlices,
    OsmanthusSlices,
};
enum Appliance { NoodlePot, SnailPot, Bowls, JellyPot, Cutter, JellyPlates, Steamer };
enum OtherItem { CakePlates };
enum Dish {
    PlainNoodles,
    NoodlesWithSnails,
    SeasonedNoodles,
    PeanutNoodles,
    TofuSkinNoodles,
    EggNoodles,
    PlainJelly,
    HoneyJelly,
    MintJelly,
    JellyWithBoth,
    FirstCake,
};

constexpr Spot kCakePlates = other(CakePlates);
constexpr int kFlavours = 3;
constexpr int kSlicesInACake = 3;

// The cake that three slices make, by how many of each flavour lie in it.
struct Cake {
    int dish;
    int slices[kFlavours];
};
constexpr Cake kCakes[] = {
    {10, {3, 0, 0}}, {11, {0, 3, 0}}, {12, {0, 0, 3}}, {13, {1, 2, 0}}, {14, {1, 0, 2}},
    {15, {2, 1, 0}}, {16, {0, 1, 2}}, {17, {2, 0, 1}}, {18, {0, 2, 1}}, {19, {1, 1, 1}},
};

// Its slices as the foods of their piles, flavour by flavour.
inline std::vector<int> slicesOf(const Cake& cake) {
    std::vector<int> slices;
    for (int flavour = 0; flavour < kFlavours; ++flavour)
        slices.insert(slices.end(), cake.slices[flavour], ChestnutSlices + flavour);
    return slices;
}

// A steaming lays this many slices on each pile, however many were left: three, and one more for each grade of the
// steamer.
constexpr int kSlicesAtGradeZero = 3;

}  // namespace restaurant17
