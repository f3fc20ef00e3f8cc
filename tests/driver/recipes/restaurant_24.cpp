// The oasis inn. A fruit pile waits while it fills again; a tap on a cut fruit fills its plate, and a tap on a plate
// lays that fruit on a platter. The steamer takes its two ingredients in either order, and the cake is sliced by taps.
#include "restaurants/restaurant_24.h"
#include "tests/driver/recipes.h"

using namespace restaurant24;

namespace {

Thing cutFruit(int fruit) {
    return own(fruitPlate(fruit), fruit, [](const Slot& plate) { return plate.SlotPortionSum > 0; });
}

Recipes recipes() {
    Recipes inn{.steps = {
                    {mix(Steamer, {DriedFruit}), {}, pile(DriedFruit)},
                    {mix(Steamer, {Honey}), {}, pile(Honey)},
                    {food(Steamer, DriedFruit), {mix(Steamer, {DriedFruit})}, pile(Honey)},
                    {food(Steamer, DriedFruit), {mix(Steamer, {Honey})}, pile(DriedFruit)},
                    {portion(Cake), {food(Steamer, DriedFruit)}},
                    {mix(kCakePlates, {kSlice}), {portion(Cake)}, slot(Cake)},
                    {food(kCakePlates, TwoSlices), {mix(kCakePlates, {kSlice}), portion(Cake)}, slot(Cake)},
                    {food(kCakePlates, ThreeSlices), {food(kCakePlates, TwoSlices), portion(Cake)}, slot(Cake)},
                }};
    for (int first = 0; first < kFruits; ++first) {
        inn.steps.push_back({food(first, first), {}, pile(first), {pile(first)}});
        inn.steps.push_back({cutFruit(first), {food(first, first)}});
        inn.steps.push_back({mix(Platters, {first}), {cutFruit(first)}});
        for (int second = 0; second < kFruits; ++second)
            if (second != first)
                inn.steps.push_back({food(Platters, platterOf(first, second)),
                                     {mix(Platters, {first}), cutFruit(second)},
                                     fruitPlate(second)});
    }
    for (const int base : {Yoghurt, MelonJuice, MilkTea})
        inn.steps.push_back({food(Cups, YoghurtDrink + 4 * (base - Yoghurt)), {}, pile(base)});
    inn.topping(Cups, pile(Raisins), {{YoghurtDrink, YoghurtWithRaisins}});
    inn.topping(Cups, pile(Ice), {{JuiceDrink, IcedJuice}});
    inn.keepReady = {portion(Cake)};
    return inn;
}

const RecipesEntry kEntry(24, recipes);

}  // namespace
