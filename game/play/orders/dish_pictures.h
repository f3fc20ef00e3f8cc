// The picture of any dish: a base with the toppings that the dish has. Order bubbles show it small, and kitchens fly
// it to the guest. Each is a new node without a parent, or null for a number that is no dish.
#pragma once

#include "ui/stagecraft.h"

Sprite* dishPicture(int restaurant, int dish);  // at scale 1
Sprite* dishIcon(int restaurant, int dish);     // scaled and placed for a bubble
// Restaurant 9's bamboo rice and restaurant 10's hot pot are served as they were cooked, not as the bubble shows them.
Sprite* dishAsCooked(int restaurant, int dish);

namespace GameFoodMenuMoveCom {

Sprite* HouseMenuFoodSprite(int dish);  // the icon in the current restaurant

}  // namespace GameFoodMenuMoveCom
