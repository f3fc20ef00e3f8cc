// The garden kitchen.
#include "restaurants/restaurant_05.h"
#include "tests/driver/recipes.h"

using namespace restaurant05;

namespace {

// Joins dishes that come straight from a station with ones that draw on four stocks. The first
// step already uses a portion of ChickenStock, whose own step is added by the loop below.
Recipes recipes() {
    Recipes garden{.steps =
                       {
                           {food(Boards, CarvedChicken), {portion(ChickenStock)}},
                           {food(Wok, PlainGreens), {}, slot(Wok)},
                           {food(Ovens, Abalone), {}, pile(Abalone)},
                           {mix(Plates, {}), {}, pile(Plate)},
                           {food(Plates, PlainAbalone), {food(Ovens, Abalone), mix(Plates, {})}},
                           {food(PuddingSteamer, BowlOfPudding), {}, slot(PuddingSteamer)},
                       },
                   .keepReady = {food(Boards, CarvedChicken), food(Wok, PlainGreens),
                                 food(PuddingSteamer, BowlOfPudding), food(Plates, PlainAbalone)}};
    // Every stock is refilled by a tap on its own slot. It is also put at the end of keepReady,
    // after the finished dishes.
    for (const int stock : {ChickenStock, GingerBoard, OilPot, CarrotBoard}) {
        garden.steps.push_back({portion(stock), {}, slot(stock)});
        garden.keepReady.push_back(portion(stock));
    }
    // A topping from a stock taps its tray and uses up one portion of the board or pot behind it.
    // 0 becomes 1 and then 3, or 2 and then 3.
    garden.topping(Boards, kGingerTray, {{0, 1}, {2, 3}}, portion(GingerBoard));
    garden.topping(Boards, kOilTray, {{0, 2}, {1, 3}}, portion(OilPot));
    garden.topping(Wok, pile(Garlic), {{4, 5}});
    garden.topping(Plates, kCarrotTray, {{6, 7}, {8, 9}}, portion(CarrotBoard));
    garden.topping(Plates, pile(Broccoli), {{6, 8}, {7, 9}});
    return garden;
}

const RecipesEntry kEntry(5, recipes);

}  // namespace
