// The hot-pot hall. A pot that nobody wants yet is kept warm in a small one.
#include "restaurants/restaurant_10.h"
#include "tests/driver/recipes.h"

using namespace restaurant10;

namespace {

// A row's position is its dish id, so moving a row changes which dish it makes. The columns give
// the order in which things go into the pot.
constexpr std::array<int, 3> kPots[] = {{RedBroth, Lamb, Greens},
                                        {WhiteBroth, Lamb, Greens},
                                        {RedBroth, Corn, Mushrooms},
                                        {WhiteBroth, Corn, Mushrooms},
                                        {RedBroth, Lamb, Mushrooms}};

// Builds a pot in three taps, broth, second and third, and then moves it from BigPot to SmallPots.
Recipes recipes() {
    Recipes hall{.steps = {{food(Flask, CupOfDrink), {}, slot(Flask)},
                           {food(kPlates, 6), {}, pile(HerbOil)},
                           {food(kPlates, 10), {}, pile(Vinegar)}}};
    for (const int broth : {RedBroth, WhiteBroth}) {
        hall.steps.push_back({mix(BigPot, {broth}), {}, pile(broth)});
        // Only Lamb and Corn get a step as second ingredient; a row of kPots with another one
        // would have nothing to start from.
        for (const int second : {Lamb, Corn})
            hall.steps.push_back({mix(BigPot, {broth, second}), {mix(BigPot, {broth})}, pile(second)});
    }
    // Rows may share their first two ingredients: dishes 0 and 4 both start from RedBroth and
    // Lamb, and part at Greens or Mushrooms.
    for (int dish = 0; const auto& [broth, second, third] : kPots) {
        hall.steps.push_back({food(BigPot, dish), {mix(BigPot, {broth, second})}, pile(third)});
        hall.steps.push_back({food(SmallPots, dish), {food(BigPot, dish)}});
        ++dish;
    }
    // Both starting plates follow one pattern, 6, 7, 9 or 6, 8, 9, and the same from 10 to 13.
    hall.topping(kPlates, pile(Sesame), {{6, 7}, {8, 9}, {10, 11}, {12, 13}});
    hall.topping(kPlates, pile(Chilli), {{6, 8}, {7, 9}, {10, 12}, {11, 13}});
    hall.keepReady = {food(Flask, CupOfDrink)};
    return hall;
}

const RecipesEntry kEntry(10, recipes);

}  // namespace
