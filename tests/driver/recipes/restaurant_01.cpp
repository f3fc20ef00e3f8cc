// The noodle shop.
#include "tests/driver/recipes.h"

namespace {

enum Food { Noodles, Greens, Egg, ClearBroth, RedBroth, Chicken, Lime, Chilli };
enum Appliance { Pots, Bowls, Cookers, Plates, Grill };
constexpr int kPlainNoodles = 0, kFoodInCooker = 2, kPlainChicken = 9, kSkewers = 13;

Recipes recipes() {
    Recipes shop{.steps = {
                     {food(Pots, Noodles), {}, pile(Noodles)},
                     {food(Bowls, kPlainNoodles), {food(Pots, Noodles)}},
                     {food(Cookers, kFoodInCooker), {}, slot(Cookers)},
                     {food(Plates, kPlainChicken), {food(Cookers, kFoodInCooker)}},
                     {food(Grill, kSkewers), {}, slot(Grill)},
                 }};
    shop.topping(Bowls, pile(ClearBroth), {{0, 1}});
    shop.topping(Bowls, pile(RedBroth), {{0, 2}});
    shop.topping(Bowls, pile(Greens), {{1, 3}, {4, 5}, {2, 6}, {7, 8}});
    shop.topping(Bowls, pile(Egg), {{1, 4}, {3, 5}, {2, 7}, {6, 8}});
    shop.topping(Plates, pile(Lime), {{9, 10}, {11, 12}});
    shop.topping(Plates, pile(Chilli), {{9, 11}, {10, 12}});
    shop.keepReady = {food(Bowls, kPlainNoodles), food(Plates, kPlainChicken), food(Grill, kSkewers)};
    return shop;
}

const RecipesEntry kEntry(1, recipes);

}  // namespace
