// Levels of the night market: the main run's come from its stalls' tables like the campaign's, the second run's from
// rows that are numbered by what they ask.
#include <algorithm>

#include "data/content_tables.h"
#include "data/progress.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_store.h"
#include "data/sizes.h"
#include "play/level_preparation.h"
#include "play/level_rules.h"
#include "play/orders/orders.h"

namespace LevelPreparation {

namespace {

// 54 rows are 3 goals by 3 ways to fail by 2 limits by 3 play kinds; the 12 hard ones are 3 goals
// by 4 play kinds. `chooseSecondRunRow` takes row numbers apart on that basis, so the counts and
// its divisors have to change together.
constexpr int kSecondRunRows = 54, kSecondRunHardRows = 12;

// The upper end given here is one past the last stall, unlike the level ranges, which subtract 1.
// `prepareNightLevel` therefore tests the result of a main run with `isNightRestaurant`.
int nightRestaurant(SaveKey::Int<> key) {
    return GameControl::GetIntWithin(key, {kFirstNightRestaurant, kFirstNightRestaurant + kNightRestaurants});
}

// A row of the second run's tables, which are numbered by what the row is.
void chooseSecondRunRow(bool hard, SaveKey::Int<> key) {
    auto& info = DataSceneInfo;
    // Hard rows differ in goal and play kind and share the rest. Row 7 gives goal 7 / 4 = 1 and
    // play kind 4 + 3 = 7. The quotient is cast to `Goal`, so the order of that enum is part of
    // the numbering.
    if (hard) {
        const int row = GameControl::GetIntWithin(key, {0, kSecondRunHardRows - 1});
        info.GoalKind = static_cast<Goal>(row / 4);
        info.FailRule = FailOn::Anything;
        info.LevelLimit = 110;
        info.SecondRunPlayKind = 4 + row % 4;
        return;
    }
    // Each step divides what the one before left over. Row 40 has goal 40 / 18 = 2; its remainder
    // 4 gives 4 / 6 = 0 and so `FailOn` 4; 40 % 6 = 4 picks the limit of 100; and 40 % 3 = 1 gives
    // play kind 5. Both enums are reached by number, so renumbering them would change what the
    // rows ask.
    const int row = GameControl::GetIntWithin(key, {0, kSecondRunRows - 1});
    info.GoalKind = static_cast<Goal>(row / 18);
    info.FailRule = static_cast<FailOn>(4 + row % 18 / 6);
    info.LevelLimit = row % 6 < 3 ? 18 : 100;
    info.SecondRunPlayKind = 4 + row % 3;
}

// Counts what the planned orders can yield, so it has to run after `planOrders`. A goal kind
// outside the three gives 0.
int nightGoal(float moneyFactor) {
    switch (DataSceneInfo.GoalKind) {
        case Goal::Coins: {
            // Comes before the dishes are valued, so that the sum is taken with the prices this
            // call has set up.
            GameFoodMenuMoveCom::InitLvMaxNeedMenuPrice(true);
            const int worth = orderedDishesWorth();
            // With a limit in guests the goal is a part of what the orders are worth: a factor of
            // 0.75 on 410 gives 307.5, cut to 307. A timed level asks for the full worth.
            return DataSceneInfo.TimedLevel ? worth : static_cast<int>(moneyFactor * static_cast<float>(worth));
        }
        case Goal::Dishes: return static_cast<int>(orderedDishes().size());
        case Goal::Hearts: return GoodsData.OrderSizeCount;
    }
    return 0;
}

}  // namespace

// Pairs the saved restaurant and level of one run, so that the runs progress apart from each
// other. Any run that is not listed is treated as the ordinary main run.
NightRunKeys nightRunKeys(NightMode run) {
    switch (run) {
        case NightMode::MainHard: return {SaveKey::kNightHardRestaurant, SaveKey::kNightHardLevel};
        case NightMode::Second: return {SaveKey::kSecondRunRestaurant, SaveKey::kSecondRunLevel};
        case NightMode::SecondHard: return {SaveKey::kSecondRunHardRestaurant, SaveKey::kSecondRunHardLevel};
        default: return {SaveKey::kNightRestaurant, SaveKey::kNightLevel};
    }
}

// Fills the level's fields in `DataSceneInfo` in steps that build on each other: restaurant,
// tables, the row's goal and limit, the orders, and at last the target that is counted from those
// orders. On false the tables have not been read, but `CurSceneId` has already changed.
bool prepareNightLevel() {
    using GameControl::GetIntWithin;
    auto& info = DataSceneInfo;
    const bool second = info.NightSubMode == NightMode::Second || info.NightSubMode == NightMode::SecondHard;
    // The difficulty comes from here and the keys from `NightSubMode`, so the two have to agree
    // for the level number and the table to belong together.
    const bool hard = DataLevelRead::GetBoolGsDiffKn();
    const NightRunKeys keys = nightRunKeys(info.NightSubMode);
    // Has to be set before the tables are read, since `ReadSceneData` is not told the restaurant.
    info.CurSceneId = nightRestaurant(keys.restaurant);
    if (!second && !isNightRestaurant(info.CurSceneId)) return false;
    DataLevelRead::ReadSceneData();
    DataLevelRead::ClearFoodsInfo();
    checkTables(info.CurSceneId, second ? SharedTable::SecondRun : SharedTable::None);

    float moneyFactor = 1;
    if (second) {
        chooseSecondRunRow(hard, keys.level);
        // Asked after the row's goal, fail rule and limit are in place, in this branch and in the
        // other.
        info.TimedLevel = DataLevelRead::GetBoolPeopleNum();
        SecondRunRecord& run = info.SecondRunTable[hard ? 1 : 0];
        // The test is written so that it also catches a value that is not a number. The 1 goes
        // into the record itself, which is where `arrivalInterval` reads it later.
        if (!(run.SpawnInterval > 0)) run.SpawnInterval = 1;  // the gap between arrivals
        // The gap between guests depends on the goal, one slot for each of the three; the clamp
        // keeps the index inside them.
        float& period = run.Period[std::clamp(toInt(info.GoalKind), 0, 2)];
        // `planOrders` wants a number of guests. A limit in seconds is first turned into the
        // guests that fit into it, while a limit in guests is passed on as it is.
        planOrders(info.TimedLevel ? guestsWithin(info.LevelLimit, period, TableRanges::kGuestGap) : info.LevelLimit,
                   run.DishesPerGuest);
    } else {
        const int level = GetIntWithin(keys.level, {0, kMaxLevels - 1});
        const LevelRecord& row = info.LevelTable[level];
        info.GoalKind = row.GoalKind;
        info.FailRule = row.FailRule;
        info.LevelLimit = row.Limit;
        info.TimedLevel = DataLevelRead::GetBoolPeopleNum();
        // `GuestPeriod` serves two ends: in a timed level it is the gap that `guestsWithin` works
        // with, and in the others it is the factor on the coin goal. `nightGoal` ignores the
        // factor when the level is timed, so the two uses do not meet. In the second run the
        // factor stays 1.
        moneyFactor = info.GuestPeriod[level];
        planOrders(info.TimedLevel ? guestsWithin(info.LevelLimit, info.GuestPeriod[level], TableRanges::kGuestGap)
                                   : info.LevelLimit,
                   info.DishesPerGuest[level]);
    }
    GameFoodMenuMoveCom::MenuNeedClear(info.CurSceneId);
    // Needs the orders planned above, as every kind of goal is counted from them or from the
    // number of guests.
    info.GoalTarget = nightGoal(moneyFactor);
    // Comes last because it looks at the finished target; the table's name tells which of the
    // three the row came from.
    refuseGoalOfNothing(second ? kSecondRunTable : hard ? kHardLevelsTable : kLevelsTable);
    return true;
}

}  // namespace LevelPreparation
