/*
 * Records what the player gains and puts to use, writing each change both to the fields in memory
 * and to the save, so that the two agree without a reload. Gains also raise the progress counter,
 * while equipping leaves it alone. Ids index the arrays directly and must be valid when passed in.
 */
#include "data/collections.h"

#include "data/free_play.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"

using namespace GameControl;

namespace {

void countProgress() { SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1); }

}  // namespace

namespace DataLevelRead {

// A pet that is already owned stays owned, but the counter rises again.
void SetPetClaerValue(int pet) {
    SaveTogether together;
    countProgress();
    DataServerData.PetOwned[pet] = true;
    SetBoolDataInfoValue(SaveKey::kPetOwned, true, pet);
}

void SetPetHomeGameEquip(bool home, int pet, int skin) {
    SaveTogether together;
    if (home) {
        DataServerData.HomePet = pet;
        DataServerData.HomePetSkin = skin;
        SetIntDataInfoValue(SaveKey::kHomePet, pet);
        SetIntDataInfoValue(SaveKey::kHomePetSkin, skin);
    } else if (isFreePlay(DataSceneInfo.PlayMode)) {
        const FreePlayState state = freePlayState(DataSceneInfo.PlayMode);
        // Although state is constant, its pet member refers to the mode's own field, so this
        // assignment changes the live value.
        state.pet = pet;
        SetIntDataInfoValue(state.petKey, pet);
    }
}

void SetMainHeroClearValue(int hero, int outfit) {
    SaveTogether together;
    countProgress();
    DataServerData.HeroOutfitOwned[hero][outfit] = true;
    SetBoolDataInfoValue(SaveKey::kHeroOutfitOwned, true, hero, outfit);
}

// Whether the outfit is owned is not checked here; that is up to the caller.
void SetMainHeroEquip(int hero, int outfit) {
    DataServerData.HeroOutfitWorn[hero] = outfit;
    SetIntDataInfoValue(SaveKey::kHeroOutfitWorn, outfit, hero);
}

void SetNeiShiClaerValue(int restaurant) {
    SaveTogether together;
    countProgress();
    // A reference, so the raised level lands in DataServerData before the same value is saved.
    int& level = DataServerData.InteriorLevel[restaurant];
    level = boundedSum(level, 1);
    SetIntDataInfoValue(SaveKey::kInteriorLevel, level, restaurant);
}

void SetNeiShiEquipValue(int restaurant, bool shown) {
    DataServerData.InteriorEquipped[restaurant] = shown;
    SetBoolDataInfoValue(SaveKey::kInteriorEquipped, shown, restaurant);
}

}  // namespace DataLevelRead
