// The caravan inn. The board's front bread takes its toppings where it lies and goes onto the first dressed plate;
// the machine, the pot and the steamer make their batches only once they are empty.
#include "restaurants/restaurant_26.h"
#include "tests/driver/recipes.h"

using namespace restaurant26;

namespace {

// The stage serves both as the number that tells this Thing from the Steamer's other stages and as
// the MainFoodId to match. The lambda captures it by value because it outlives this call inside
// the returned Thing. It reads through slot.item, so the slot must have its item set.
Thing steamerAt(SteamerStage stage) {
    return own(Steamer, stage, [stage](const Slot& slot) { return slot.item->MainFoodId == stage; });
}

Recipes recipes() {
    // The steamer is loaded in a fixed order, dates, rice, then dates again, and only the last tap
    // yields portions. On the board greens go on after lamb, so no step makes bread with greens
    // alone. A filled plate needs both a dressed sheet and a dressed bread, and the tap falls on
    // the Board.
    Recipes inn{
        .steps = {
            {food(Oven, Dough), {}, pile(Dough)},
            {food(Board, PlainBread), {food(Oven, Dough)}},
            {food(Board, WithLamb), {food(Board, PlainBread)}, pile(Lamb)},
            {food(Board, WithLambAndGreens), {food(Board, WithLamb)}, pile(Greens)},
            {portion(SheetMachine), {}, slot(SheetMachine)},
            {food(Plates, PlainSheet), {portion(SheetMachine)}, slot(SheetMachine)},
            {food(Plates, SesameWithLamb), {food(Plates, SesameSheet), food(Board, WithLamb)}, slot(Board)},
            {food(Plates, SesameWithBoth), {food(Plates, SesameSheet), food(Board, WithLambAndGreens)}, slot(Board)},
            {food(Plates, ChilliWithLamb), {food(Plates, ChilliSheet), food(Board, WithLamb)}, slot(Board)},
            {food(Plates, ChilliWithBoth), {food(Plates, ChilliSheet), food(Board, WithLambAndGreens)}, slot(Board)},
            {portion(TeaPot), {}, slot(TeaPot)},
            {food(Bowls, TwistsAlone), {}, pile(Twists)},
            {food(Bowls, PlainTea), {portion(TeaPot)}, slot(TeaPot)},
            {food(Bowls, TeaOnTwists), {portion(TeaPot), food(Bowls, TwistsAlone)}, slot(TeaPot)},
            {steamerAt(DatesIn), {}, pile(Dates)},
            {steamerAt(RiceIn), {steamerAt(DatesIn)}, pile(Rice)},
            {.makes = portion(Steamer), .from = {steamerAt(RiceIn)}, .tap = pile(Dates), .whenEmpty = true},
            {food(CakeSlots, EmptyCakePlate), {}, pile(CakePlates)},
            {food(CakeSlots, EmptyCakeBowl), {}, pile(CakeBowls)},
            {food(CakeSlots, CakeOnPlate), {portion(Steamer), food(CakeSlots, EmptyCakePlate)}, slot(Steamer)},
            {food(CakeSlots, CakeInBowl), {portion(Steamer), food(CakeSlots, EmptyCakeBowl)}, slot(Steamer)},
        }};
    // No filling step accepts PlainSheet, so sesame has to come first.
    inn.topping(Plates, pile(Sesame), {{PlainSheet, SesameSheet}});
    // Chilli oil may go on before or after the bread: SesameSheet, ChilliSheet, ChilliWithLamb
    // ends at the same dish as SesameSheet, SesameWithLamb, ChilliWithLamb.
    inn.topping(Plates, pile(ChilliOil),
                {{SesameSheet, ChilliSheet}, {SesameWithLamb, ChilliWithLamb}, {SesameWithBoth, ChilliWithBoth}});
    // Fruit goes on PlainTea only; TeaOnTwists has no topping.
    inn.topping(Bowls, pile(Fruit), {{PlainTea, TeaWithFruit}});
    inn.keepReady = {portion(SheetMachine), food(Board, PlainBread)};
    return inn;
}

const RecipesEntry kEntry(26, recipes);

}  // namespace
