// The hill inn. A bowl takes its noodles, then its broth, then its toppings; a cup its tea, then its toppings. The
// wine jar is started only over a burning fire, and the fire is kept fed while the jar brews.
#include "restaurants/restaurant_18.h"
#include "tests/driver/recipes.h"

using namespace restaurant18;

namespace {

constexpr float kLowFire = 4;  // seconds left, when it is fed during a brew

enum FireThing { Burning, FedWhileBrewing };

std::vector<int> with(std::vector<int> base, const std::vector<int>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Each topping that a dish of the table still lacks, where the dish that it makes is in the table too.
void toppings(Recipes& recipes, ItemId item, const std::vector<int>& base,
              const std::vector<std::vector<int>>& dishes) {
    std::vector<std::vector<int>> all = dishes;
    all.insert(all.begin(), std::vector<int>{});
    for (const std::vector<int>& to : all)
        for (const int pile : to) {
            std::vector<int> from = to;
            std::erase(from, pile);
            if (std::ranges::find(all, from) == all.end()) continue;
            recipes.steps.push_back({mix(item, with(base, to)), {mix(item, with(base, from))}, ::pile(pile)});
        }
}

Recipes recipes() {
    const Thing burning = own(kFirewood, Burning, [](const Slot& wood) { return fireLeft(*wood.item) > 1; });
    const Thing fed = own(kFirewood, FedWhileBrewing, [](const Slot& wood) {
        return !fireIsWanted(*wood.item) || fireLeft(*wood.item) > kLowFire;
    });
    Recipes inn{.steps = {
                    {food(NoodlePots, Noodles), {}, pile(Noodles)},
                    {mix(Bowls, {Noodles}), {food(NoodlePots, Noodles)}},
                    {portion(BrothPot), {}, slot(BrothPot)},
                    {mix(Bowls, kInABowl), {mix(Bowls, {Noodles}), portion(BrothPot)}, slot(BrothPot)},
                    {portion(TeaPot), {}, slot(TeaPot)},
                    {mix(Cups, kInACup), {portion(TeaPot)}, slot(TeaPot)},
                    {burning, {}, kFirewood},
                    {fed, {}, kFirewood},
                    {.makes = food(Jugs, Wine), .from = {burning}, .tap = slot(WineJar), .waits = {WineJar}},
                }};
    toppings(inn, Bowls, kInABowl, kBowlToppings);
    toppings(inn, Cups, kInACup, kCupToppings);
    inn.keepReady = {fed, portion(BrothPot), portion(TeaPot), mix(Bowls, {Noodles})};
    return inn;
}

const RecipesEntry kEntry(18, recipes);

}  // namespace
