// The canal-side kitchen.
#include "restaurants/restaurant_03.h"
#include "tests/driver/recipes.h"

using namespace restaurant03;

namespace {

// Works in two layers: steps that cook or set something out, and toppings that change what stands
// there. A noodle dish needs both boiled noodles and an empty bowl set out; the tap then falls on
// the pot, and Oil turns the mix into a dish with an id.
Recipes recipes() {
    Recipes canal{.steps = {
                      {food(Pots, Noodles), {}, pile(Noodles)},
                      {mix(BowlPlaces, {}), {}, pile(Bowl)},
                      {mix(BowlPlaces, {Noodles}), {food(Pots, Noodles), mix(BowlPlaces, {})}},
                      {food(BowlPlaces, OilNoodles), {mix(BowlPlaces, {Noodles})}, pile(Oil)},
                      {food(Kettle, CupOfTea), {}, slot(Kettle)},
                      {food(JellyPot, PlainJelly), {}, slot(JellyPot)},
                      {portion(MelonBoard), {}, slot(MelonBoard)},
                      {portion(MangoBoard), {}, slot(MangoBoard)},
                      {food(Steamer, PlainShrimp), {}, slot(Steamer)},
                  }};
    canal.topping(BowlPlaces, pile(Greens), {{0, 1}, {2, 3}});
    canal.topping(BowlPlaces, pile(Pork), {{0, 2}, {1, 3}});
    // Each fruit topping uses up a portion cut beforehand on its board, though the tap goes to
    // another spot. Both orders end alike: 5, 6, 8 or 5, 7, 8.
    canal.topping(JellyPot, kMelonBowl, {{5, 6}, {7, 8}}, portion(MelonBoard));
    canal.topping(JellyPot, kMangoBowl, {{5, 7}, {6, 8}}, portion(MangoBoard));
    canal.topping(Steamer, pile(Sauce), {{9, 10}});
    canal.keepReady = {food(BowlPlaces, OilNoodles), food(Kettle, CupOfTea), food(JellyPot, PlainJelly),
                       food(Steamer, PlainShrimp),   portion(MelonBoard),    portion(MangoBoard)};
    return canal;
}

const RecipesEntry kEntry(3, recipes);

}  // namespace
