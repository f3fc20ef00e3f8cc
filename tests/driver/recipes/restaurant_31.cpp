// The palace kitchen. A hot-pot place heats its broth before it takes an ingredient; the dough cooker fills the dough
// pile; rice goes from its cooker into the jar, and the yeast pours wine into every empty cup.
#include "restaurants/restaurant_31.h"
#include "tests/driver/recipes.h"

using namespace restaurant31;

namespace {

Recipes recipes() {
    const Thing broth = own(HotPots, kNone, [](const Slot& place) { return place.is(SlotState::Staged); });
    const Thing riceInJar = own(WineJar, RiceInJar, [](const Slot& jar) {
        return jar.item->MainFoodId == RiceInJar && jar.item->MainState == MachineState::Idle;
    });
    Recipes kitchen{.steps = {
                        {broth, {}, slot(HotPots)},
                        {food(DoughCooker, Dough), {}, slot(DoughCooker)},
                        {portion(pile(Dough)), {food(DoughCooker, Dough)}},
                        {food(Breads, PlainDough), {portion(pile(Dough))}, pile(Dough)},
                        {heldBatch(RiceCooker, Rice), {}, pile(Rice)},
                        {riceInJar, {heldBatch(RiceCooker, Rice)}, slot(RiceCooker)},
                        {.makes = food(Cups, CupOfWine), .from = {riceInJar}, .tap = pile(Yeast), .waits = {WineJar}},
                    }};
    for (const int ingredient : {Beef, Lamb, Mushrooms, Tofu})
        kitchen.steps.push_back({food(HotPots, BeefPot + ingredient), {broth}, pile(ingredient)});
    for (const int filling : {Scallion, Pork, RedBean}) {
        kitchen.steps.push_back({food(Breads, filling), {food(Breads, PlainDough)}, pile(filling)});
        kitchen.topping(Breads, pile(Sauce), {{filling, filling + kFillingToBread}});
    }
    kitchen.keepReady = {broth, portion(pile(Dough))};
    return kitchen;
}

const RecipesEntry kEntry(31, recipes);

}  // namespace
