/*
 * Fills the game's shared state from the save, then derives from it what the kitchen needs. The
 * stored numbers are first held to their ranges and the unsaved fields reset, after which each
 * loader copies its keys into the global records. The order matters: the campaign's restaurant
 * decides which restaurants the free-play pools cover, and the upgrade levels decide which station
 * grades are picked from the content tables. The station capacities found last become the baseline
 * against which later upgrades count as new.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "data/content_tables.h"
#include "data/free_play.h"
#include "data/menu_counts.h"
#include "data/progress.h"
#include "data/records.h"
#include "data/save_key_list.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/vitality.h"
#include "engine/base/log.h"

using namespace GameControl;

namespace {

// A stored number that picks one of `count` things.
template <int N, class... Indices>
int storedIndex(const SaveKey::Int<N>& key, int count, Indices... indices) {
    // Both ends of the range are allowed, hence `count - 1`: five choices give 0 to 4. `count`
    // must be at least 1.
    return GetIntWithin(key, {0, count - 1}, indices...);
}

// Fits only enums that run from 0 to `last` without gaps. `SpecialOrders`, with nothing between 2
// and 5, would let 3 and 4 through.
template <class Enum, int N, class... Indices>
Enum storedKind(const SaveKey::Int<N>& key, Enum last, Indices... indices) {
    return static_cast<Enum>(GetIntWithin(key, {0, toInt(last)}, indices...));
}

// A save edited by hand, or damaged, may hold numbers that no copy from the cloud could bring. Each is held to its
// key's range in the save itself, so that every later reading, and every sum made on it, starts from the held value.
void holdToRanges() {
    // Corrections are gathered here and written after the loop, so that the store is not changed
    // while its values are being walked.
    std::vector<std::pair<StoredInt, int>> held;
    for (const auto& [name, value] : engine::store().values()) {
        const int* number = std::get_if<int>(&value);
        if (!number) continue;
        const auto recognised = SaveKey::List::recognise(name);
        const auto* key = recognised ? std::get_if<StoredInt>(&recognised->key) : nullptr;
        // Names that the key list does not recognise, keys that are not integers and numbers
        // already in range are left as they are.
        if (!key || recognised->values.holds(*number)) continue;
        held.emplace_back(*key, clampedInt(*number, recognised->values));
        engine::log("Held the save to its ranges: {}; it now holds {}",
                    SaveKey::unheldValue(name, std::to_string(*number)), held.back().second);
    }
    if (held.empty()) return;
    // Stays in scope to the end of the function, so the writes below are made under it; with
    // nothing to correct it is not even created.
    const SaveTogether together;
    for (const auto& [key, value] : held) setStoredInt(key, value);
}

// Without this, a second load in the same run would keep the values of the first, since no key
// overwrites these fields.
void resetUnsavedFields() {
    DataSceneInfo.PlayMode = Mode::Campaign;
    DataSceneInfo.EventId = 0;
    DataSceneInfo.EventStage = 0;
    DataSceneInfo.StoryOpenIndex = -1;
    DataServerData.ActivityViewChapter = 0;
    DataServerData.NewDayFlag = false;
    PublicDataBase.VideoRequestsOpen = 0;
    PublicDataBase.VideoWaitSeconds = kVideoWaitSeconds;
    DataGameKitchenData.TeachTapCount4 = 0;
    DataGameKitchenData.TeachTapCount5 = 0;
    DataLevelRead::InitSceneLvKindYsTz();
}

void loadBalances() {
    auto& info = DataSceneInfo;
    // Vitality starts full, not empty, in a save that has no value for it yet.
    info.Vitality = GetIntDataInfoValue(SaveKey::kVitality, kFullVitality);
    info.Coins = GetIntDataInfoValue(SaveKey::kCoins);
    info.Silk = GetIntDataInfoValue(SaveKey::kSilk);
    info.Luxury = GetIntDataInfoValue(SaveKey::kLuxury);
    info.PlumTokens = GetIntDataInfoValue(SaveKey::kPlumTokens);
    info.Jade = GetIntDataInfoValue(SaveKey::kJade);
}

void loadCampaign() {
    // -1 tells a save without this key from one that stands at restaurant 0. The first kind gets
    // an explicit 0, so the key exists from then on.
    constexpr int kNoSaveYet = -1;
    if (GetIntDataInfoValue(SaveKey::kRestaurant, kNoSaveYet) == kNoSaveYet) {
        SetIntDataInfoValue(SaveKey::kRestaurant, 0);
    }
    auto& info = DataSceneInfo;
    // The upper end is one past the last restaurant's index. At that value `loadFreePlay` goes
    // through each campaign restaurant.
    info.StorySceneId = GetIntWithin(SaveKey::kRestaurant, {0, kCampaignRestaurants});
    info.CurSceneId = info.StorySceneId;
    // The highest level depends on the restaurant, so `StorySceneId` has to be read first.
    info.StoryLevel = GetIntWithin(SaveKey::kLevel, {0, lastLevelOf(info.StorySceneId)});
    info.StoryLevelOpen = GetBoolDataInfoValue(SaveKey::kLevelOpen, true);
    info.FixCatStep = GetIntWithin(SaveKey::kRepairStep, {0, kRepairSteps});
    for (int func = 0; func < kHomeFuncs; ++func) {
        info.HomeFuncOpen[func] = GetBoolDataInfoValue(SaveKey::kHomeFuncOpen, false, func);
    }
    // Only a stored 5 means hard; any other mode, such as 1 for money, falls back to the normal
    // campaign.
    const bool hard = GetIntDataInfoValue(SaveKey::kLastMainMode) == toInt(Mode::HardCampaign);
    DataServerData.LastMainMode = hard ? Mode::HardCampaign : Mode::Campaign;
}

// Returns the size of the mode's pool.
int loadFreePlay(Mode mode) {
    constexpr int kHardRules = 3;
    // The members refer to the mode's own fields in the shared state, so the assignments through
    // this const object reach them.
    const FreePlayState state = freePlayState(mode);
    state.restaurant = storedIndex(state.restaurantKey, kCampaignRestaurants);
    state.level = storedIndex(state.levelKey, kFreePlayLevels);
    state.hardGoal = storedKind(state.hardGoalKey, Goal::Hearts);
    state.hardRule = storedIndex(state.hardRuleKey, kHardRules);
    state.difficulty = storedKind(SaveKey::kDifficulty, Difficulty::Top, state.index);
    state.pet = storedIndex(state.petKey, kPets);
    int pooled = 0;
    // Only restaurants before the current story one can be in the pool, and they are in it unless
    // the save says otherwise. With the story at restaurant 4 and one of the earlier ones switched
    // off, the result is 3.
    for (int restaurant = 0; restaurant < DataSceneInfo.StorySceneId; ++restaurant) {
        state.pool[restaurant] = GetBoolDataInfoValue(SaveKey::kInPool, true, state.index, restaurant);
        pooled += state.pool[restaurant];
    }
    return pooled;
}

void loadTasks() {
    for (int task = 0; task < kDailyTasks; ++task) {
        // A task with no entry reads as 0, which is no progress and `Running`.
        DataServerData.TaskProgress[task] = GetIntDataInfoValue(SaveKey::kTaskProgress, 0, task);
        DataServerData.TaskState[task] = static_cast<TaskStatus>(GetIntDataInfoValue(SaveKey::kTaskState, 0, task));
    }
}

void loadFurnishings() {
    constexpr int kShellKinds = 3;  // hall, floor and wall, which have one item more than the others
    for (int kind = 0; kind < kDecoKinds; ++kind) {
        // Kinds 0 to 2 may choose any of `kDecoItems`; for the others the last index is out of
        // reach. Ownership is still read for the full row of each kind.
        const int items = kind < kShellKinds ? kDecoItems : kDecoItems - 1;
        DataSceneInfo.DecoChoice[kind] = storedIndex(SaveKey::kDecoChoice, items, kind);
        for (int item = 0; item < kDecoItems; ++item) {
            DataSceneInfo.DecoOwned[kind][item] = GetBoolDataInfoValue(SaveKey::kDecoOwned, false, kind, item);
        }
    }
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant) {
        DataServerData.InteriorEquipped[restaurant] =
            GetBoolDataInfoValue(SaveKey::kInteriorEquipped, false, restaurant);
        // Negative levels become 0; no upper limit is set here.
        DataServerData.InteriorLevel[restaurant] =
            std::max(0, GetIntDataInfoValue(SaveKey::kInteriorLevel, 0, restaurant));
    }
}

void loadOutfits() {
    for (int guest = 0; guest < kGuestKinds; ++guest) {
        for (int outfit = 0; outfit < kGuestOutfits; ++outfit) {
            // The first outfit is owned only by default: a stored state takes precedence over it.
            // For heroes, below, the first outfit is owned whatever the save holds.
            const auto fallback = outfit == 0 ? OutfitState::Owned : OutfitState::Locked;
            const auto stored = static_cast<OutfitState>(
                GetIntDataInfoValue(SaveKey::kGuestOutfitState, toInt(fallback), guest, outfit));
            // Clamping after the cast is well defined, as the enum is based on int: 7 becomes
            // `Worn` and -1 becomes `Locked`.
            DataSceneInfo.GuestClothState[guest][outfit] = std::clamp(stored, OutfitState::Locked, OutfitState::Worn);
        }
    }
    for (int hero = 0; hero < kHeroes; ++hero) {
        for (int outfit = 0; outfit < kHeroOutfits; ++outfit) {
            DataServerData.HeroOutfitOwned[hero][outfit] =
                outfit == 0 || GetBoolDataInfoValue(SaveKey::kHeroOutfitOwned, false, hero, outfit);
        }
        DataServerData.HeroOutfitWorn[hero] = storedIndex(SaveKey::kHeroOutfitWorn, kHeroOutfits, hero);
    }
}

void loadPets() {
    DataServerData.HomePet = storedIndex(SaveKey::kHomePet, kPetSeries);
    DataServerData.HomePetSkin = storedIndex(SaveKey::kHomePetSkin, kPetSkins);
    for (int pet = 0; pet < kPets; ++pet) {
        // Pet 0 is owned from the start, unless the save has an entry that says otherwise.
        DataServerData.PetOwned[pet] = GetBoolDataInfoValue(SaveKey::kPetOwned, pet == 0, pet);
    }
}

void loadSettings() {
    DataSceneInfo.Language = GetIntWithin(SaveKey::kLanguage, {0, 1});
    auto& settings = PublicDataBase;
    // The four switches share one key and differ by index alone, so renumbering them would swap
    // players' settings.
    settings.MusicOn = GetBoolDataInfoValue(SaveKey::kSwitch, true, 0);
    settings.SoundOn = GetBoolDataInfoValue(SaveKey::kSwitch, true, 1);
    settings.TrashDoubleTap = GetBoolDataInfoValue(SaveKey::kSwitch, true, 2);
    settings.TrashTripleTap = GetBoolDataInfoValue(SaveKey::kSwitch, false, 3);
    // Derived from the triple-tap switch alone; the double-tap switch does not change the count.
    settings.TrashTapCount = settings.TrashTripleTap ? 3 : 2;
}

void loadUpgrades(int restaurant) {
    auto& info = DataSceneInfo;
    // Only the foods and stations that the restaurant has are read; the rest of each row is left
    // untouched.
    for (int food = 0; food < GlobalDataSave::GetSceneFoodsSum(restaurant); ++food) {
        info.DishLevel[restaurant][food] = storedIndex(SaveKey::kFoodLevel, kUpgradeLevels, restaurant, food);
    }
    for (int station = 0; station < GlobalDataSave::GetSceneKitsSum(restaurant); ++station) {
        info.StationLevel[restaurant][station] =
            storedIndex(SaveKey::kStationLevel, kUpgradeLevels, restaurant, station);
    }
    for (int goods = 0; goods < kGoodsKinds; ++goods) {
        // Unlike the upgrade levels above, the top value itself is allowed, which makes
        // `kTopGoodsLevel` + 1 possible levels.
        info.GoodsUpLevel[restaurant][goods] =
            GetIntWithin(SaveKey::kGoodsLevel, {0, kTopGoodsLevel}, restaurant, goods);
    }
}

// Upgrades of earlier runs are no news.
void rememberStations() {
    // Needs the records that `ReadGoodsData` has just filled.
    for (int station = 0; station < GoodsData.StationCount; ++station) {
        DataGameKitchenData.RememberedSlots[station] = GoodsData.StationRecords[station].SlotCount;
        DataGameKitchenData.StationUpgraded[station] = false;
    }
    // Cleared after that read, because settling a night station's grade may have set these marks.
    DataGameKitchenData.StationNewAtLevel = {};
}

void loadTutorials() {
    // Lessons and tutorials count as pending until the save says otherwise, so a new player gets
    // them.
    DataServerData.HomeTeach2Pending = GetBoolDataInfoValue(SaveKey::kLessonPending, true, 2);
    for (int tutorial = 0; tutorial < kTutorials; ++tutorial) {
        DataServerData.TeachPending[tutorial] = GetBoolDataInfoValue(SaveKey::kTeachPending, true, tutorial);
    }
}

}  // namespace

void DataLevelRead::InitGameSceneInfoData() {
    // Must come first, as the loaders below copy stored numbers, some without a range of their
    // own.
    holdToRanges();
    resetUnsavedFields();
    loadBalances();
    loadCampaign();
    // `loadCampaign` must have set `StorySceneId`, which bounds the pool whose size is passed on
    // here.
    GetYsSceneLevelOddsInit(loadFreePlay(Mode::Money));
    GetTzSceneLevelOddsInit(loadFreePlay(Mode::Challenge));
    DataSceneInfo.TzChallengeKind = storedKind(SaveKey::kTzHandicap, Handicap::LessTime);
    loadTasks();
    loadFurnishings();
    loadOutfits();
    loadPets();
    loadSettings();
    loadTutorials();
    // Must precede `ReadGoodsData`, which uses the current restaurant's station levels to choose
    // each station's record.
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant) loadUpgrades(restaurant);
    ReadLevelComDataYs();
    ReadGoodsData();
    rememberStations();
}
