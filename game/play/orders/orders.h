// What a level's guests will order, and what they pay for it. All of it is settled in `GoodsData` before the level
// starts: the available foods register dishes by kind (menus.h), each kind becomes a shuffled pool, and the
// restaurant's mix (mixes.h) draws from the pools into the order ring.
#pragma once

#include <span>

inline constexpr int kNoDish = -1;

namespace GameFoodMenuMoveCom {

// Builds a ring of `OrderCount` dishes, for a restaurant of the campaign or the night market.
void MenuNeedClear(int restaurant);
// Prices the current restaurant's dishes: at the upgrades bought, or at the `best` that this level allows.
void InitLvMaxNeedMenuPrice(bool best);

}  // namespace GameFoodMenuMoveCom

std::span<const int> orderedDishes();  // the ring, up to its end mark
int orderedDishesWorth();              // at the prices last worked out
int takeOrderedDish();                 // the next one, round and round
