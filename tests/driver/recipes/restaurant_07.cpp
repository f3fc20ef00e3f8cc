// The pancake stall. Pancakes are made to order and served from the station, so the plates are not needed.
#include "restaurants/restaurant_07.h"
#include "tests/driver/recipes.h"

using namespace restaurant07;

namespace {

// Lays out each pancake as a growing list of ingredients on kStation and turns it into a dish with
// an upward swipe. Sausage and tofu take the plainer way, by food id and toppings.
Recipes recipes() {
    const Thing sauced = mix(kStation, {Wrapper, Sauce});
    Recipes stall{.steps = {{mix(kStation, {Wrapper}), {}, pile(Wrapper)},
                            {sauced, {mix(kStation, {Wrapper})}, pile(Sauce)},
                            {food(TofuPot, PlainTofu), {}, slot(TofuPot)},
                            {food(Woks, Sausage), {}, pile(Sausage)},
                            {food(Bowls, PlainSausage), {food(Woks, Sausage)}}}};
    // Fillings are listed in the order they are laid. Scallion alone can be swiped up as dish 0 or
    // take Egg and become dish 1, so only the swipe settles the dish.
    const std::pair<int, std::vector<int>> pancakes[] = {
        {0, {Scallion}}, {1, {Scallion, Egg}}, {2, {Egg, Ham}}, {3, {Cabbage, Ham}}, {MixedPancake, {Cabbage}}};
    for (const auto& [dish, fillings] : pancakes) {
        Thing laidOut = sauced;
        for (const int filling : fillings) {
            // A copy is kept because laidOut grows on the next line, and the step needs the state
            // before the filling as well as the one after.
            const Thing before = laidOut;
            laidOut.ingredients.push_back(filling);
            stall.steps.push_back({laidOut, {before}, pile(filling)});
        }
        // No tap is named, so the swipe falls on the laid-out pancake itself.
        stall.steps.push_back({.makes = food(kStation, dish), .from = {laidOut}, .swipesUp = true});
    }
    stall.topping(TofuPot, pile(ChilliOil), {{PlainTofu, HotTofu}});
    stall.topping(Bowls, pile(Coriander), {{PlainSausage, 8}, {9, 10}});
    stall.topping(Bowls, pile(Garlic), {{PlainSausage, 9}, {8, 10}});
    stall.keepReady = {sauced, food(TofuPot, PlainTofu), food(Bowls, PlainSausage)};
    return stall;
}

const RecipesEntry kEntry(7, recipes);

}  // namespace
