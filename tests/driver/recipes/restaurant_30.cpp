// The Tower. Ice goes into the open oven, then one fruit or two, and the make pile turns them into a dessert, which a
// tap takes to the plate for its fruit and mint, and a second tap to the counter. Broth goes from its pot into a bowl;
// the steamer's cakes wait there until a tap shares them out.
#include "restaurants/restaurant_30.h"
#include "tests/driver/recipes.h"

using namespace restaurant30;

namespace {

Recipes recipes() {
    const Thing iceIn = own(kOven, Ice, [](const Slot& oven) {
        return oven.is(SlotState::Empty) && oven.SlotAddId == std::vector{static_cast<int>(Ice)};
    });
    const Thing cakes = heldBatch(Steamer, kNone);
    Recipes tower{.steps = {
                      {iceIn, {}, pile(Ice)},
                      {food(BrothPots, Bones), {}, pile(Bones)},
                      {food(BrothBowls, Broth), {food(BrothPots, Bones)}},
                      {cakes, {}, pile(RiceCakes), {Steamer}},
                      {food(CakeBowls, PlainCakes), {cakes}, slot(Steamer)},
                  }};
    constexpr std::pair<int, int> kTwoFruits[] = {{Melon, Haws}, {Melon, Berries}, {Haws, Berries}};
    for (const int fruit : {Melon, Haws, Berries}) {
        tower.steps.push_back({mix(kOven, {Ice, fruit}), {iceIn}, pile(fruit)});
        tower.steps.push_back({food(kOven, fruit), {mix(kOven, {Ice, fruit})}, pile(Make)});
    }
    for (int both = MelonHawIce; const auto& [first, second] : kTwoFruits) {
        for (const auto& [a, b] : {std::pair(first, second), std::pair(second, first)})
            tower.steps.push_back({mix(kOven, {Ice, a, b}), {mix(kOven, {Ice, a})}, pile(b)});
        tower.steps.push_back({food(kOven, both++), {mix(kOven, {Ice, first, second})}, pile(Make)});
    }
    for (int ice = 0; ice < kIces; ++ice) {
        tower.steps.push_back({food(kPlate, ice), {food(kOven, ice)}});
        tower.topping(kPlate, pile(Fruit), {{ice, ice + WithFruit}, {ice + WithMint, ice + WithBoth}});
        tower.topping(kPlate, pile(Mint), {{ice, ice + WithMint}, {ice + WithFruit, ice + WithBoth}});
    }
    for (int dessert = 0; dessert < Broth; ++dessert)
        tower.steps.push_back({food(Counter, dessert), {food(kPlate, dessert)}});
    tower.topping(BrothBowls, pile(Radish), {{Broth, BrothWithRadish}});
    tower.topping(CakeBowls, pile(Ham), {{PlainCakes, CakesWithHam}});
    tower.topping(CakeBowls, pile(Pork), {{PlainCakes, CakesWithPork}});
    tower.topping(CakeBowls, pile(Sauce),
                  {{PlainCakes, CakesInSauce}, {CakesWithHam, HamCakesInSauce}, {CakesWithPork, PorkCakesInSauce}});
    tower.keepReady = {food(BrothBowls, Broth), food(CakeBowls, PlainCakes)};
    return tower;
}

const RecipesEntry kEntry(30, recipes);

}  // namespace
