/*
 * Works out what the two free-play modes pay and draws their restaurants. freePlayState gives one
 * mode's view of the global records, so the same code serves both. A setup goes through
 * freePlayOdds into storeFreePlayOdds, which writes the chances to records and save. For the
 * draws, pooledRestaurants lists the candidates, the counts keep track of the round, and drawFrom
 * stores the choice. SetInitRandLevelFunc starts a round and SetCountRandLevelFunc carries it on
 * after each win.
 */
#include "data/free_play.h"

#include <algorithm>
#include <span>
#include <vector>

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "engine/base/random.h"

using namespace GameControl;

namespace {

// One drop's chance, in percent.
struct Chance {
    // The chance with a full pool and no play kinds switched on.
    float base;
    float penalty;  // for the narrowest pool
    float perPlayKind;
    float cap;
};

struct DifficultyOdds {
    Chance jade, silk, luxury;
    float coinBonus;
};

// Indexed by the number of the Difficulty, so the rows must keep its order. At the first one
// luxury never drops, as its cap is 0 as well.
constexpr DifficultyOdds kOddsByDifficulty[] = {
    {.jade = {15, 10, 1.25f, 15}, .silk = {70, 40, 15, 100}, .luxury = {0, 0, 0, 0}, .coinBonus = 0},
    {.jade = {17.5f, 10, 1.25f, 20}, .silk = {70, 30, 7, 90}, .luxury = {5, 5, 2, 10}, .coinBonus = 5},
    {.jade = {20, 10, 1.25f, 22.5f}, .silk = {70, 30, 6, 87.5f}, .luxury = {7.5f, 5, 2, 12.5f}, .coinBonus = 7.5f},
};
constexpr float kCoinBonusPerPlayKind = 2.5f;

// The pool that earns the full chance: eleven restaurants, and later three quarters of the finished ones.
int fullPool(int finishedRestaurants) {
    // The quarter is rounded down: 15 finished restaurants need a pool of 12, and 20 need 15. The
    // result is at least 11, so chanceFor never divides by zero.
    return finishedRestaurants < 15 ? 11 : finishedRestaurants - finishedRestaurants / 4;
}

// The penalty falls evenly from a pool of one to the full pool.
float chanceFor(const Chance& chance, const FreePlaySetup& setup) {
    const int full = fullPool(setup.finishedRestaurants);
    const int lacking = std::max(0, full - setup.pooledRestaurants);
    // With jade's first row, 12 finished and 6 pooled, full is 11 and 5 are lacking: 15 - 10 / 10
    // * 5 = 10 percent. One play kind makes it 11.25.
    float percent = chance.base - chance.penalty / static_cast<float>(full - 1) * static_cast<float>(lacking);
    for (int kind = 0; kind < setup.playKinds; ++kind) percent += chance.perPlayKind;
    // The cap comes last, after the play kinds: silk's last row with three of them reaches 88 and
    // is cut to 87.5.
    return std::min(percent, chance.cap);
}

// Difficulty comes from the records, the play kinds from the save file, and StorySceneId serves as
// the number of finished restaurants.
void storeOddsOfSavedSetup(Mode mode, int pooled) {
    const FreePlayState state = freePlayState(mode);
    FreePlaySetup setup{state.difficulty, DataSceneInfo.StorySceneId, pooled};
    for (int kind = 0; kind < kFreePlayKinds; ++kind) {
        setup.playKinds += GetBoolDataInfoValue(state.playKindKey, false, kind);
    }
    storeFreePlayOdds(mode, freePlayOdds(setup));
}

// Ascending, and the place in this list is also the index into drawCounts. Counts therefore belong
// to places, not restaurant numbers, and lose their meaning when the pool changes.
std::vector<int> pooledRestaurants(const FreePlayState& state) {
    std::vector<int> restaurants;
    for (int restaurant = 0; restaurant < DataSceneInfo.StorySceneId; ++restaurant) {
        if (state.pool[restaurant]) restaurants.push_back(restaurant);
    }
    return restaurants;
}

// With nothing to choose from, the mode keeps its restaurant.
void drawFrom(const std::vector<int>& choices, const FreePlayState& state) {
    const int count = static_cast<int>(choices.size());
    // The state is const but its members are references, so this writes the global record. A
    // single choice needs no roll.
    if (count > 0) state.restaurant = choices[count == 1 ? 0 : engine::dice().below(count)];
    SetIntDataInfoValue(state.restaurantKey, state.restaurant);
}

}  // namespace

// The values are matched to the fields of FreePlayState by position alone; two of the same type
// swapped would still compile. Any mode but Challenge gets the money side, which is why the draw
// functions check isFreePlay first.
FreePlayState freePlayState(Mode mode) {
    using namespace SaveKey;
    auto& info = DataSceneInfo;
    auto& data = DataServerData;
    if (mode == Mode::Challenge) {
        return {1,
                data.TzDifficulty,
                data.TzCleared,
                data.TzDrawCount,
                info.TzSceneId,
                info.TzLevel,
                info.TzHardGoalKind,
                info.TzHardRule,
                data.TzPet,
                DataGameKitchenData.TzCoinBonus,
                kTzRestaurant,
                kTzLevel,
                kTzHardGoal,
                kTzHardRule,
                kTzPet,
                kTzPlayKind};
    }
    return {0,
            data.YsDifficulty,
            data.YsCleared,
            data.YsDrawCount,
            info.YsSceneId,
            info.YsLevel,
            info.YsHardGoalKind,
            info.YsHardRule,
            data.YsPet,
            DataGameKitchenData.YsCoinBonus,
            kYsRestaurant,
            kYsLevel,
            kYsHardGoal,
            kYsHardRule,
            kYsPet,
            kYsPlayKind};
}

FreePlayOdds freePlayOdds(const FreePlaySetup& setup) {
    const DifficultyOdds& odds = kOddsByDifficulty[toInt(setup.difficulty)];
    return {.jade = chanceFor(odds.jade, setup),
            .silk = chanceFor(odds.silk, setup),
            .luxury = chanceFor(odds.luxury, setup),
            .difficultyBonus = odds.coinBonus,
            .playKindBonus = kCoinBonusPerPlayKind * static_cast<float>(setup.playKinds)};
}

void storeFreePlayOdds(Mode mode, const FreePlayOdds& odds) {
    const auto store = [](int& field, const SaveKey::Int<>& key, float percent) {
        // Drops the fraction: a chance of 22.5 is kept as 22, in the record and in the save.
        field = static_cast<int>(percent);
        SetIntDataInfoValue(key, field);
    };
    if (mode == Mode::Challenge) {
        store(DataSceneInfo.TzLuxuryChance, SaveKey::kTzLuxuryChance, odds.luxury);
        store(DataSceneInfo.TzSilkChance, SaveKey::kTzSilkChance, odds.silk);
    } else {
        // The money mode's jade chance lives in the record named YsRooftopChance.
        store(DataSceneInfo.YsRooftopChance, SaveKey::kYsJadeChance, odds.jade);
    }
    // The bonus keeps its fraction and goes to the record only, not to the save file.
    freePlayState(mode).coinBonus = odds.coinBonus();
}

namespace DataLevelRead {

void GetYsSceneLevelOddsInit(int pooled) { storeOddsOfSavedSetup(Mode::Money, pooled); }

void GetTzSceneLevelOddsInit(int pooled) { storeOddsOfSavedSetup(Mode::Challenge, pooled); }

void SetInitRandLevelFunc() {
    if (!isFreePlay(DataSceneInfo.PlayMode)) return;
    const FreePlayState state = freePlayState(DataSceneInfo.PlayMode);
    const std::vector<int> pool = pooledRestaurants(state);
    if (pool.size() > 1) std::fill_n(state.drawCounts.begin(), pool.size(), 0);
    drawFrom(pool, state);
}

// A restaurant comes up once in the money mode and twice in the challenge, and never twice running,
// until four fifths of the pool have been played. Then the round begins anew.
void SetCountRandLevelFunc(int played) {
    if (!isFreePlay(DataSceneInfo.PlayMode)) return;
    const FreePlayState state = freePlayState(DataSceneInfo.PlayMode);
    const std::vector<int> pool = pooledRestaurants(state);
    const auto counts = std::span(state.drawCounts).first(pool.size());
    // A restaurant outside the pool is not counted, but the next one is drawn all the same.
    if (const auto found = std::ranges::find(pool, played); found != pool.end()) ++counts[found - pool.begin()];
    if (pool.size() < 2) return drawFrom(pool, state);

    const auto seen = std::ranges::count_if(counts, [](int count) { return count > 0; });
    // Whole numbers stand in for four fifths: a pool of 7 starts anew at 6 seen (30 >= 28), not at
    // 5 (25). In the challenge a restaurant played twice still counts as one seen.
    if (5 * seen >= 4 * std::ssize(pool)) std::ranges::fill(counts, 0);

    const int turnsInARound = DataSceneInfo.PlayMode == Mode::Challenge ? 2 : 1;
    std::vector<int> due;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // The second test is needed after a reset, when the count of the restaurant just played is
        // back at 0 and it could be drawn again at once.
        if (counts[i] < turnsInARound && pool[i] != state.restaurant) due.push_back(pool[i]);
    }
    drawFrom(due, state);
}

// Clears the whole arrays, while the draw functions touch only as many counts as the pool has
// restaurants.
void InitSceneLvKindYsTz() {
    DataServerData.YsDrawCount = {};
    DataServerData.TzDrawCount = {};
}

int TzExpendMoney() { return DataServerData.TzDifficulty == Difficulty::Top ? 800 : 500; }

}  // namespace DataLevelRead
