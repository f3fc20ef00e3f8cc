// The snowed-in inn. A tap on the flour starts a bread, which rises by itself; filled or not, a tap on it sends it to
// the griddle, and a tap on the griddle brings it back grilled for its chili. Plums and honey in either order brew the
// pot, a tap on it pours a cup, and the ice maker, once it has made ice, ices one cup a tap. The dough board makes a
// piece for the tray or, filled, for the fryer.
#include "restaurants/restaurant_27.h"
#include "tests/driver/recipes.h"

using namespace restaurant27;

namespace {

Recipes recipes() {
    const Thing plumsIn = own(Pot, PlumsIn, [](const Slot& pot) { return pot.item->MainFoodId == PlumsIn; });
    const Thing honeyIn = own(Pot, HoneyIn, [](const Slot& pot) { return pot.item->MainFoodId == HoneyIn; });
    Recipes inn{.steps = {
                    {food(Breads, PlainBread), {}, pile(Flour), {Griddle}},
                    {plumsIn, {}, pile(Plums)},
                    {portion(Pot), {plumsIn}, pile(Honey), {Pot}},
                    {portion(Pot), {honeyIn}, pile(Plums), {Pot}},
                    {honeyIn, {}, pile(Honey)},
                    {food(Cups, Drink), {portion(Pot)}, slot(Pot)},
                    {portion(IceMaker), {}, slot(IceMaker), {IceMaker}},
                    {food(kDoughBoard, DoughPiece), {}, pile(Dough)},
                    {food(kDoughBoard, FilledPiece), {food(kDoughBoard, DoughPiece)}, pile(BeanPaste)},
                    {food(kDoughBoard, PlainPiece), {food(kDoughBoard, DoughPiece)}, pile(Sugar)},
                    {food(Fryer, FriedPiece), {food(kDoughBoard, FilledPiece)}, kDoughBoard},
                    {food(Trays, FriedPiece), {food(Fryer, FriedPiece)}},
                    {food(Trays, PlainPiece), {food(kDoughBoard, PlainPiece)}, kDoughBoard},
                }};
    for (int filling = 0; filling < kFillings; ++filling) {
        inn.steps.push_back({food(Griddle, PlainBread + filling), {food(Breads, PlainBread + filling)}});
        inn.steps.push_back({food(Breads, GrilledBread + filling), {food(Griddle, PlainBread + filling)}});
        inn.topping(Breads, pile(Chili), {{GrilledBread + filling, ChiliBread + filling}});
    }
    inn.topping(Breads, pile(Mutton), {{PlainBread, PlainBread + 1}});
    inn.topping(Breads, pile(Leeks), {{PlainBread, PlainBread + 2}});
    inn.topping(Cups, slot(IceMaker), {{Drink, IcedDrink}, {ToppedDrink, IcedToppedDrink}}, portion(IceMaker));
    inn.topping(Cups, pile(Osmanthus), {{Drink, ToppedDrink}, {IcedDrink, IcedToppedDrink}});
    inn.keepReady = {portion(Pot), portion(IceMaker)};
    return inn;
}

const RecipesEntry kEntry(27, recipes);

}  // namespace
