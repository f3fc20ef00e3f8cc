// The names in restaurant 18, the hill inn at Pine, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include <vector>

#include "play/kitchen/goods_info.h"
#include "play/kitchen/spot.h"

namespace restaurant18 {

enum Food {
    Noodles,
    Broth,
    Beef,
    CrispPork,
    Peanuts,
    Beans,
    Chilli,
    TeaLeaves,
    PuffedRice,
    Scallions,
    DoughBits,
    Grain
};
enum Appliance { NoodlePots, BrothPot, Bowls, TeaPot, Cups, WineJar, Jugs };
enum OtherItem { Firewood };
enum Dish { PlainNoodles = 0, NoodlesInBroth = 1, FirstNoodleBowl = 2, PlainTea = 19, Wine = 27 };

constexpr Spot kFirewood = other(Firewood);

// What a bowl holds beneath its toppings, and a cup beneath its own.
inline const std::vector<int> kInABowl = {Noodles, Broth};
inline const std::vector<int> kInACup = {TeaLeaves};
// The toppings of each bowl, from dish 2 on, and of each cup, from dish 19 on.
inline const std::vector<std::vector<int>> kBowlToppings = {
    {Beef},
    {CrispPork},
    {Peanuts},
    {Beans},
    {Chilli},
    {Beef, Peanuts},
    {CrispPork, Peanuts},
    {Peanuts, Beans},
    {Peanuts, Chilli},
    {Beef, Beans},
    {Beef, Chilli},
    {CrispPork, Beans},
    {CrispPork, Chilli},
    {Beef, Peanuts, Beans},
    {Beef, Peanuts, Chilli},
    {CrispPork, Peanuts, Beans},
    {CrispPork, Peanuts, Chilli},
};
inline const std::vector<std::vector<int>> kCupToppings = {
    {},
    {PuffedRice},
    {Scallions},
    {DoughBits},
    {PuffedRice, Scallions},
    {PuffedRice, DoughBits},
    {Scallions, DoughBits},
    {PuffedRice, Scallions, DoughBits},
};

// A full fire burns this long, and each feeding adds half of it.
inline constexpr float kFullFireSeconds = 12;
inline constexpr float kFeedSeconds = 6;

// How long the fire burns on, as its bar shows; 0 once it is out. The bar is the firewood's `MainSprite`.
float fireLeft(const GoodsInfoStruct& firewood);
// Whether the wine jar brews, or waits for the fire to brew: the firewood's record then names the wine.
inline bool fireIsWanted(const GoodsInfoStruct& firewood) { return firewood.MainFoodId == Wine; }

}  // namespace restaurant18
