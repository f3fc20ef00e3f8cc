// Spring. A tap on the tofu pile ferments a batch in the mould box, each tap on the box fries a block, and a tap on the
// pan puts it in a bowl. A tap on the fryer fries, and another fills every empty plate. The pot simmers from its two
// piles in turn, and each tap on it then fills a plate set in the rack.
#include "restaurants/restaurant_22.h"
#include "tests/driver/recipes.h"

using namespace restaurant22;

namespace {

bool between(const Slot& pot) { return pot.item->MainState == MachineState::Waiting; }

Recipes recipes() {
    const Thing fried = mix(Plates, {Potatoes});
    const Thing simmered = own(LiddedPot, 1, between);
    Recipes spring{
        .steps = {
            {.makes = portion(MouldBox), .tap = pile(Tofu), .waits = {MouldBox}, .whenEmpty = true},
            {food(Pans, Tofu), {portion(MouldBox)}, slot(MouldBox)},
            {food(Bowls, PlainTofu), {food(Pans, Tofu)}},
            {food(Fryer, Potatoes), {}, slot(Fryer)},
            {fried, {food(Fryer, Potatoes)}},
            {mix(Plates, {Potatoes, Scallions}), {fried}, pile(Scallions)},
            {mix(Plates, {Potatoes, Peanuts}), {fried}, pile(Peanuts)},
            {mix(Plates, {Potatoes, Scallions, Peanuts}), {mix(Plates, {Potatoes, Scallions})}, pile(Peanuts)},
            {mix(PlateRack, {}), {}, pile(PotPlates)},
            {simmered, {}, pile(EggsAndBroth), {LiddedPot}},
            {portion(LiddedPot), {simmered}, pile(Mushrooms), {LiddedPot}},
            {food(PlateRack, PotStew), {portion(LiddedPot), mix(PlateRack, {})}, slot(LiddedPot)},
        }};
    spring.topping(Bowls, pile(BeanPaste), {{0, 1}, {2, 4}, {3, 5}, {6, 7}});
    spring.topping(Bowls, pile(Coriander), {{0, 2}, {1, 4}, {3, 6}, {5, 7}});
    spring.topping(Bowls, pile(ChilliOil), {{0, 3}, {1, 5}, {2, 6}, {4, 7}});
    const std::vector<std::vector<int>> under = {
        {Potatoes}, {Potatoes, Scallions}, {Potatoes, Peanuts}, {Potatoes, Scallions, Peanuts}};
    const int dishes[2][4] = {{CuminPotatoes, 11, 12, CuminWithBoth}, {ChilliPotatoes, 13, 14, ChilliWithBoth}};
    for (int sauce = 0; sauce < 2; ++sauce)
        for (int t = 0; t < 4; ++t)
            spring.steps.push_back(
                {food(Plates, dishes[sauce][t]), {mix(Plates, under[t])}, pile(sauce == 0 ? CuminSalt : ChilliFlakes)});
    spring.keepReady = {portion(MouldBox), food(Bowls, PlainTofu), fried, mix(PlateRack, {})};
    return spring;
}

const RecipesEntry kEntry(22, recipes);

}  // namespace
