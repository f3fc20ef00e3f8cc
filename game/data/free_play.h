// The two free-play modes, money ("Ys") and challenge ("Tz"): what a setup pays, and which restaurant comes next.
// A `Mode` handed to anything here is one of these two.
#pragma once

#include <array>
#include "data/kinds.h"
#include "data/save_keys.h"
#include "data/sizes.h"

inline constexpr int kFreePlayKinds = 3;  // hidden orders, blinking orders, coins to pick up

// One mode's side of the global records, with its save keys.
struct FreePlayState {
    int index;  // in `SaveKey::kDifficulty` and `SaveKey::kInPool`
    Difficulty& difficulty;
    std::array<bool, kCampaignRestaurants>& pool;
    std::array<int, kCampaignRestaurants>& drawCounts;
    int& restaurant;
    int& level;
    Goal& hardGoal;
    int& hardRule;
    int& pet;
    float& coinBonus;
    SaveKey::Int<> restaurantKey, levelKey, hardGoalKey, hardRuleKey, petKey;
    SaveKey::Bool<1> playKindKey;
};

constexpr bool isFreePlay(Mode mode) { return mode == Mode::Money || mode == Mode::Challenge; }
FreePlayState freePlayState(Mode mode);

struct FreePlaySetup {
    Difficulty difficulty = Difficulty::Normal;
    int finishedRestaurants = 0;  // in the campaign
    int pooledRestaurants = 0;    // of those, the ones that may be drawn
    int playKinds = 0;            // how many are switched on
};

// All in percent.
struct FreePlayOdds {
    float jade = 0;              // the money mode's drop
    float silk = 0, luxury = 0;  // the challenge's drops
    float difficultyBonus = 0, playKindBonus = 0;

    float coinBonus() const { return difficultyBonus + playKindBonus; }
};

// A wider pool, a higher difficulty and more play kinds pay better.
FreePlayOdds freePlayOdds(const FreePlaySetup& setup);
// Makes the odds those of a mode, in the records and the save file.
void storeFreePlayOdds(Mode mode, const FreePlayOdds& odds);

namespace DataLevelRead {

// Compute and store a mode's odds from its saved setup and the size of its pool.
void GetYsSceneLevelOddsInit(int pooled);
void GetTzSceneLevelOddsInit(int pooled);

// Draw the current mode's first restaurant, and its next after `played` was won. Other modes draw nothing.
void SetInitRandLevelFunc();
void SetCountRandLevelFunc(int played);
// Forgets what both modes have drawn.
void InitSceneLvKindYsTz();

// The coins that a challenge level costs.
int TzExpendMoney();

}  // namespace DataLevelRead
