// The names in restaurant 6, the market tea house, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant06 {

enum Food { Mince, Cabbage, Carrot, Tofu, Shrimp, Terrine, Ginger, Cucumber, Tea };
enum Appliance { Bowls, Stoves, CarrotBoard, Pot, Plates, Blocks, CucumberBoard, Kettle };
enum Dish { Meatball = 0, WithCarrot = 2, TofuThreads = 4, ThreadsWithShrimp = 5, SlicedTerrine = 6, CupOfTea = 10 };

}  // namespace restaurant06
