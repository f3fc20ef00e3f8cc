// The autumn fair. A bowl of noodles with beef or chilli oil is pulled by a tap on it; a ladle of broth stews the
// cabbage laid in a pot, and a tap refills the broth once it is used up; one batch of the fryer fills every empty
// plate.
#include "restaurants/restaurant_15.h"
#include "tests/driver/recipes.h"

using namespace restaurant15;

namespace {

Recipes recipes() {
    Recipes fair{.steps = {
                     {food(NoodlePots, Dough), {}, slot(NoodlePots)},
                     {mix(Bowls, {Dough}), {food(NoodlePots, Dough)}},
                     {mix(Bowls, {Dough, Scallions}), {mix(Bowls, {Dough})}, pile(Scallions)},
                     {mix(CabbagePots, {}), {}, pile(Cabbage)},
                     {portion(BrothPot), {}, slot(BrothPot)},
                     {food(CabbagePots, Broth), {mix(CabbagePots, {}), portion(BrothPot)}, slot(BrothPot)},
                     {food(CabbageBowls, StewedCabbage), {food(CabbagePots, Broth)}},
                     {food(Fryer, Pastry), {}, slot(Fryer)},
                     {food(PastryPlates, PlainPastry), {food(Fryer, Pastry)}},
                 }};
    for (const int main : {Beef, ChilliOil}) {
        const int plain = main == Beef ? BeefNoodles : ChilliNoodles;
        fair.steps.push_back({mix(Bowls, {Dough, main}), {mix(Bowls, {Dough})}, pile(main)});
        fair.steps.push_back({mix(Bowls, {Dough, main, Scallions}), {mix(Bowls, {Dough, main})}, pile(Scallions)});
        fair.steps.push_back({mix(Bowls, {Dough, main, Scallions}), {mix(Bowls, {Dough, Scallions})}, pile(main)});
        fair.steps.push_back({food(Bowls, plain), {mix(Bowls, {Dough, main})}});
        fair.steps.push_back({food(Bowls, plain + 1), {mix(Bowls, {Dough, main, Scallions})}});
    }
    for (const int pile : {Osmanthus, Sesame, RedBean}) fair.topping(PastryPlates, ::pile(pile), {{PlainPastry, pile}});
    fair.keepReady = {portion(BrothPot), food(PastryPlates, PlainPastry), mix(Bowls, {Dough})};
    return fair;
}

const RecipesEntry kEntry(15, recipes);

}  // namespace
