/*
 * Answers questions about guest outfits straight from DataSceneInfo.GuestClothState and keeps no
 * copy of it, so a count walks the table afresh and a change made through setOutfitState shows in
 * the next call.
 */
#include "custom/outfit_rules.h"

#include <algorithm>

#include "data/outfits.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "data/sizes.h"

namespace OutfitRules {

// A stored surplus outside the period is clamped first. With 900 stored and 700 seconds gone the
// sum is 1600, so elapsed is 400 and newGoods is true. The sum is taken as long long because a
// huge gap could overflow int.
ShopClock shopClockOnEntry(int storedSurplus, int secondsSince) {
    const int surplus = std::clamp(storedSurplus, 0, kShopPeriod - 1);
    const int gone = std::max(secondsSince, 0);
    return {.elapsed = static_cast<int>((static_cast<long long>(surplus) + gone) % kShopPeriod),
            .newGoods = static_cast<long long>(surplus) + gone >= kShopPeriod};
}

OutfitState outfitState(int kind, int outfit) { return DataSceneInfo.GuestClothState[kind][outfit]; }

// Memory and save change together, so a later entry finds the same state.
void setOutfitState(int kind, int outfit, OutfitState state) {
    DataSceneInfo.GuestClothState[kind][outfit] = state;
    GameControl::SetIntDataInfoValue(SaveKey::kGuestOutfitState, toInt(state), kind, outfit);
}

int wornOutfits(int kind) {
    int worn = 0;
    for (int outfit = 0; outfit < DataGuestCloth::GuestClothSum[kind]; ++outfit)
        worn += outfitState(kind, outfit) == OutfitState::Worn;
    return worn;
}

int ownedOutfits() {
    int owned = 0;
    for (int kind = 0; kind < kGuestKinds; ++kind) {
        for (int outfit = 0; outfit < DataGuestCloth::GuestClothSum[kind]; ++outfit)
            owned += outfitState(kind, outfit) != OutfitState::Locked;
    }
    return owned;
}

// The first two numbers of the list are the amounts that the bonus texts show.
int outfitsForSection(int section) { return DataGuestCloth::GuestClothList[2 + section]; }

int secondLevelKind(int section) { return section == 0 ? 3 : 1; }

bool secondLevelMet(int section) {
    const int kind = secondLevelKind(section);
    return outfitState(kind, 6) != OutfitState::Locked && outfitState(kind, 7) != OutfitState::Locked;
}

}  // namespace OutfitRules
