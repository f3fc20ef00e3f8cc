// The spring fair. A tap on the pit digs clay, which is heaped into the stock by itself; each tap on the stock lays a
// portion on the table, and a tap on the table bakes what it holds.
#include "restaurants/restaurant_16.h"
#include "tests/driver/recipes.h"

using namespace restaurant16;

namespace {

Recipes recipes() {
    Recipes fair{.steps = {
                     {portion(ClayStock), {}, slot(ClayPit), {ClayPit, ClayHeap}},
                     {mix(kClayTable, {Clay}), {portion(ClayStock)}, slot(ClayStock)},
                     {food(kClayTable, PlainParcel), {mix(kClayTable, {Clay}), portion(ClayStock)}, slot(ClayStock)},
                     {food(FishMoulds, PlainFish), {}, pile(FishBatter)},
                     {food(TaroPots, PlainTaro), {}, pile(Taro)},
                 }};
    fair.topping(kClayTable, pile(LotusLeaf), {{0, 1}, {3, 4}, {6, 7}, {9, 10}});
    fair.topping(kClayTable, pile(StrawRope), {{0, 2}, {3, 5}, {6, 8}, {9, 11}});
    fair.topping(kClayTable, pile(Mushrooms), {{0, 3}, {1, 4}, {2, 5}, {6, 9}, {7, 10}, {8, 11}});
    fair.topping(kClayTable, pile(Chestnuts), {{0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}});
    for (int parcel = PlainParcel; parcel < PlainFish; ++parcel)
        fair.steps.push_back({food(Ovens, parcel), {food(kClayTable, parcel)}, kClayTable});
    fair.topping(FishMoulds, pile(Peanuts), {{12, 13}, {14, 15}});
    fair.topping(FishMoulds, pile(Petals), {{12, 14}, {13, 15}});
    for (const int glaze : {Haws, Honey, BluePea})
        fair.topping(TaroPots, pile(glaze), {{PlainTaro, HawTaro + glaze - Haws}});
    fair.keepReady = {portion(ClayStock), food(kClayTable, PlainParcel), food(FishMoulds, PlainFish),
                      food(TaroPots, PlainTaro)};
    return fair;
}

const RecipesEntry kEntry(16, recipes);

}  // namespace
