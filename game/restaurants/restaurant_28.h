// The names in restaurant 28, the plum garden at Plum, by the numbers of its tables: its foods and their piles, its
// stations, the other item of its plan, and the dishes that are named anywhere.
#pragma once

#include <array>

#include "play/kitchen/spot.h"

namespace restaurant28 {

// The first seven go onto the combination plate; their numbers are those of its kinds.
enum Food { Pork, Duck, Pickles, Tofu, Greens, Egg, Mushrooms, Plums, Syrup, Batter, Sauce, Chili, Chives };
enum Appliance {
    Ovens,
    PorkStack,
    DuckStack,
    ServingPlates,
    PicklesBowl,
    TofuBowl,
    JellyPot,
    Cups,
    RollPlates,
    Steamer
};
enum OtherItem { Plate };
enum Dish {
    FirstThree = 2,  // 2 to 11, as `kThrees` says
    Jelly = 12,
    EmptyPlate = 13,  // set out for the steamer, and not a dish
    PlainRoll,        // steamed, not yet a dish
    SaucedRoll,
    ChiliRoll,
    ChivesRoll,
    FullRoll,
};

constexpr int kOnAPlate = 3;

// The threes of kinds that make a dish, lowest kind first; any other three makes none.
struct Three {
    int dish;
    std::array<int, kOnAPlate> kinds;
};
constexpr Three kThrees[] = {
    {2, {Greens, Egg, Mushrooms}}, {3, {Pickles, Greens, Egg}},  {4, {Tofu, Egg, Mushrooms}},
    {5, {Pork, Pickles, Greens}},  {6, {Pork, Tofu, Mushrooms}}, {7, {Duck, Pickles, Egg}},
    {8, {Duck, Tofu, Mushrooms}},  {9, {Pork, Duck, Pickles}},   {10, {Pork, Duck, Tofu}},
    {11, {Pork, Duck, Egg}},
};

// The kinds that are taken from a station, one by one, rather than from their own piles.
struct Source {
    int kind;
    Appliance station;
};
constexpr Source kSources[] = {{Pork, PorkStack}, {Duck, DuckStack}, {Pickles, PicklesBowl}, {Tofu, TofuBowl}};

constexpr Spot kPlate = other(Plate);

}  // namespace restaurant28
