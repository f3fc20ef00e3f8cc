// The ferry inn.
#include "restaurants/restaurant_02.h"
#include "tests/driver/recipes.h"

using namespace restaurant02;

namespace {

// Lists the cooking steps first, then the toppings that change a dish where it stands. Rice is
// both a thing kept ready and an ingredient of a topping.
Recipes recipes() {
    // Ready rice is told by the slot being full, not by its food id. The step, the topping and
    // keepReady share this one Thing, so they agree on when there is rice.
    const Thing rice = own(RiceCooker, Rice, [](const Slot& slot) { return slot.SlotFull; });
    Recipes inn{.steps = {
                    {food(FishPots, Fish), {}, pile(Fish)},
                    {food(FishPlates, PlainFish), {food(FishPots, Fish)}},
                    {food(Casseroles, Pork), {}, pile(Pork)},
                    {food(PorkBowls, PlainPork), {food(Casseroles, Pork)}},
                    {rice, {}, slot(RiceCooker)},
                    {food(NoodlePot, PlainNoodles), {}, slot(NoodlePot)},
                }};
    inn.topping(NoodlePot, pile(Egg), {{0, 1}, {2, 3}});
    inn.topping(NoodlePot, pile(Mushroom), {{0, 2}, {1, 3}});
    inn.topping(FishPlates, pile(SweetSauce), {{4, 5}, {6, 7}});
    inn.topping(FishPlates, pile(Scallion), {{4, 6}, {5, 7}});
    // The cooker's slot is tapped to make rice, but kRiceTray to use it up. 8 becomes 9 and then
    // 11, or 10 and then 11.
    inn.topping(PorkBowls, kRiceTray, {{8, 9}, {10, 11}}, rice);
    inn.topping(PorkBowls, pile(Broccoli), {{8, 10}, {9, 11}});
    inn.keepReady = {food(FishPlates, PlainFish), food(NoodlePot, PlainNoodles), food(PorkBowls, PlainPork), rice};
    return inn;
}

const RecipesEntry kEntry(2, recipes);

}  // namespace
