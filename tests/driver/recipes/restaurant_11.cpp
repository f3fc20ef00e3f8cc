// The lake village's waterside kitchen. The board cuts its fish by itself, and a tap takes it to the pot.
#include "restaurants/restaurant_11.h"
#include "tests/driver/recipes.h"

using namespace restaurant11;

namespace {

Recipes recipes() {
    const Thing cutFish = heldBatch(kBoard, kNone);
    Recipes kitchen{.steps = {
                        {food(Griddle, Stick), {}, pile(Stick)},
                        {food(Wrappers, OneStick), {food(Griddle, Stick)}},
                        {food(Wrappers, TwoSticks), {food(Griddle, Stick), food(Wrappers, OneStick)}},
                        {food(Wrappers, ThreeSticks), {food(Griddle, Stick), food(Wrappers, TwoSticks)}},
                        {food(ShrimpPot, BowlOfShrimp), {}, slot(ShrimpPot), {ShrimpPot}},
                        {food(FishPot, Fish), {cutFish}, kBoard},
                        {food(kSaucePot, BraisedFish), {food(FishPot, Fish)}, {}, {kSaucePot}},
                        {food(FishPlates, BraisedFish), {food(kSaucePot, BraisedFish)}},
                    }};
    for (const int plain : {OneStick, TwoSticks, ThreeSticks}) {
        kitchen.topping(Wrappers, pile(Scallion), {{plain, plain + 1}, {plain + 2, plain + 3}});
        kitchen.topping(Wrappers, pile(BeanSauce), {{plain, plain + 2}, {plain + 1, plain + 3}});
    }
    // A stick goes onto a topped wrap as well, so a tap on the griddle can spoil a finished one.
    for (const int topped : {OneStick + 1, OneStick + 2, OneStick + 3, TwoSticks + 1, TwoSticks + 2, TwoSticks + 3})
        kitchen.steps.push_back({food(Wrappers, topped + TwoSticks), {food(Griddle, Stick), food(Wrappers, topped)}});
    kitchen.keepReady = {food(ShrimpPot, BowlOfShrimp)};
    return kitchen;
}

const RecipesEntry kEntry(11, recipes);

}  // namespace
