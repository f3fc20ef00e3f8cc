/*
 * Moves the player's progress on, changing the global records and the save file side by side so
 * that both tell the same state. A won level goes through `SetLevelValue`, which closes the story
 * level after a restaurant's last one, and `SetClearScene` then opens the next restaurant. Other
 * functions work out from these records what a level being entered offers and which stations have
 * grown.
 */
#include "data/progress.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/free_play.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"

using namespace GameControl;

namespace {

// At top difficulty the player adds restaurants by hand. An absent key loads as true, so false is stored too.
void offerToPool(Mode mode, int restaurant) {
    const FreePlayState state = freePlayState(mode);
    state.pool[restaurant] = state.difficulty != Difficulty::Top;
    SetBoolDataInfoValue(SaveKey::kInPool, state.pool[restaurant], state.index, restaurant);
}

// Takes the restaurant just opened, not the one finished: finishing restaurant 0 brings the first
// item of each decoration kind and the rooftop.
void openWhatComesWith(int restaurant) {
    if (restaurant == 1) {
        for (int kind = 0; kind < kDecoKinds; ++kind) {
            DataSceneInfo.DecoOwned[kind][0] = true;
            SetBoolDataInfoValue(SaveKey::kDecoOwned, true, kind, 0);
        }
        openHomeFunc(HomeFunc::Rooftop);
    } else if (restaurant == 3) {
        openHomeFunc(HomeFunc::Challenge);
        openHomeFunc(HomeFunc::Pets);
    }
}

// Shared by foods, stations and goods, whose grids differ only in width. The grid has rows for
// campaign restaurants only, hence the early return. At the top level the same value is stored
// again.
template <std::size_t Items>
void upgrade(Grid<int, kCampaignRestaurants, Items>& levels, const SaveKey::Int<2>& key, int item, int topLevel) {
    const int restaurant = DataSceneInfo.CurSceneId;
    if (!isCampaignRestaurant(restaurant)) return;
    int& level = levels[restaurant][item];
    level = std::min(level + 1, topLevel);
    SetIntDataInfoValue(key, level, restaurant, item);
}

// The level, counted from 1, that decides which foods are on offer. None in the modes that offer them all.
std::optional<int> unlockingLevel() {
    const auto& info = DataSceneInfo;
    if (DataLevelRead::GetBoolMainGs()) {
        if (info.NightSubMode == NightMode::Main || info.NightSubMode == NightMode::Catalogue)
            return nightLevelNumber();
    } else if (info.PlayMode == Mode::Campaign || info.PlayMode == Mode::Catalogue) {
        // `StoryLevel` counts from 0 and unlock levels from 1.
        return info.StoryLevel + 1;
    }
    return std::nullopt;
}

}  // namespace

int sizeClassOf(int restaurant) {
    if (restaurant == 0) return 0;
    return restaurant < 10 ? 1 : 2;
}

// Restaurant 0 gives 19, and restaurants 1 to 9 give 29.
int lastLevelOf(int restaurant) {
    constexpr int kLevelsBySizeClass[] = {20, 30, kMaxLevels};
    return kLevelsBySizeClass[sizeClassOf(restaurant)] - 1;
}

int nightLevelNumber() { return boundedSum(GetIntDataInfoValue(SaveKey::kNightLevel), 1); }

void openHomeFunc(int func) {
    DataSceneInfo.HomeFuncOpen[func] = true;
    SetBoolDataInfoValue(SaveKey::kHomeFuncOpen, true, func);
}

namespace DataLevelRead {

// In restaurant 0, winning level 18 stores 19. Winning level 19 leaves the number alone and only
// clears `StoryLevelOpen`.
void SetLevelValue() {
    auto& info = DataSceneInfo;
    if (info.StoryLevel < lastLevelOf(info.CurSceneId)) {
        SetIntDataInfoValue(SaveKey::kLevel, ++info.StoryLevel);
    } else {
        info.StoryLevelOpen = false;
        SetBoolDataInfoValue(SaveKey::kLevelOpen, false);
    }
}

void SetLevelValueKn() {
    // Lives to the end of the function and so spans both writes. A level back at 0 without the
    // next restaurant would start the same one over.
    SaveTogether together;
    auto& info = DataSceneInfo;
    const bool finished = info.HardLevel >= kHardLevels - 1;
    info.HardLevel = finished ? 0 : info.HardLevel + 1;
    SetIntDataInfoValue(SaveKey::kHardLevel, info.HardLevel);
    if (finished) SetIntDataInfoValue(SaveKey::kHardRestaurant, info.CurSceneId + 1);
}

// The order matters: the pools must get the finished restaurant before `CurSceneId` is raised, and
// `openWhatComesWith` needs the new id. Finishing restaurant 2 offers 2 to both pools, then opens
// 3 with the challenge and the pets.
void SetClearScene() {
    auto& info = DataSceneInfo;
    if (!isCampaignRestaurant(info.CurSceneId)) return;
    SaveTogether together;
    info.StoryLevelOpen = true;
    SetBoolDataInfoValue(SaveKey::kLevelOpen, true);
    offerToPool(Mode::Money, info.CurSceneId);
    offerToPool(Mode::Challenge, info.CurSceneId);
    info.StoryLevel = 0;
    SetIntDataInfoValue(SaveKey::kLevel, 0);
    info.StorySceneId = ++info.CurSceneId;
    SetIntDataInfoValue(SaveKey::kRestaurant, info.StorySceneId);
    SetIntDataInfoValue(SaveKey::kStoryId, -1);
    openWhatComesWith(info.StorySceneId);
    // Slots remembered from the old restaurant would hide growth in the new one: with 3
    // remembered, going from 1 to 2 would not be flagged.
    InitKitchenActData();
}

// The upgrade screen offers no food level beyond the table's.
void SetFoodsUpLevel(int food) {
    upgrade(DataSceneInfo.DishLevel, SaveKey::kFoodLevel, food, std::numeric_limits<int>::max());
}

// Levels count from 0, so the top one is `kUpgradeLevels` less one.
void SetKitsUpLevel(int station) {
    upgrade(DataSceneInfo.StationLevel, SaveKey::kStationLevel, station, kUpgradeLevels - 1);
}

void SetGoodsUpLevel(int goods) { upgrade(DataSceneInfo.GoodsUpLevel, SaveKey::kGoodsLevel, goods, kTopGoodsLevel); }

void ClearFoodsInfo() {
    const auto level = unlockingLevel();
    for (int food = 0; food < GoodsData.FoodCount; ++food) {
        // Without a deciding level every food is on offer. A food with unlock level 5 appears once
        // `StoryLevel` is 4.
        GoodsData.FoodAvailable[food] = !level || *level >= DataSceneInfo.DishTable[food][0].UnlockLevel;
    }
}

// Flags are only set here, never cleared. A station remembered with 1 slot that now has 3 is
// flagged and remembered with 3, so a second call finds nothing new.
void BoolKitchenPlayAct() {
    auto& memory = DataGameKitchenData;
    for (int station = 0; station < GoodsData.StationCount; ++station) {
        const int slots = GoodsData.StationRecords[station].SlotCount;
        if (slots <= memory.RememberedSlots[station]) continue;
        memory.RememberedSlots[station] = slots;
        memory.StationUpgraded[station] = true;
    }
}

void InitKitchenActData() {
    // One and not zero, or a station with a single slot would count as upgraded at once.
    DataGameKitchenData.RememberedSlots.fill(1);
    DataGameKitchenData.StationUpgraded.fill(false);
}

void SetGameTeachInfo(int tutorial) {
    DataServerData.TeachPending[tutorial] = false;
    SetBoolDataInfoValue(SaveKey::kTeachPending, false, tutorial);
}

}  // namespace DataLevelRead
