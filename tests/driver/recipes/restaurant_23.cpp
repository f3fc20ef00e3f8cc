// The summit inn. The salting tub and the tea wok each fill their stock in a batch, started once the stock is used up;
// a cup brews by itself once tea is poured into it, and one cut on the board fills every empty bowl.
#include "restaurants/restaurant_23.h"
#include "tests/driver/recipes.h"

using namespace restaurant23;

namespace {

Recipes recipes() {
    Recipes inn{.steps = {
                    {.makes = portion(FishStock), .tap = slot(FishTub), .waits = {FishTub}, .whenEmpty = true},
                    {food(Ovens, Fish), {portion(FishStock)}, slot(FishStock)},
                    {food(Ovens, Ham), {}, pile(Ham)},
                    {food(Plates, BakedFish), {food(Ovens, Fish)}},
                    {food(Plates, BakedHam), {food(Ovens, Ham)}},
                    {.makes = portion(TeaStock), .tap = pile(TeaLeaves), .waits = {TeaWok}, .whenEmpty = true},
                    {food(Cups, Tea), {portion(TeaStock)}, slot(TeaStock)},
                    {food(Steamer, CuredPork), {}, pile(CuredPork)},
                    {food(Bowls, BoardPork), {food(Steamer, CuredPork)}, {}, {Board}},
                }};
    inn.topping(Plates, pile(Potato), {{BakedHam, HamWithPotato}, {HamWithCoriander, HamWithBoth}});
    inn.topping(Plates, pile(Coriander), {{BakedHam, HamWithCoriander}, {HamWithPotato, HamWithBoth}});
    inn.topping(Bowls, pile(Shoots), {{BoardPork, PorkWithShoots}, {PorkWithGarlic, PorkWithBoth}});
    inn.topping(Bowls, pile(Garlic), {{BoardPork, PorkWithGarlic}, {PorkWithShoots, PorkWithBoth}});
    inn.keepReady = {portion(FishStock), portion(TeaStock)};
    return inn;
}

const RecipesEntry kEntry(23, recipes);

}  // namespace
