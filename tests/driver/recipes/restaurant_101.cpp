// The night market's porridge stall. The bun needs no step: the dough's pile hands it out.
#include "restaurants/restaurant_101.h"
#include "tests/driver/recipes.h"

using namespace restaurant101;

namespace {

// Follows each dish from its pile through pan or griddle to its plate. Chilli must go onto the
// dough before Egg, because Egg turns the mix into a dish that has no step for it. Fried taro goes
// to PieceStock by way of Cutter, and a plate takes its pieces one at a time. Porridge is cooked
// as a batch, so a portion is on its way while PorridgePot works.
Recipes recipes() {
    Recipes stall{
        .steps = {
            {mix(Griddle, {Dough}), {}, pile(Dough)},
            {mix(Griddle, {Dough, Chilli}), {mix(Griddle, {Dough})}, pile(Chilli)},
            {food(Griddle, PlainDough), {mix(Griddle, {Dough})}, pile(Egg)},
            {food(Griddle, ChilliDough), {mix(Griddle, {Dough, Chilli})}, pile(Egg)},
            {food(CakePlates, Cake), {food(Griddle, PlainDough)}},
            {food(CakePlates, ChilliCake), {food(Griddle, ChilliDough)}},
            {mix(PorkPan, {Pork}), {}, pile(Pork)},
            {food(PorkPan, PorkInSauce), {mix(PorkPan, {Pork})}, pile(Sauce)},
            {food(PorkPlates, PorkPlate), {food(PorkPan, PorkInSauce)}},
            {mix(SidePan, {Taro}), {}, pile(Taro)},
            {food(SidePan, FryingTaro), {mix(SidePan, {Taro})}, pile(Batter)},
            {.makes = portion(PieceStock), .from = {food(SidePan, FryingTaro)}, .waits = {Cutter}},
            {food(SidePlate, OnePiece), {portion(PieceStock)}, slot(PieceStock)},
            {food(SidePlate, TwoPieces), {food(SidePlate, OnePiece), portion(PieceStock)}, slot(PieceStock)},
            {.makes = portion(PorridgePot), .tap = pile(Rice), .waits = {PorridgePot}, .whenEmpty = true},
            {food(BowlRow, EmptyBowl), {}, pile(Bowls)},
            {food(BowlRow, Porridge), {food(BowlRow, EmptyBowl), portion(PorridgePot)}, slot(PorridgePot)},
            {food(BowlRow, ToppedPorridge), {food(BowlRow, ToppedBowl), portion(PorridgePot)}, slot(PorridgePot)},
        }};
    stall.topping(CakePlates, pile(Scallions), {{Cake, ScallionCake}, {ChilliCake, FullCake}});
    // Peanuts can go in before the porridge or after it. An empty bowl becomes ToppedBowl and then
    // ToppedPorridge by the last step above, or Porridge first and ToppedPorridge here.
    stall.topping(BowlRow, pile(Peanuts), {{EmptyBowl, ToppedBowl}, {Porridge, ToppedPorridge}});
    stall.keepReady = {food(CakePlates, Cake), portion(PorridgePot), portion(PieceStock)};
    return stall;
}

const RecipesEntry kEntry(101, recipes);

}  // namespace
