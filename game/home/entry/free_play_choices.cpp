/*
 * Holds an editable copy of one free-play mode's saved settings and works out what they pay. The
 * constructor reads the saved state, the popup changes the copy, and store() writes it back with
 * the odds that follow from it. store() does not test the top difficulty's rule, so
 * barredRestaurant() has to be asked first.
 */
#include "home/entry/free_play_choices.h"

#include <algorithm>

#include "data/outfits.h"
#include "data/pet_skills.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"

using namespace GameControl;

namespace {

int countChosen(const auto& flags) { return static_cast<int>(std::ranges::count(flags, true)); }

}  // namespace

FreePlayChoices::FreePlayChoices(Mode mode) : mode(mode), difficulty(freePlayState(mode).difficulty) {
    const FreePlayState saved = freePlayState(mode);
    // Flags from StorySceneId on stay false, so restaurants not yet open add nothing to the pool's
    // count.
    std::copy_n(saved.pool.begin(), DataSceneInfo.StorySceneId, pool.begin());
    for (int kind = 0; kind < kFreePlayKinds; ++kind)
        playKinds[kind] = GetBoolDataInfoValue(saved.playKindKey, false, kind);
}

void FreePlayChoices::toggleRestaurant(int restaurant) {
    // The count is taken before the flip: with only restaurant 3 pooled, tapping 3 gives false ||
    // true and it stays, while tapping 5 simply adds it.
    pool[restaurant] = !pool[restaurant] || countChosen(pool) == 1;
}

FreePlayOdds FreePlayChoices::odds() const {
    return freePlayOdds({difficulty, DataSceneInfo.StorySceneId, countChosen(pool), countChosen(playKinds)});
}

std::optional<int> FreePlayChoices::barredRestaurant() const {
    if (difficulty != Difficulty::Top) return std::nullopt;
    const int hardDone = GetIntWithin(SaveKey::kHardRestaurant, {0, kCampaignRestaurants});
    // With 4 hard restaurants done, 0 to 3 pass and the search starts at 4, so a pool of 2 and 6
    // gives 6.
    for (int restaurant = hardDone; restaurant < kCampaignRestaurants; ++restaurant)
        if (pool[restaurant]) return restaurant;
    return std::nullopt;
}

void FreePlayChoices::store() const {
    SaveTogether together;
    const FreePlayState saved = freePlayState(mode);
    // The state's fields refer to the live data, which is why they can be assigned through a const
    // object.
    saved.difficulty = difficulty;
    SetIntDataInfoValue(SaveKey::kDifficulty, toInt(difficulty), saved.index);

    bool poolChanged = false;
    for (int restaurant = 0; restaurant < DataSceneInfo.StorySceneId; ++restaurant) {
        if (saved.pool[restaurant] == pool[restaurant]) continue;
        saved.pool[restaurant] = pool[restaurant];
        SetBoolDataInfoValue(SaveKey::kInPool, pool[restaurant], saved.index, restaurant);
        poolChanged = true;
    }
    // Drawn after the new flags are in place, and skipped for an unchanged pool, so saving another
    // setting keeps the restaurant already drawn.
    if (poolChanged) DataLevelRead::SetInitRandLevelFunc();

    for (int kind = 0; kind < kFreePlayKinds; ++kind) SetBoolDataInfoValue(saved.playKindKey, playKinds[kind], kind);
    storeFreePlayOdds(mode, odds());
}

float BreakHongYuProp() {
    constexpr int kLuckyWhenOwned = 12, kLuckyWhenAlong = 15;
    int points = MainHeroClothInfoData::wornBonus(HeroBonus::JadeChance);
    if (DataServerData.PetOwned[kLuckyWhenOwned])
        points += PetInfoData::skillAmount(kLuckyWhenOwned, PetSkill::JadeChance);
    // The first pet counts once it is owned, this one only while it is along; both can add to the
    // outfit's points.
    if (DataServerData.YsPet == kLuckyWhenAlong)
        points += PetInfoData::skillAmount(kLuckyWhenAlong, PetSkill::JadeChance);
    return static_cast<float>(points);
}
