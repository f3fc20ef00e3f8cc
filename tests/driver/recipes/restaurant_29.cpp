// The Pearl. The noodle pile is refilled by a tap once it is empty; a done topping goes onto a bowl of plain noodles,
// the melon into a done soup base, and the hot oil over a done fish, which is then laid out on the stand.
#include "restaurants/restaurant_29.h"
#include "tests/driver/recipes.h"

using namespace restaurant29;

namespace {

Recipes recipes() {
    const Thing fishInOil = own(FishPot, FishInOil, [](const Slot& pot) {
        return pot.item->MainState == MachineState::Done && pot.SlotFoodId == FishInOil;
    });
    Recipes pearl{.steps = {
                      {portion(NoodlePile), {}, slot(NoodlePile)},
                      {food(NoodleBowls, PlainNoodles), {portion(NoodlePile)}, slot(NoodlePile)},
                      {food(ToppingPots, Peas), {}, pile(Peas)},
                      {food(ToppingPots, Beef), {}, pile(Beef)},
                      {food(NoodleBowls, PeaNoodles), {food(ToppingPots, Peas), food(NoodleBowls, PlainNoodles)}},
                      {food(NoodleBowls, BeefNoodles), {food(ToppingPots, Beef), food(NoodleBowls, PlainNoodles)}},
                      {food(SoupPot, Base), {}, pile(SoupBase)},
                      {food(SoupPot, Soup), {food(SoupPot, Base)}, pile(Melon), {SoupPot}},
                      {food(SoupBowls, MelonSoup), {food(SoupPot, Soup)}},
                      {food(OilPot, HotOil), {}, pile(Oil)},
                      {food(FishPot, PoachedFish), {}, pile(Fish)},
                      {fishInOil, {food(OilPot, HotOil), food(FishPot, PoachedFish)}, slot(OilPot), {FishPot}},
                      {.makes = portion(Stand), .from = {fishInOil}, .whenEmpty = true},
                      {food(kPlate, SizzlingFish), {portion(Stand)}, slot(Stand)},
                  }};
    pearl.topping(NoodleBowls, pile(Chilli),
                  {{PeaNoodles, PeaNoodlesWithChilli}, {BeefNoodles, BeefNoodlesWithChilli}});
    pearl.keepReady = {portion(NoodlePile)};
    return pearl;
}

const RecipesEntry kEntry(29, recipes);

}  // namespace
