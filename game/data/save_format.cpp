/*
 * Prepares a save in two steps that share the stored format version. UpVersionsInitData comes
 * first and turns a missing version into 1, or into the current one for a salvaged save;
 * InitVerSionsData then runs the migrations which that version still needs. A new save therefore
 * passes through the whole migration table as well.
 */
#include "data/save_format.h"

#include "data/account.h"
#include "data/player_records.h"
#include "data/progress.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "engine/store/store.h"

using namespace GameControl;

namespace {

constexpr int kNeverStarted = 0;
constexpr int kFirstVersion = 1;

void openPetsWithTheChallenge() {
    if (GetBoolDataInfoValue(SaveKey::kHomeFuncOpen, false, HomeFunc::Challenge)) openHomeFunc(HomeFunc::Pets);
}

void dropRepairAfterTheLastStep() {
    if (GetIntDataInfoValue(SaveKey::kRestaurant) == 0 && GetIntDataInfoValue(SaveKey::kLevel) >= 1 &&
        GetIntDataInfoValue(SaveKey::kRepairStep) >= kRepairSteps) {
        SetBoolDataInfoValue(SaveKey::kRepairPending, false);
    }
}

void openRooftop() {
    if (GetIntDataInfoValue(SaveKey::kRestaurant) >= 1) openHomeFunc(HomeFunc::Rooftop);
}

// From the eleventh on, a restaurant has forty levels.
void reopenLongerRestaurants() {
    // An absent flag reads as open and is left alone. Restaurants count from 0, so 10 is the
    // eleventh; a player already on the last level index stays closed.
    if (!GetBoolDataInfoValue(SaveKey::kLevelOpen, true) && GetIntDataInfoValue(SaveKey::kRestaurant) >= 10 &&
        GetIntDataInfoValue(SaveKey::kLevel) < kMaxLevels - 1) {
        SetBoolDataInfoValue(SaveKey::kLevelOpen, true);
    }
}

void numberPrayerPetsWithTheOthers() {
    constexpr int kFirstPrayerPet = 11;
    // Old pets 0 and 1 become pets 11 and 12. The choice of home pet goes back to 0 below, whether
    // or not either was owned.
    for (const int pet : {0, 1}) {
        if (GetBoolDataInfoValue(SaveKey::kOldPrayerPetOwned, false, pet)) {
            SetBoolDataInfoValue(SaveKey::kPetOwned, true, kFirstPrayerPet + pet);
        }
    }
    SetIntDataInfoValue(SaveKey::kHomePet, 0);
    SetIntDataInfoValue(SaveKey::kHomePetSkin, 0);
}

void giveInteriorsLevels() {
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant) {
        if (GetBoolDataInfoValue(SaveKey::kOldInteriorOwned, false, restaurant)) {
            SetIntDataInfoValue(SaveKey::kInteriorLevel, 1, restaurant);
        }
    }
}

void giveGuestOutfitsStates() {
    for (int guest = 0; guest < kGuestKinds; ++guest) {
        int worn = GetIntDataInfoValue(SaveKey::kOldGuestOutfitWorn, 0, guest);
        if (worn < 0 || worn >= kGuestOutfits) worn = 0;  // not the nearest, which would be a gift
        for (int outfit = 0; outfit < kGuestOutfits; ++outfit) {
            const bool owned = outfit == 0 || GetBoolDataInfoValue(SaveKey::kOldGuestOutfitOwned, false, guest, outfit);
            // Worn is tested before ownership. With outfit 2 worn and only 1 marked as owned, 0
            // and 1 become Owned, 2 becomes Worn and the rest Locked.
            const auto state = outfit == worn ? OutfitState::Worn : owned ? OutfitState::Owned : OutfitState::Locked;
            DataSceneInfo.GuestClothState[guest][outfit] = state;
            SetIntDataInfoValue(SaveKey::kGuestOutfitState, toInt(state), guest, outfit);
        }
    }
}

struct Migration {
    int upToVersion;  // saves of this version and older need it
    void (*run)();
};

// Rows run from top to bottom, oldest format first. A save of version 5 skips the first four rows
// and runs those marked 5, 13, 14 and 15.
constexpr Migration kMigrations[] = {
    {1, BoolNameViolator},     {2, openPetsWithTheChallenge}, {3, dropRepairAfterTheLastStep},
    {4, openRooftop},          {5, reopenLongerRestaurants},  {13, numberPrayerPetsWithTheOthers},
    {14, giveInteriorsLevels}, {15, giveGuestOutfitsStates},
};

}  // namespace

void SaveFormat::UpVersionsInitData() {
    // What could be read of a damaged save is the player's: neither first values nor old steps may run over it.
    if (engine::store().salvaged() && GetIntDataInfoValue(SaveKey::kFormatVersion, kNeverStarted) == kNeverStarted) {
        SetIntDataInfoValue(SaveKey::kFormatVersion, kCurrentVersion);
    }
    if (GetIntDataInfoValue(SaveKey::kFormatVersion, kNeverStarted) == kNeverStarted) {
        SaveTogether together;
        SetIntDataInfoValue(SaveKey::kLanguage, 0);
        SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
        // Version 1 rather than the current one, so that InitVerSionsData still has its steps to
        // run.
        SetIntDataInfoValue(SaveKey::kFormatVersion, kFirstVersion);
    }
    DataSceneInfo.Language = GetIntWithin(SaveKey::kLanguage, {0, 1});
    DataServerData.ShowWhatsNew = GetIntDataInfoValue(SaveKey::kWhatsNewSeen) < kNewestNotice;
    DataServerData.NewerVersion = false;
    DataServerData.CurrentVersion = true;
}

void SaveFormat::InitVerSionsData() {
    const int version = GetIntDataInfoValue(SaveKey::kFormatVersion, kNeverStarted);
    if (version < kFirstVersion || version >= kCurrentVersion) return;
    // Groups the steps with the new version number, so that a crash cannot leave some of them
    // stored without the rest.
    SaveTogether together;
    for (const Migration& migration : kMigrations) {
        if (version <= migration.upToVersion) migration.run();
    }
    // A save of version 16 matches no row and only has its number raised to 17.
    SetIntDataInfoValue(SaveKey::kFormatVersion, kCurrentVersion);
}
