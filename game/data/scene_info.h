// The central record: the player's progress as the save file has it, the level about to be played,
// and the tables of the current restaurant. Whoever changes a saved field writes its key at once.
#pragma once

#include <array>

#include "data/kinds.h"
#include "data/sizes.h"

// A food item at one upgrade level.
struct FoodRecord {
    int UnlockLevel = 0;  // counted from 1
    int Price = 0;
    int UpgradeCost = 0;  // coins that buy this upgrade level
};

// A kitchen station at one upgrade level.
struct StationRecord {
    int UnlockLevel = 0;  // counted from 1
    int SlotCount = 0;
    int CookTime = 0;  // seconds, before `CookSpeed`
    int BurnTime = 0;  // seconds from ripe to burnt, before `BurnFactor`
    int Spare = 0;     // coins that buy this upgrade level
};

struct LevelRecord {
    Goal GoalKind = Goal::Coins;
    FailOn FailRule = FailOn::Nothing;
    int Limit = 0;  // see `LevelLimit`
};

// Free play at normal difficulty.
struct FreePlayPeriods {
    float Spare = 0;
    float Period = 0;  // seconds a guest
};
struct FreePlayDishes {
    float DishesUntimed = 0;  // dishes a guest in a counted level
    float Dishes = 0;         // and in a timed one
};

struct SecondRunRecord {
    std::array<float, 3> Period{};  // seconds a guest, by goal kind
    float DishesPerGuest = 0;
    float SpawnInterval = 0;
};

struct DataSceneInfoStruct {
    bool LoginFlag = false;        // the start button may act
    bool StartupFlag = true;       // the saved state has not been loaded yet
    bool RescueRefused = false;    // in the running level, after a broken fail rule
    bool CatQuestionOpen = false;  // today's quiz
    bool SceneBoxAward = false;    // today's box prize is still there
    int CatQuestionSum = 0;        // answers given today
    int Language = 0;              // 0 the "Cn" text folder, 1 "Tc"

    int Coins = 0;
    int Vitality = 0;
    int VitalityCountdown = 0;  // seconds to the next point
    int Silk = 0;
    int Luxury = 0;
    int PlumTokens = 0;
    int Jade = 0;
    int ActivityMoney = 0;  // of the running story activity

    int CurSceneId = 0;    // the restaurant being played or shown
    int StorySceneId = 0;  // the campaign's restaurant, and so the number of finished ones
    int StoryLevel = 0;    // levels count from 0
    int HardLevel = 0;

    int YsSceneId = 0;
    int YsLevel = 0;
    int YsRooftopChance = 0;  // percent, for jade
    int TzSceneId = 0;
    int TzLevel = 0;
    Handicap TzChallengeKind = Handicap::LessPatience;
    int TzSilkChance = 0;               // percent
    int TzLuxuryChance = 0;             // percent
    float CookSpeed = 0;                // divides every cook time
    float BurnFactor = 0;               // multiplies every burn time
    Goal YsHardGoalKind = Goal::Coins;  // above normal difficulty
    Goal TzHardGoalKind = Goal::Coins;
    int YsHardRule = 0;  // 0 to 2; at hard difficulty the fail rule is this + 4
    int TzHardRule = 0;

    bool StoryLevelOpen = false;  // false while a restaurant whose last level is won waits to be finished
    int LevelCoins = 0;           // of the running level, like the next two
    int LevelTips = 0;
    int LevelOrdersServed = 0;
    int FixCatStep = 0;  // finished repair steps
    Mode PlayMode = Mode::Campaign;
    NightMode NightSubMode = NightMode::Main;
    int SeatCount = 0;
    int EventId = 0;  // the rooftop event whose story plays
    int EventStage = 0;
    int StoryOpenIndex = 0;  // entry of the replay list to open, -1 for none

    std::array<int, kDecoKinds> DecoChoice{};
    std::array<int, kDecoKinds> DecoEditing{};  // shown while the editor is open
    Grid<bool, kDecoKinds, kDecoItems> DecoOwned{};
    std::array<bool, kHomeFuncs> HomeFuncOpen{};     // by `HomeFunc`
    std::array<int, kGuestKinds> LevelGuestCloth{};  // outfits worn in the running level
    Grid<OutfitState, kGuestKinds, kGuestOutfits> GuestClothState{};

    // The current restaurant's tables, by item and upgrade level.
    Grid<FoodRecord, kMaxFoods, kUpgradeLevels> DishTable{};
    Grid<StationRecord, kMaxStations, kUpgradeLevels> StationTable{};

    // Upgrade levels bought, by campaign restaurant and item. The night market has no row here.
    Grid<int, kCampaignRestaurants, kMaxFoods> DishLevel{};
    Grid<int, kCampaignRestaurants, kMaxStations> StationLevel{};
    Grid<int, kCampaignRestaurants, kGoodsKinds> GoodsUpLevel{};

    // The chosen level.
    bool TimedLevel = false;
    Goal GoalKind = Goal::Coins;
    FailOn FailRule = FailOn::Nothing;
    int LevelLimit = 0;  // seconds when above 29, else guests
    std::array<LevelRecord, kMaxLevels> LevelTable{};
    int GoalProgress = 0;
    int GoalTarget = 0;

    // The current restaurant's levels.
    std::array<float, kMaxLevels> GuestPeriod{};  // seconds a guest, for the guest count of a timed level
    std::array<float, kMaxLevels> SpawnInterval{};
    std::array<float, kMaxLevels> DishesPerGuest{};
    std::array<int, kMaxLevels> CoinTargetPercent{};  // of the summed order prices; normal campaign only
    std::array<int, kMaxLevels> PlayKind{};           // 0 to 7; hard campaign and the night market's main run
    int SecondRunPlayKind = 0;

    // Free play, by restaurant.
    std::array<FreePlayPeriods, kCampaignRestaurants> YsTableA{};
    std::array<FreePlayDishes, kCampaignRestaurants> YsTableB{};
    std::array<float, kCampaignRestaurants> YsHardPeriod{};
    std::array<float, kCampaignRestaurants> YsHardDishes{};
    float YsTopPeriod = 0;  // of the restaurant last asked for
    float YsTopDishes = 0;

    std::array<SecondRunRecord, 2> SecondRunTable{};  // normal, hard
};

extern DataSceneInfoStruct DataSceneInfo;
