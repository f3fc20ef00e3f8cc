// The hill inn. Noodles, then snails, go into a bowl before its seasoning and topping; the jelly pot's batch is cut
// by itself and poured by a tap on the cutter; the steamer lays out slices, which are laid on a plate three at a time.
#include <set>

#include "restaurants/restaurant_17.h"
#include "tests/driver/recipes.h"

using namespace restaurant17;

namespace {

Recipes recipes() {
    const Thing cutJelly = heldBatch(Cutter, PlainJelly);
    Recipes inn{.steps = {
                    {food(NoodlePot, Noodles), {}, pile(Noodles)},
                    {food(SnailPot, Snails), {}, pile(Snails)},
                    {food(Bowls, PlainNoodles), {food(NoodlePot, Noodles)}},
                    {food(Bowls, NoodlesWithSnails), {food(SnailPot, Snails), food(Bowls, PlainNoodles)}},
                    {cutJelly, {}, slot(JellyPot), {JellyPot, Cutter}},
                    {food(JellyPlates, PlainJelly), {cutJelly}},
                }};
    inn.topping(Bowls, pile(Seasoning), {{NoodlesWithSnails, SeasonedNoodles}});
    for (const int topping : {Peanuts, TofuSkin, Egg})
        inn.topping(Bowls, pile(topping), {{SeasonedNoodles, PeanutNoodles + topping - Peanuts}});
    inn.topping(JellyPlates, pile(Honey), {{6, 7}, {8, 9}});
    inn.topping(JellyPlates, pile(Mint), {{6, 8}, {7, 9}});

    // Slices are laid flavour by flavour, so that each cake has one way up from an empty plate.
    for (int flavour = 0; flavour < kFlavours; ++flavour)
        inn.steps.push_back({portion(pile(ChestnutSlices + flavour)), {}, slot(Steamer), {Steamer}});
    std::set<std::vector<int>> laid;
    for (const Cake& cake : kCakes) {
        std::vector<int> before;
        for (const int slice : slicesOf(cake)) {
            std::vector<int> after = before;
            after.push_back(slice);
            const Thing made = after.size() == kSlicesInACake ? food(kCakePlates, cake.dish) : mix(kCakePlates, after);
            std::vector<Thing> from = {portion(pile(slice))};
            if (!before.empty()) from.insert(from.begin(), mix(kCakePlates, before));
            if (laid.insert(after).second || after.size() == kSlicesInACake)
                inn.steps.push_back({made, from, pile(slice)});
            before = after;
        }
    }
    inn.keepReady = {food(Bowls, NoodlesWithSnails)};
    return inn;
}

const RecipesEntry kEntry(17, recipes);

}  // namespace
