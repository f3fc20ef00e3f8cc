// Which dishes of the catalogues the player has come to know.
#pragma once

#include <bitset>

inline constexpr int kDishesPerRestaurant = 3;
using KnownDishes = std::bitset<120>;  // by the dish's number in its catalogue

// These two make the restaurant that the player has reached the current one, and read its foods. The play mode, or the
// night market's, must be `Catalogue`.
KnownDishes knownCampaignDishes();
KnownDishes knownNightDishes();
