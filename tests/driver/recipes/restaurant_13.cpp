// The breakfast street. The stove steams a new batch of buns only once the steamer is empty.
#include "restaurants/restaurant_13.h"
#include "tests/driver/recipes.h"

using namespace restaurant13;

namespace {

// Prepares noodles, umbrellas and buns side by side. An umbrella begins as a bare frame, is
// papered by a tap on Workbench, and only then takes paint. Buns are steamed by a tap on Stove but
// counted and taken at Steamer.
Recipes recipes() {
    Recipes street{.steps = {
                       {food(Pots, Noodles), {}, slot(Pots)},
                       {food(Bowls, PlainNoodles), {food(Pots, Noodles)}},
                       {mix(Stands, {}), {}, pile(Frame)},
                       {food(Stands, PaperedUmbrella), {mix(Stands, {})}, slot(Workbench)},
                       {.makes = portion(Steamer), .tap = slot(Stove), .whenEmpty = true},
                       {food(BunPlates, PlainBun), {portion(Steamer)}, slot(Steamer)},
                   }};
    // Plain noodles have no other way on than Bamboo. Greens and Chilli then go in either order:
    // 1, 2, 4 or 1, 3, 4.
    street.topping(Bowls, pile(Bamboo), {{PlainNoodles, BambooNoodles}});
    street.topping(Bowls, pile(Greens), {{1, 2}, {3, 4}});
    street.topping(Bowls, pile(Chilli), {{1, 3}, {2, 4}});
    // Both paints start from the papered umbrella, so a painted one has no step to the other
    // colour.
    street.topping(Stands, pile(GreenPaint), {{PaperedUmbrella, GreenUmbrella}});
    street.topping(Stands, pile(WhitePaint), {{PaperedUmbrella, WhiteUmbrella}});
    street.topping(BunPlates, pile(Sauce), {{8, 9}, {10, 11}});
    street.topping(BunPlates, pile(Tomato), {{8, 10}, {9, 11}});
    street.keepReady = {portion(Steamer), food(Stands, PaperedUmbrella), food(Bowls, PlainNoodles)};
    return street;
}

const RecipesEntry kEntry(13, recipes);

}  // namespace
