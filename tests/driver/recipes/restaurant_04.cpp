// The tofu shop. Its toppings are taken only while a guest wants them.
#include "restaurants/restaurant_04.h"
#include "tests/driver/recipes.h"

using namespace restaurant04;

namespace {

// Fills two kinds of bowl in the same Bowls station. The ingredient in the mix says which kind was
// set out, so tofu and shrimp balls each wait for their own.
Recipes recipes() {
    // The base counts as ready only in slot 0, with the pot idle and a main food in it. Egg is
    // then added, and while SoupPot works the finished soup counts as on its way.
    const Thing soupBase = own(SoupPot, SoupBase, [](const Slot& slot) {
        return slot.spot.slot == 0 && slot.item->idle() && slot.item->MainFoodId != kNone;
    });
    Recipes shop{.steps =
                     {
                         {mix(Bowls, {TofuBowl}), {}, pile(TofuBowl)},
                         {food(TofuPots, Tofu), {}, pile(Tofu)},
                         {food(Bowls, PlainTofu), {food(TofuPots, Tofu), mix(Bowls, {TofuBowl})}},
                         {mix(Bowls, {SoupBowl}), {}, pile(SoupBowl)},
                         {food(BallPots, ShrimpBalls), {}, pile(ShrimpBalls)},
                         {food(Bowls, PlainBalls), {food(BallPots, ShrimpBalls), mix(Bowls, {SoupBowl})}},
                         {soupBase, {}, pile(SoupBase)},
                         {food(SoupPot, EggSoup), {soupBase}, pile(Egg), {SoupPot}},
                     },
                 .keepReady = {food(SoupPot, EggSoup)}};
    shop.topping(Bowls, pile(Scallion), {{0, 1}, {2, 3}}).topping(Bowls, pile(Chilli), {{0, 2}, {1, 3}});
    // Balls follow the tofu's pattern with ids of their own: 5, 6, 8 or 5, 7, 8.
    shop.topping(Bowls, pile(Mushroom), {{5, 6}, {7, 8}}).topping(Bowls, pile(Corn), {{5, 7}, {6, 8}});
    return shop;
}

const RecipesEntry kEntry(4, recipes);

}  // namespace
