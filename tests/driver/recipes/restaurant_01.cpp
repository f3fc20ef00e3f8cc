// The noodle shop.
#include "restaurants/restaurant_01.h"
#include "tests/driver/recipes.h"

using namespace restaurant01;

namespace {

// The step that fills Cookers and the one that empties it onto Plates must name the same id, or
// the chicken never leaves.
constexpr int kFoodInCooker = 2;

// Cooks noodles and chicken, moves them to Bowls and Plates, and tops them there by changing one
// dish id into another.
Recipes recipes() {
    Recipes shop{.steps = {
                     {food(Pots, Noodles), {}, pile(Noodles)},
                     {food(Bowls, PlainNoodles), {food(Pots, Noodles)}},
                     {food(Cookers, kFoodInCooker), {}, slot(Cookers)},
                     {food(Plates, PlainChicken), {food(Cookers, kFoodInCooker)}},
                     {food(Grill, Skewers), {}, slot(Grill)},
                 }};
    shop.topping(Bowls, pile(ClearBroth), {{0, 1}});
    shop.topping(Bowls, pile(RedBroth), {{0, 2}});
    // A bowl keeps its broth, as no pair leads from 1 to 2 or back. Greens and Egg go on in either
    // order: 1, 3, 5 or 1, 4, 5.
    shop.topping(Bowls, pile(Greens), {{1, 3}, {4, 5}, {2, 6}, {7, 8}});
    shop.topping(Bowls, pile(Egg), {{1, 4}, {3, 5}, {2, 7}, {6, 8}});
    shop.topping(Plates, pile(Lime), {{9, 10}, {11, 12}});
    shop.topping(Plates, pile(Chilli), {{9, 11}, {10, 12}});
    shop.keepReady = {food(Bowls, PlainNoodles), food(Plates, PlainChicken), food(Grill, Skewers)};
    return shop;
}

const RecipesEntry kEntry(1, recipes);

}  // namespace
