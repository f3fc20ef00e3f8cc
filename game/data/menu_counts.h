// How many foods and stations each restaurant has, and the counters with which a level's menu is put together.
#pragma once

namespace GlobalDataSave {

// Any id without a restaurant has none of either.
int GetSceneFoodsSum(int restaurant);
int GetSceneKitsSum(int restaurant);
int GetSceneFoodsSumGs(int nightRestaurant);
int GetSceneKitsSumGs(int nightRestaurant);
// Of the campaign's restaurant, or of the current one.
int GetSceneFoodsSum(bool story);
// Of the current restaurant.
int GetSceneKitsSum();

// Registers a dish under a kind; counts one more kind as registered.
void NeedMenuKindNeedId(int kind, int dish);
void NeedMenuAddSumKind();

// The orders of a kind shown so far: add one, add several, test against a limit, take back one or all.
void SetAddMenuShowNum(int kind);
void SetAddMenuShowNumBiLi(int kind, int amount);
bool BoolMenuShow(int kind, int limit);
void MenuShowClearNum(int kind, bool onlyOne);

}  // namespace GlobalDataSave
