// The steppe camp. A filling is taken only while a guest wants what it makes; the soup pot fills every empty bowl at
// once, and the strainer a stock from each batch of the churn.
#include "restaurants/restaurant_25.h"
#include "tests/driver/recipes.h"

using namespace restaurant25;

namespace {

// Every step names what it makes, what must already stand ready, and the spot to tap. Steps are
// written by position until one has to skip a field, and then the fields are named so that those
// left out keep their defaults.
Recipes recipes() {
    // Two doughs share BunOven and are told apart only by food: BunDough ends on a tray,
    // BreadDough in BreadStock for the soup. Lamb has two states in its oven, staged first and
    // then food, and only the second can go on a plate.
    Recipes camp{.steps = {
                     {food(BunOven, BunDough), {}, pile(BunDough)},
                     {food(Trays, PlainBun), {food(BunOven, BunDough)}},
                     {food(BunOven, BreadDough), {}, pile(BreadDough)},
                     {portion(BreadStock), {food(BunOven, BreadDough)}},
                     {.makes = food(SoupPot, Soup), .from = {}, .tap = slot(SoupPot), .waits = {SoupPot}},
                     {food(SoupPot, SoupWithBread), {food(SoupPot, Soup), portion(BreadStock)}, slot(BreadStock)},
                     {staged(LambOven, Lamb), {}, pile(Lamb)},
                     {food(LambOven, Lamb), {staged(LambOven, Lamb)}},
                     {food(Plates, RoastLamb), {food(LambOven, Lamb)}},
                     {.makes = portion(NoodlePot), .from = {}, .tap = slot(NoodlePot), .whenEmpty = true},
                     {food(Plates, LambNoodles), {food(Plates, RoastLamb), portion(NoodlePot)}, slot(NoodlePot)},
                     {food(YoghurtMaker, Milk), {}, slot(YoghurtMaker)},
                     {.makes = portion(Strainer), .from = {food(YoghurtMaker, Milk)}, .waits = {Strainer}},
                     {mix(CupPlaces, {}), {}, pile(Cups)},
                     {food(CupPlaces, Yoghurt), {mix(CupPlaces, {}), portion(Strainer)}, slot(Strainer)},
                 }};
    // Mutton and chives mirror each other, so FullBun is reached in either order: PlainBun,
    // MuttonBun, FullBun or PlainBun, ChiveBun, FullBun.
    camp.topping(Trays, pile(Mutton), {{PlainBun, MuttonBun}, {ChiveBun, FullBun}});
    camp.topping(Trays, pile(Chives), {{PlainBun, ChiveBun}, {MuttonBun, FullBun}});
    camp.topping(CupPlaces, pile(Berries), {{Yoghurt, YoghurtWithBerries}});
    // Each of these is made by a step above and used up by another step or topping.
    camp.keepReady = {food(Trays, PlainBun), portion(BreadStock), portion(Strainer), mix(CupPlaces, {})};
    return camp;
}

const RecipesEntry kEntry(25, recipes);

}  // namespace
