// The rules of the guest outfits, apart from their screens: what is owned and worn, the shop's period of goods, and
// what each section of the collection bonus asks for.
#pragma once

#include "data/kinds.h"

namespace OutfitRules {

inline constexpr int kShopPeriod = 1200;  // seconds between two draws of the shop's goods
inline constexpr int kShopSlots = 9;
inline constexpr int kBonusSections = 8;

// Where the shop's period stands when the screen opens, from the seconds of it that had passed at the last update and
// the seconds since then. Time gone backwards counts as none.
struct ShopClock {
    int elapsed;    // 0 to 1199
    bool newGoods;  // a period ended in between
};
ShopClock shopClockOnEntry(int storedSurplus, int secondsSince);

OutfitState outfitState(int kind, int outfit);
void setOutfitState(int kind, int outfit, OutfitState state);  // stored at once
int wornOutfits(int kind);
int ownedOutfits();  // of all kinds, worn ones too

// Level 1 of a section asks for so many owned outfits; level 2 (sections 0 and 1) for both event outfits of one kind.
int outfitsForSection(int section);
inline constexpr int kSecondLevelSections = 2;
int secondLevelKind(int section);
bool secondLevelMet(int section);

}  // namespace OutfitRules
