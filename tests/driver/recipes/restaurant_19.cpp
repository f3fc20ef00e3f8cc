// The trading town. A tap on an empty pan, bucket or pot refills it; an egg and a scoop of rice, in either order, mix
// in a bowl by themselves, and a tap moves the mixed rice on to a serving bowl for its toppings.
#include "restaurants/restaurant_19.h"
#include "tests/driver/recipes.h"

using namespace restaurant19;

namespace {

Recipes recipes() {
    const Thing mixed = own(MixingBowls, 0, [](const Slot& bowl) { return bowl.has(Egg) && bowl.has(Rice); });
    Recipes town{.steps = {
                     {portion(EggPan), {}, slot(EggPan)},
                     {portion(RiceBucket), {}, slot(RiceBucket)},
                     {portion(PorridgePot), {}, slot(PorridgePot)},
                     {mix(MixingBowls, {Egg}), {portion(EggPan)}, slot(EggPan)},
                     {mix(MixingBowls, {Rice}), {portion(RiceBucket)}, slot(RiceBucket)},
                     {mixed, {mix(MixingBowls, {Egg}), portion(RiceBucket)}, slot(RiceBucket)},
                     {mixed, {mix(MixingBowls, {Rice}), portion(EggPan)}, slot(EggPan)},
                     {food(RiceBowls, PlainRice), {mixed}},
                     {.makes = portion(PorkPortions), .tap = slot(Board), .waits = {Board}, .whenEmpty = true},
                     {food(Woks, Pork), {portion(PorkPortions)}, slot(PorkPortions)},
                     {food(PorkPlates, SweetAndSourPork), {food(Woks, Pork)}},
                     {mix(Bowls, {LargeBowls}), {}, pile(LargeBowls)},
                     {mix(Bowls, {SmallBowls}), {}, pile(SmallBowls)},
                     {food(Bowls, LargePorridge), {mix(Bowls, {LargeBowls}), portion(PorridgePot)}, slot(PorridgePot)},
                     {food(Bowls, SmallPorridge), {mix(Bowls, {SmallBowls}), portion(PorridgePot)}, slot(PorridgePot)},
                 }};
    town.topping(RiceBowls, pile(Scallions), {{0, 1}, {2, 4}, {3, 5}, {6, 7}});
    town.topping(RiceBowls, pile(Pickles), {{0, 2}, {1, 4}, {3, 6}, {5, 7}});
    town.topping(RiceBowls, pile(Sausage), {{0, 3}, {1, 5}, {2, 6}, {4, 7}});
    town.topping(Bowls, pile(Dates), {{SmallPorridge, WithDates}, {WithBeans, WithBoth}});
    town.topping(Bowls, pile(Beans), {{SmallPorridge, WithBeans}, {WithDates, WithBoth}});
    town.keepReady = {portion(EggPan), portion(RiceBucket), portion(PorridgePot), portion(PorkPortions)};
    return town;
}

const RecipesEntry kEntry(19, recipes);

}  // namespace
