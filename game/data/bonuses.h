// What pets, goods and guest outfits add to a level of the current restaurant.
#pragma once

namespace GameControl {

// The bonus of one skill kind (1 to 9) from the pets owned for this band of restaurants. None in the campaign.
float GetPetSkinInfo(int kind);
// The effect of one of the five goods at its upgrade level, and of one of the night market's six.
float GetGoodsUpInfo(int goods);
float GetGoodsUpInfoGs(int goods);
// The candies that a night-market stall starts with: the candy goods' level, within what it can be bought to.
int nightCandies();
// From the first and the second bonus level of this section's outfit collection.
float GetGuestClothAddInfo();
float GetGuestClothAddInfoRecover();

}  // namespace GameControl
