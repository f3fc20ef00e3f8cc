// The names in restaurant 5, the garden kitchen, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant05 {

enum Food { Chicken, ChilliOil, Ginger, Greens, Garlic, Abalone, Plate, Carrot, Broccoli, Pudding };
enum Appliance { ChickenStock, Boards, OilPot, GingerBoard, Wok, Ovens, Plates, CarrotBoard, PuddingSteamer };
enum Tray { GingerTray, OilTray, CarrotTray };
enum Dish { CarvedChicken = 0, PlainGreens = 4, GarlicGreens = 5, PlainAbalone = 6, BowlOfPudding = 10 };

constexpr Spot kGingerTray = other(GingerTray);
constexpr Spot kOilTray = other(OilTray);
constexpr Spot kCarrotTray = other(CarrotTray);

}  // namespace restaurant05
