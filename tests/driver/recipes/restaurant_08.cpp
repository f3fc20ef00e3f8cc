// The alley stall.
#include "restaurants/restaurant_08.h"
#include "tests/driver/recipes.h"

using namespace restaurant08;

namespace {

// The steps that add each of `extras` to `base`, in any order.
void addInAnyOrder(Recipes& recipes, ItemId bowl, const std::vector<int>& base, const std::vector<int>& extras) {
    // Adds one step for each extra, then goes on from the bowl that now holds it, until none are
    // left. Three extras give 3 + 6 + 6 = 15 steps.
    for (const int extra : extras) {
        std::vector<int> more = base, left = extras;
        more.push_back(extra);
        // Keeps an extra from going in twice and ends the recursion. It erases all equal ids, so
        // the extras must differ from each other.
        std::erase(left, extra);
        recipes.steps.push_back({mix(bowl, more), {mix(bowl, base)}, pile(extra)});
        addInAnyOrder(recipes, bowl, more, left);
    }
}

// Builds the wonton bowls and skewer bowls from mixes, since their contents can arrive in
// different orders.
Recipes recipes() {
    Recipes stall{.steps = {
                      {food(RiceBallPot, BowlOfRiceBalls), {}, slot(RiceBallPot)},
                      {food(Stove, Wontons), {}, pile(Wontons)},
                      {mix(WontonBowls, {}), {}, pile(EmptyBowls)},
                      {mix(WontonBowls, {Wontons}), {food(Stove, Wontons), mix(WontonBowls, {})}},
                  }};
    // One call for each sauce, so no step leads to a bowl with both.
    for (const int sauce : {ChilliOil, Soup}) addInAnyOrder(stall, WontonBowls, {Wontons}, {sauce, Herbs});
    for (const int pot : {RedPot, ClearPot}) {
        stall.steps.push_back({portion(pot), {}, slot(pot)});
        // The pot's own id stands first in the mix and keeps the two broths apart.
        stall.steps.push_back({mix(kSkewerBowl, {pot}), {portion(pot)}});
        addInAnyOrder(stall, kSkewerBowl, {pot}, {Tofu, Mushroom, Broccoli});
    }
    stall.keepReady = {portion(RedPot), portion(ClearPot), food(RiceBallPot, BowlOfRiceBalls),
                       mix(WontonBowls, {Wontons})};
    return stall;
}

const RecipesEntry kEntry(8, recipes);

}  // namespace
