/*
 * Turns ownership and upgrade levels into level bonuses through small tables. All of it depends on
 * DataSceneInfo.CurSceneId, which therefore has to name the restaurant being played before any of
 * these functions is called. A kind or goods index outside its table gives 0 instead of reading
 * beyond it.
 */
#include "data/bonuses.h"

#include <algorithm>
#include <span>

#include "data/player_records.h"
#include "data/queries.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "data/sizes.h"

namespace {

constexpr int kRestaurantsInASection = 5;

struct BonusPet {
    int section;
    int pet;
};

// Each pair is a section and a pet that helps there. A section may have several pets, and their
// bonuses add up.
constexpr BonusPet kBonusPets[] = {{0, 11}, {0, 19}, {1, 13}, {1, 20}, {2, 14}, {2, 21},
                                   {3, 16}, {3, 22}, {4, 17}, {4, 24}, {5, 18}};

// The index is the skill kind. Kinds with 0 gain nothing from pets, and kind 9 is a fraction where
// the others are whole amounts.
constexpr float kPetBonusByKind[] = {0, 2, 2, 0, 4, 0, 0, 0, 0, 0.04f};
constexpr float kGoodsEffectPerLevel[kGoodsKinds] = {2, 2, 0.01f, 3, 1};
constexpr float kNightGoodsEffectPerLevel[kNightGoodsKinds] = {0.05f, 0.1f, 0.05f, 0.05f, 0.5f, 1};

bool hasEntry(std::span<const float> table, int index) { return 0 <= index && index < std::ssize(table); }

// Restaurants 0 to 4 form section 0, and restaurant 7 lies in section 1.
int currentSection() { return DataSceneInfo.CurSceneId / kRestaurantsInASection; }

// The night market's stalls lie beyond the eight sections of the outfit collection, and have no bonus.
int outfitBonusLevel() {
    constexpr int kOutfitSections = 8;
    const int section = currentSection();
    if (section < 0 || section >= kOutfitSections) return 0;
    return GameControl::GetIntDataInfoValue(SaveKey::kOutfitSectionBonus, 0, section);
}

}  // namespace

namespace GameControl {

// A band's pets help in its restaurants outside the campaign. The night market belongs to no band, and its
// `PlayMode` is only what the last other level left.
float GetPetSkinInfo(int kind) {
    const Mode mode = DataSceneInfo.PlayMode;
    const bool campaign = mode == Mode::Campaign || mode == Mode::HardCampaign;
    if (DataLevelRead::GetBoolMainGs() || campaign || !hasEntry(kPetBonusByKind, kind)) return 0;
    float bonus = 0;
    for (const auto [section, pet] : kBonusPets) {
        // With pets 11 and 19 both owned, kind 4 in section 0 gives 4 + 4 = 8.
        if (section == currentSection() && DataServerData.PetOwned[pet]) bonus += kPetBonusByKind[kind];
    }
    return bonus;
}

// The effect grows linearly: goods 2 at level 3 gives 0.03. Outside the campaign restaurants it is
// 0, which also keeps the id within GoodsUpLevel.
float GetGoodsUpInfo(int goods) {
    const int restaurant = DataSceneInfo.CurSceneId;
    if (!isCampaignRestaurant(restaurant) || !hasEntry(kGoodsEffectPerLevel, goods)) return 0;
    return static_cast<float>(DataSceneInfo.GoodsUpLevel[restaurant][goods]) * kGoodsEffectPerLevel[goods];
}

float GetGoodsUpInfoGs(int goods) {
    if (!hasEntry(kNightGoodsEffectPerLevel, goods)) return 0;
    // The level comes straight from the save, by stall and goods, where GetGoodsUpInfo reads it
    // from memory.
    const int level = GetIntDataInfoValue(SaveKey::kNightGoodsLevel, 0, DataSceneInfo.CurSceneId, goods);
    return static_cast<float>(level) * kNightGoodsEffectPerLevel[goods];
}

// The clamp keeps a damaged or outdated saved level from giving a negative or oversized number of
// candies.
int nightCandies() { return std::clamp(static_cast<int>(GetGoodsUpInfoGs(kNightCandyGoods)), 0, kTopCandyLevel); }

float GetGuestClothAddInfo() { return outfitBonusLevel() >= 1 ? 10.0f : 0.0f; }

// The levels build on each other: level 2 gives this 0.1 and still the 10 of GetGuestClothAddInfo.
float GetGuestClothAddInfoRecover() { return outfitBonusLevel() >= 2 ? 0.1f : 0.0f; }

}  // namespace GameControl
