/*
 * Turns the available foods and the current play setting into registered dishes. `registerDishes`
 * takes a snapshot of the foods, walks the restaurant's rows from menu_table.cpp and passes each
 * dish whose conditions hold to `GlobalDataSave`. The play settings come from shared state, so the
 * mode, difficulty and foods must be set before the call.
 */
#include "play/orders/menus.h"

#include "data/free_play.h"
#include "data/level_records.h"
#include "data/menu_counts.h"
#include "data/queries.h"
#include "play/orders/menu_table.h"

namespace {

bool holds(When when) {
    switch (when) {
        case When::Always: return true;
        // False in the hard campaign and in free play at top difficulty, so such dishes drop out
        // in both.
        case When::NotHardest: return !MenuFoodsClear::GetMainKn();
        case When::NotHardCampaign: return !DataLevelRead::GetBoolGameMainKn();
        case When::Raised: return DataLevelRead::GetBoolGameDiffKn();
        case When::NotRaised: return !DataLevelRead::GetBoolGameDiffKn();
        // Free play fails this test as well as the hard campaign.
        case When::NormalCampaign: return DataSceneInfo.PlayMode == Mode::Campaign;
    }
    // Reached only for a value outside the enumeration; the dish then stays off the menu. With no
    // default case, compilers can warn when a new `When` value is not handled above.
    return false;
}

// Gathers the flags into a set so that rows can test several foods at once. `NumberSet` must be
// able to hold numbers up to `kMaxFoods` - 1.
NumberSet availableFoods() {
    NumberSet foods;
    for (int food = 0; food < kMaxFoods; ++food) {
        if (GoodsData.FoodAvailable[food]) foods.add(food);
    }
    return foods;
}

}  // namespace

namespace MenuFoodsClear {

// Clears nothing itself, so what earlier calls registered is not removed here. Dishes are passed
// on in table order, and one listed twice is passed twice.
void registerDishes(int restaurant) {
    const NumberSet available = availableFoods();
    for (const MenuRow& row : menuOf(restaurant)) {
        if (!available.has(row.food)) continue;
        // Counted for the row's food alone, even if none of its dishes passes the test below.
        if (row.opensKind) GlobalDataSave::NeedMenuAddSumKind();
        for (const MenuDish& entry : row.dishes) {
            // Empty sets pass both food tests, so a plain entry depends only on its row's food.
            if (available.hasAll(entry.with) && !available.hasAny(entry.without) && holds(entry.when)) {
                GlobalDataSave::NeedMenuKindNeedId(row.kind, entry.dish);
            }
        }
    }
}

bool GetMainKn() {
    const Mode mode = DataSceneInfo.PlayMode;
    // The free play state is read only when the mode is a free play one, because `&&` stops at the
    // first false operand.
    return mode == Mode::HardCampaign || (isFreePlay(mode) && freePlayState(mode).difficulty == Difficulty::Top);
}

}  // namespace MenuFoodsClear
