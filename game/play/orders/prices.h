// A dish costs what its food items cost together, so upgrading an item raises the price of every dish that holds it.
#pragma once

#include <span>
#include <vector>

namespace MenuNeedArrry {

struct DishParts {
    int dish;
    std::vector<int> foods;  // one that stands twice counts twice
};

std::span<const DishParts> dishesOf(int restaurant);
// Adds to `DishPrice`, from `FoodPrice`.
void priceDishes(int restaurant);

}  // namespace MenuNeedArrry
