// The night market's noodle stall. Noodles take their meat from a pile that is refilled on a tap; the dough rests on
// its tray before it fries, and the stack of fried cakes feeds the plate. The steamer and the wok each fill every empty
// place of their serving station at once.
#include "restaurants/restaurant_100.h"
#include "tests/driver/recipes.h"

using namespace restaurant100;

namespace {

Recipes recipes() {
    Recipes stall{
        .steps = {
            {food(NoodlePot, Noodles), {}, pile(Noodles)},
            {food(Bowls, PlainNoodles), {food(NoodlePot, Noodles)}},
            {portion(MeatPile), {}, slot(MeatPile)},
            {food(Bowls, MeatNoodles), {food(Bowls, PlainNoodles), portion(MeatPile)}, slot(MeatPile)},
            {.makes = heldBatch(DoughTray, CakeDough), .from = {}, .tap = pile(CakeDough), .waits = {DoughTray}},
            {food(Fryer, CakeDough), {heldBatch(DoughTray, CakeDough)}},
            {portion(CakeStack), {food(Fryer, CakeDough)}},
            {food(CakePlate, FriedCake), {portion(CakeStack)}},
            {.makes = food(SteamBowls, SteamedBowl), .from = {}, .tap = pile(SteamedPork), .waits = {Steamer}},
            {.makes = food(WokPlates, WokPlate), .from = {}, .tap = pile(WokMeat), .waits = {Wok}},
        }};
    stall.topping(Bowls, pile(Chili), {{MeatNoodles, ChiliNoodles}, {EggNoodles, FullNoodles}});
    stall.topping(Bowls, pile(Egg), {{MeatNoodles, EggNoodles}, {ChiliNoodles, FullNoodles}});
    stall.topping(SteamBowls, pile(Pickles), {{SteamedBowl, PicklesBowl}, {ChiliOilBowl, FullBowl}});
    stall.topping(SteamBowls, pile(ChiliOil), {{SteamedBowl, ChiliOilBowl}, {PicklesBowl, FullBowl}});
    stall.topping(WokPlates, pile(Peanuts), {{WokPlate, PeanutsPlate}, {ScallionsPlate, FullPlate}});
    stall.topping(WokPlates, pile(Scallions), {{WokPlate, ScallionsPlate}, {PeanutsPlate, FullPlate}});
    stall.keepReady = {portion(CakeStack), heldBatch(DoughTray, CakeDough)};
    return stall;
}

const RecipesEntry kEntry(100, recipes);

}  // namespace
