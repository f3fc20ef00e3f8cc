// The market tea house.
#include "restaurants/restaurant_06.h"
#include "tests/driver/recipes.h"

using namespace restaurant06;

namespace {

// Moves mince and terrine from where they cook to where they are topped, while Pot and Kettle keep
// their food in place. Two boards supply toppings by the portion, the rest come from piles.
Recipes recipes() {
    Recipes house{.steps = {
                      {food(Stoves, Mince), {}, pile(Mince)},
                      {food(Bowls, Meatball), {food(Stoves, Mince)}},
                      {food(Blocks, Terrine), {}, pile(Terrine)},
                      {food(Plates, SlicedTerrine), {food(Blocks, Terrine)}},
                      {food(Pot, TofuThreads), {}, slot(Pot)},
                      {food(Kettle, CupOfTea), {}, slot(Kettle)},
                      {portion(CarrotBoard), {}, slot(CarrotBoard)},
                      {portion(CucumberBoard), {}, slot(CucumberBoard)},
                  }};
    house.topping(Bowls, pile(Cabbage), {{0, 1}, {2, 3}});
    // The board's slot is tapped both to make portions and to put one on a bowl. This topping
    // names the portion it uses up, which sets it apart from the step that makes it.
    house.topping(Bowls, slot(CarrotBoard), {{0, 2}, {1, 3}}, portion(CarrotBoard));
    house.topping(Pot, pile(Shrimp), {{4, 5}});
    house.topping(Plates, pile(Ginger), {{6, 7}, {8, 9}});
    house.topping(Plates, slot(CucumberBoard), {{6, 8}, {7, 9}}, portion(CucumberBoard));
    house.keepReady = {food(Bowls, Meatball),  food(Pot, TofuThreads), food(Plates, SlicedTerrine),
                       food(Kettle, CupOfTea), portion(CarrotBoard),   portion(CucumberBoard)};
    return house;
}

const RecipesEntry kEntry(6, recipes);

}  // namespace
