// The flatbread inn. Wine brews by itself.
#include "restaurants/restaurant_00.h"
#include "tests/driver/recipes.h"

using namespace restaurant00;

namespace {

// Takes each dough from its pile through Oven into the stock other(dough), then from that stock
// onto kBoard, where the toppings go on.
Recipes recipes() {
    Recipes inn{.steps = {{food(BeefBlock, PlateOfBeef), {}, slot(BeefBlock)}}};
    for (const int dough : {Dough, YamDough}) {
        inn.steps.push_back({food(Oven, dough), {}, pile(dough)});
        inn.steps.push_back({portion(other(dough)), {food(Oven, dough)}});
        inn.steps.push_back({food(kBoard, dough), {portion(other(dough))}});
    }
    // The three lists meet whichever topping goes first: 0 becomes 2 and then 8, or 4 and then 8.
    // Nothing leads on from 8 to 13, so two toppings are the limit.
    inn.topping(kBoard, pile(Greens), {{0, 2}, {1, 3}, {4, 8}, {5, 9}, {6, 10}, {7, 11}});
    inn.topping(kBoard, pile(Chilli), {{0, 4}, {1, 5}, {2, 8}, {3, 9}, {6, 12}, {7, 13}});
    inn.topping(kBoard, pile(Egg), {{0, 6}, {1, 7}, {2, 10}, {3, 11}, {4, 12}, {5, 13}});
    inn.keepReady = {portion(other(Dough)), portion(other(YamDough)), food(BeefBlock, PlateOfBeef),
                     portion(other(Dough)), portion(other(YamDough))};
    return inn;
}

const RecipesEntry kEntry(0, recipes);

}  // namespace
