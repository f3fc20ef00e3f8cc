/*
 * Looks up foods and stations in fixed tables by restaurant id, and changes the menu counters in
 * the shared `GoodsData` in place. An id is checked before it indexes a table, and one that fails
 * the check gives 0.
 */
#include "data/menu_counts.h"

#include <algorithm>

#include "data/level_records.h"

namespace {

// clang-format off
constexpr std::array<int, kCampaignRestaurants> kFoods{
     7,  9,  9, 11, 10, 10,  9, 11, 11,  8, 11,  5, 12, 10,  7, 10,
    12, 12, 12, 11, 10, 13, 12,  8, 10, 10, 13, 11, 13,  8, 13, 11};
constexpr std::array<int, kCampaignRestaurants> kStations{
     3,  5,  6,  7,  4,  9,  8,  4,  5,  5,  3,  5,  7,  7,  7,  7,
     8,  7,  7, 10,  9, 11,  7, 10,  7, 10,  8,  7, 10,  8,  5,  6};
// clang-format on
constexpr std::array<int, kNightRestaurants> kNightFoods{11, 11};
constexpr std::array<int, kNightRestaurants> kNightStations{11, 10};

}  // namespace

namespace GlobalDataSave {

int GetSceneFoodsSum(int restaurant) { return isCampaignRestaurant(restaurant) ? kFoods[restaurant] : 0; }

int GetSceneKitsSum(int restaurant) { return isCampaignRestaurant(restaurant) ? kStations[restaurant] : 0; }

// Night ids start at `kFirstNightRestaurant`, so that is subtracted to get the index: the first
// night restaurant reads entry 0, 11 foods.
int GetSceneFoodsSumGs(int nightRestaurant) {
    return isNightRestaurant(nightRestaurant) ? kNightFoods[nightRestaurant - kFirstNightRestaurant] : 0;
}

int GetSceneKitsSumGs(int nightRestaurant) {
    return isNightRestaurant(nightRestaurant) ? kNightStations[nightRestaurant - kFirstNightRestaurant] : 0;
}

// The argument's type picks the overload: `true` asks for the story restaurant, the int 1 for
// restaurant 1 with its 9 foods.
int GetSceneFoodsSum(bool story) {
    return GetSceneFoodsSum(story ? DataSceneInfo.StorySceneId : DataSceneInfo.CurSceneId);
}

int GetSceneKitsSum() { return GetSceneKitsSum(DataSceneInfo.CurSceneId); }

// The old count is the slot to fill: with two dishes registered, the third goes to index 2.
// Repeats are not filtered out.
void NeedMenuKindNeedId(int kind, int dish) { GoodsData.RegList[kind][GoodsData.RegCount[kind]++] = dish; }

void NeedMenuAddSumKind() { ++GoodsData.DishKindCount; }

void SetAddMenuShowNum(int kind) { SetAddMenuShowNumBiLi(kind, 1); }

void SetAddMenuShowNumBiLi(int kind, int amount) { GoodsData.ShownOrderCount[kind] += amount; }

// The limit itself is excluded: with a limit of 3, this holds at 2 shown orders and fails at 3.
bool BoolMenuShow(int kind, int limit) { return GoodsData.ShownOrderCount[kind] < limit; }

void MenuShowClearNum(int kind, bool onlyOne) {
    int& shown = GoodsData.ShownOrderCount[kind];
    shown = onlyOne ? std::max(0, shown - 1) : 0;
}

}  // namespace GlobalDataSave
