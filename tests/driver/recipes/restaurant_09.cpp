// The bamboo lodge.
#include "restaurants/restaurant_09.h"
#include "tests/driver/recipes.h"

using namespace restaurant09;

namespace {

// Fills Oven with two scoops, one after the other, and moves the result to Trays. Lotus and Bowls
// have their own short chains.
Recipes recipes() {
    Recipes lodge{.steps = {
                      {food(Lotus, BareLeaf), {}, slot(Lotus)},
                      {food(Pots, Cabbage), {}, pile(Cabbage)},
                      {food(Bowls, BareBroth), {}, pile(Broth)},
                      {food(Bowls, CabbageInBroth), {food(Pots, Cabbage), food(Bowls, BareBroth)}},
                  }};
    for (const int first : {WhiteRice, PurpleRice, Corn}) {
        lodge.steps.push_back({mix(Oven, {first}), {}, pile(first)});
        for (const int second : {WhiteRice, PurpleRice, Corn}) {
            // The sum is the same whichever scoop comes first, so both orders make one dish; with
            // ids 1 and 2 it would be 2. Two equal scoops make DoubleScoop, whatever they are.
            const int dish = first == second ? DoubleScoop : first + second - 1;
            lodge.steps.push_back({food(Oven, dish), {mix(Oven, {first})}, pile(second)});
        }
    }
    // The bound is inclusive, so that DoubleScoop gets a tray as well.
    for (int dish = 0; dish <= DoubleScoop; ++dish) lodge.steps.push_back({food(Trays, dish), {food(Oven, dish)}});
    lodge.topping(Lotus, pile(Pork), {{BareLeaf, PorkParcel}});
    lodge.topping(Lotus, pile(Shrimp), {{BareLeaf, ShrimpParcel}});
    lodge.keepReady = {food(Lotus, BareLeaf), food(Bowls, CabbageInBroth)};
    return lodge;
}

const RecipesEntry kEntry(9, recipes);

}  // namespace
