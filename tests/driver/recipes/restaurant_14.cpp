// The harbour's breakfast stall. A tap on an empty pot refills it.
#include "restaurants/restaurant_14.h"
#include "tests/driver/recipes.h"

using namespace restaurant14;

namespace {

// Fills plates and bowls portion by portion. Buns need a second tap in the pan before they are
// done and go to BunTray; a plate then takes one, two or three of them, each from the plate
// before. Soup and tofu are ladled twice into Rack.
Recipes recipes() {
    Recipes stall{.steps = {
                      {staged(Pan, Buns), {}, pile(Buns)},
                      {food(Pan, Buns), {staged(Pan, Buns)}},
                      {portion(BunTray), {food(Pan, Buns)}},
                      {mix(kBunPlates, {Buns}), {portion(BunTray)}, slot(BunTray)},
                      {food(kBunPlates, TwoBuns), {mix(kBunPlates, {Buns}), portion(BunTray)}, slot(BunTray)},
                      {food(kBunPlates, ThreeBuns), {food(kBunPlates, TwoBuns), portion(BunTray)}, slot(BunTray)},
                      {food(Ovens, Pastry), {}, pile(Pastry)},
                      {food(PastryPlates, PlainPastry), {food(Ovens, Pastry)}},
                  }};
    for (const int first : {Soup, Tofu}) {
        stall.steps.push_back({portion(first), {}, slot(first)});
        stall.steps.push_back({mix(Rack, {first}), {portion(first)}, slot(first)});
        for (const int second : {Soup, Tofu}) {
            // Two equal ladles make that pot's own bowl, and Soup with Tofu makes MixedBowl in
            // either order.
            const int dish = first != second ? MixedBowl : first == Soup ? SoupBowl : TofuBowl;
            stall.steps.push_back({food(Rack, dish), {mix(Rack, {first}), portion(second)}, slot(second)});
        }
    }
    // Each plain id must be followed by three free ones: + 1 is Chilli, + 2 is Herbs and + 3 is
    // both. The toppings go on only after the bowl has moved from Rack to kServingBowl.
    for (const int plain : {SoupBowl, TofuBowl, MixedBowl}) {
        stall.steps.push_back({food(kServingBowl, plain), {food(Rack, plain)}});
        stall.topping(kServingBowl, pile(Chilli), {{plain, plain + 1}, {plain + 2, plain + 3}});
        stall.topping(kServingBowl, pile(Herbs), {{plain, plain + 2}, {plain + 1, plain + 3}});
    }
    stall.topping(PastryPlates, pile(Salad), {{PlainPastry, PastryWithSalad}});
    stall.keepReady = {portion(SoupPot), portion(TofuPot), portion(BunTray), food(PastryPlates, PlainPastry)};
    return stall;
}

const RecipesEntry kEntry(14, recipes);

}  // namespace
