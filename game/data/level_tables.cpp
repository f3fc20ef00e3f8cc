// The readers of what a restaurant's levels ask of the player, in each mode.
#include <algorithm>
#include <optional>

#include "data/content_tables.h"
#include "data/number_file.h"
#include "data/queries.h"
#include "data/scene_info.h"
#include "engine/base/fill.h"
#include "engine/base/log.h"

namespace {

// An array that is of use only at its exact length.
struct Shape {
    std::string_view member;
    int length;
    std::string_view complaint = "data error";
};

constexpr int kUntimedNumbers = 2 * kCampaignRestaurants;  // they lead the free-play table
constexpr int kTimedNumbersPerRestaurant = 6;              // a pair for each difficulty
constexpr int kSecondRunNumbersPerRestaurant = 10;

constexpr Shape kLevels{"SceneLevelData", 7 * kMaxLevels};
constexpr Shape kSecondRun{"ComLevelDataYs", kSecondRunNumbersPerRestaurant* kNightRestaurants};
constexpr Shape kFreePlay{"ComLevelDataYs", kUntimedNumbers + kTimedNumbersPerRestaurant* kCampaignRestaurants,
                          "YingSheng Error"};
constexpr std::string_view kFreePlayFile = "DataCsv/LevelInfo/LevelDataComYs.json";

std::optional<NumberReader> numbersOf(const NumberFile& file, const Shape& shape) {
    if (!file.readable()) return std::nullopt;
    const NumberReader numbers = file.array(shape.member);
    if (numbers.remaining() == shape.length) return numbers;
    engine::logLine(shape.complaint);
    return std::nullopt;
}

// What a level's sixth number means depends on the file.
void readLevels(std::string_view pattern, std::array<int, kMaxLevels>& sixthNumbers) {
    auto& info = DataSceneInfo;
    if (!hasContent(info.CurSceneId)) return;
    const auto file = NumberFile::ifPresent(engine::fill(pattern, info.CurSceneId));
    auto numbers = numbersOf(file, kLevels);
    if (!numbers) return;
    for (int level = 0; level < kMaxLevels; ++level) {
        LevelRecord& record = info.LevelTable[level];
        int goal = 0, rule = 0;
        numbers->read(goal, rule, record.Limit, info.GuestPeriod[level], info.DishesPerGuest[level],
                      sixthNumbers[level], info.SpawnInterval[level]);
        record.GoalKind = std::clamp(static_cast<Goal>(goal), Goal::Coins, Goal::Hearts);
        record.FailRule = std::clamp(static_cast<FailOn>(rule), FailOn::Nothing, FailOn::Anything);
        record.Limit = std::max(0, record.Limit);
    }
}

}  // namespace

namespace DataLevelRead {

std::vector<std::string> unreadableTables(int restaurant) {
    std::vector<std::string> unreadable;
    for (const std::string_view pattern : kRestaurantTables) {
        const std::string file = engine::fill(pattern, restaurant);
        const NumberFile table = NumberFile::ifPresent(file);
        std::vector<TableArray> arrays = kitchenTableArrays(pattern, restaurant);
        if (pattern == kLevelsTable || pattern == kHardLevelsTable) arrays.push_back({kLevels.member, kLevels.length});
        const auto misfit = std::ranges::find_if(
            arrays, [&](const TableArray& array) { return table.array(array.member).remaining() != array.length; });
        if (table.readable() && misfit == arrays.end()) continue;
        if (table.readable())
            engine::log("data error: {} has no {} of {} numbers", file, misfit->member, misfit->length);
        unreadable.push_back(file);
    }
    return unreadable;
}

bool secondRunTableFits() { return numbersOf(NumberFile(kSecondRunTable), kSecondRun).has_value(); }

void ReadSceneData() {
    ReadSceneFoodsData(false);
    ReadSceneKitsData();
    if (!GetBoolMainGs()) {
        if (DataSceneInfo.PlayMode == Mode::Campaign) ReadSceneLevelData();
        if (DataSceneInfo.PlayMode == Mode::HardCampaign) ReadSceneLevelDataMainKn();
        return;
    }
    switch (DataSceneInfo.NightSubMode) {
        case NightMode::Main: return ReadSceneLevelData();
        case NightMode::MainHard: return ReadSceneLevelDataMainKn();
        case NightMode::Second:
        case NightMode::SecondHard: return ReadSceneLevelDataHuoJi();
        case NightMode::Catalogue: return;
    }
}

void ReadSceneLevelData() {
    readLevels(kLevelsTable, GetBoolMainGs() ? DataSceneInfo.PlayKind : DataSceneInfo.CoinTargetPercent);
}

void ReadSceneLevelDataMainKn() { readLevels(kHardLevelsTable, DataSceneInfo.PlayKind); }

void ReadSceneLevelDataHuoJi() {
    if (!isNightRestaurant(DataSceneInfo.CurSceneId)) return;
    const NumberFile file(kSecondRunTable);
    auto numbers = numbersOf(file, kSecondRun);
    if (!numbers) return;
    numbers->skip(kSecondRunNumbersPerRestaurant * (DataSceneInfo.CurSceneId - kFirstNightRestaurant));
    for (SecondRunRecord& row : DataSceneInfo.SecondRunTable) {
        numbers->read(row.Period, row.DishesPerGuest, row.SpawnInterval);
    }
}

void ReadLevelComDataYs() {
    const NumberFile file(kFreePlayFile);
    auto numbers = numbersOf(file, kFreePlay);
    if (!numbers) return;
    auto& info = DataSceneInfo;
    for (int r = 0; r < kCampaignRestaurants; ++r)
        numbers->read(info.YsTableA[r].Spare, info.YsTableB[r].DishesUntimed);
    for (int r = 0; r < kCampaignRestaurants; ++r) {
        numbers->read(info.YsTableA[r].Period, info.YsTableB[r].Dishes, info.YsHardPeriod[r], info.YsHardDishes[r]);
        numbers->skip(2);  // the top difficulty
    }
}

void ReadLevelComDataYsEm(int restaurant) {
    if (!isCampaignRestaurant(restaurant)) return;
    const NumberFile file(kFreePlayFile);
    auto numbers = numbersOf(file, kFreePlay);
    if (!numbers) return;
    numbers->skip(kUntimedNumbers + kTimedNumbersPerRestaurant * restaurant + 2 * toInt(Difficulty::Top));
    numbers->read(DataSceneInfo.YsTopPeriod, DataSceneInfo.YsTopDishes);
}

}  // namespace DataLevelRead
