// Which dishes guests may order: each available food item puts dishes on the menu, under a kind of dish.
#pragma once

namespace MenuFoodsClear {

// Adds to `RegList`, `RegCount` and `DishKindCount`, going by `FoodAvailable` and the play mode.
void registerDishes(int restaurant);
// The hard campaign, or free play at top difficulty.
bool GetMainKn();

}  // namespace MenuFoodsClear
