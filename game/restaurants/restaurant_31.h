// The names in restaurant 31, the palace kitchen, by the numbers of its tables: its foods and their piles, its
// stations, the three stations of the bun line, and the dishes and stages that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant31 {

enum Food { Beef, Lamb, Mushrooms, Tofu, Dough, Scallion, Pork, RedBean, Sauce, Rice, Yeast };
enum Appliance { HotPots, DoughCooker, Breads, Cups, RiceCooker, WineJar };
// The bun line runs from the steamer pot through the filling board to the oven, which holds the bun.
enum OtherItem { BunOven, BunPot, BunBoard };
enum Dish {
    BeefPot = 0,  // 0 to 3 by the ingredient
    ScallionBread = 8,
    PorkBread,
    RedBeanBread,
    CupOfWine = 12,
};
// What lies on a bread place before its sauce (the filling is numbered by its pile), and what the jar holds.
enum Stage { PlainDough = 4, RiceInJar = 11 };

constexpr int kFillingToBread = static_cast<int>(ScallionBread) - static_cast<int>(Scallion);
constexpr float kBunStationSeconds = 12;  // at every station, whatever the cooking speed

constexpr Spot kBunOven = other(BunOven);
constexpr Spot kBunPot = other(BunPot);
constexpr Spot kBunBoard = other(BunBoard);

}  // namespace restaurant31
