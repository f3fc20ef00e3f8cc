// The readers of what a restaurant's levels ask of the player, in each mode.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "data/content_tables.h"
#include "data/number_file.h"
#include "data/queries.h"
#include "data/scene_info.h"
#include "engine/base/fill.h"
#include "engine/base/log.h"

namespace {

using namespace TableRanges;
using DataLevelRead::outsideRange;

// Each row: goal kind, fail rule, limit, pace, dishes per guest, `sixth`, spawn interval. Its guests and dishes must
// fit the level's records too.
std::string levelsFault(std::span<const double> numbers, TableRange sixth) {
    const std::array<TableRange, kRowNumbers> ranges{kGoalKinds,      kFailRules, kLimits, kPace,
                                                     kDishesPerGuest, sixth,      kSpawn};
    for (int position = 0; position < std::ssize(numbers); ++position) {
        const TableRange range = ranges[position % kRowNumbers];
        if (!range.holds(numbers[position])) return outsideRange(position, numbers[position], range);
    }
    for (int level = 0; level < std::ssize(numbers) / kRowNumbers; ++level) {
        const auto row = numbers.subspan(level * kRowNumbers, kRowNumbers);
        const int limit = static_cast<int>(row[2]);
        const int guests = limit > kGuests.most ? guestsWithin(limit, static_cast<float>(row[3]), kGuestGap) : limit;
        const int dishes = dishesOf(guests, static_cast<float>(row[4]));
        if (!kPlannedGuests.holds(guests) || !kPlannedDishes.holds(dishes))
            return fmt::format("level {} has {} guests and {} dishes, not 1 to {} and 1 to {}", level + 1, guests,
                               dishes, kPlannedGuests.most, kPlannedDishes.most);
    }
    return {};
}

// In the normal campaign the sixth number is the coin goal in percent, elsewhere a special play kind.
std::string campaignLevelsFault(std::span<const double> numbers) { return levelsFault(numbers, kCoinPercent); }
std::string playKindLevelsFault(std::span<const double> numbers) { return levelsFault(numbers, kPlayKinds); }

// Each field of a repeating record in its own range; `first` says where the records start.
std::string recordsFault(std::span<const double> numbers, std::span<const TableRange> ranges, int first = 0) {
    for (int position = first; position < std::ssize(numbers); ++position) {
        const TableRange range = ranges[(position - first) % ranges.size()];
        if (!range.holds(numbers[position])) return outsideRange(position, numbers[position], range);
    }
    return {};
}

// An array that is of use only at its exact length, with numbers in range.
struct Shape {
    std::string_view member;
    int length;
    std::string_view complaint = "data error";
    DataLevelRead::NumbersFault fault = nullptr;
};

constexpr int kUntimedNumbers = 2 * kCampaignRestaurants;  // they lead the free-play table
constexpr int kTimedNumbersPerRestaurant = 6;              // a pair for each difficulty
constexpr int kSecondRunNumbersPerRestaurant = 10;

// Each stall's two rows: the seconds a guest for each goal kind, dishes per guest, spawn interval.
std::string secondRunFault(std::span<const double> numbers) {
    constexpr TableRange kRow[] = {kPace, kPace, kPace, kDishesPerGuest, kSpawn};
    return recordsFault(numbers, kRow);
}

// Dishes per guest of a level without a clock for each restaurant, then the seconds a guest and the dishes per guest
// of a timed level at each difficulty. The first number of each restaurant's pair is not used.
std::string freePlayFault(std::span<const double> numbers) {
    constexpr TableRange kUnused{-1e9, 1e9};  // all that a table file holds
    constexpr TableRange kUntimed[] = {kUnused, kDishesPerGuest};
    constexpr TableRange kTimed[] = {kFreePlayPace, kDishesPerGuest};
    const std::string fault = recordsFault(numbers.first(kUntimedNumbers), kUntimed);
    return fault.empty() ? recordsFault(numbers, kTimed, kUntimedNumbers) : fault;
}

constexpr Shape kLevels{"SceneLevelData", kRowNumbers* kMaxLevels};
constexpr Shape kSecondRun{"ComLevelDataYs", kSecondRunNumbersPerRestaurant* kNightRestaurants, "data error",
                           secondRunFault};
constexpr Shape kFreePlay{"ComLevelDataYs", kUntimedNumbers + kTimedNumbersPerRestaurant* kCampaignRestaurants,
                          "YingSheng Error", freePlayFault};

// A level table of the restaurant, normal or hard.
Shape levelsOf(std::string_view pattern, int restaurant) {
    Shape shape = kLevels;
    const bool percent = pattern == kLevelsTable && isCampaignRestaurant(restaurant);
    shape.fault = percent ? campaignLevelsFault : playKindLevelsFault;
    return shape;
}

std::optional<NumberReader> numbersOf(const NumberFile& file, const Shape& shape) {
    if (!file.readable()) return std::nullopt;
    const NumberReader numbers = file.array(shape.member);
    if (numbers.remaining() == shape.length) return numbers;
    engine::logLine(shape.complaint);
    return std::nullopt;
}

// Whether a shared table can be read and played, saying what is wrong with one that cannot.
bool fits(std::string_view path, const Shape& shape) {
    const NumberFile file(path);
    if (!numbersOf(file, shape)) return false;
    const std::string fault = shape.fault(file.numbers(shape.member));
    if (!fault.empty()) engine::log("data error: {} has {} where {}", path, shape.member, fault);
    return fault.empty();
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

std::string outsideRange(int position, double value, TableRange range) {
    return fmt::format("number {} is {}, not {} to {}", position, value, range.least, range.most);
}

std::vector<std::string> unreadableTables(int restaurant) {
    std::vector<std::string> unreadable;
    for (const std::string_view pattern : kRestaurantTables) {
        const std::string file = engine::fill(pattern, restaurant);
        const NumberFile table = NumberFile::ifPresent(file);
        std::vector<TableArray> arrays = kitchenTableArrays(pattern, restaurant);
        if (pattern == kLevelsTable || pattern == kHardLevelsTable) {
            const Shape levels = levelsOf(pattern, restaurant);
            arrays.push_back({levels.member, levels.length, levels.fault});
        }
        std::string fault;
        for (const TableArray& array : arrays) {
            const std::span<const double> numbers = table.numbers(array.member);
            if (std::ssize(numbers) != array.length) {
                fault = fmt::format("has no {} of {} numbers", array.member, array.length);
            } else if (array.fault) {
                fault = array.fault(numbers);
                if (!fault.empty()) fault = fmt::format("has {} where {}", array.member, fault);
            }
            if (!fault.empty()) break;
        }
        if (table.readable() && fault.empty()) continue;
        if (table.readable()) engine::log("data error: {} {}", file, fault);
        unreadable.push_back(file);
    }
    return unreadable;
}

bool secondRunTableFits() { return fits(kSecondRunTable, kSecondRun); }
bool freePlayTableFits() { return fits(kFreePlayTable, kFreePlay); }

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
    const NumberFile file(kFreePlayTable);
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
    const NumberFile file(kFreePlayTable);
    auto numbers = numbersOf(file, kFreePlay);
    if (!numbers) return;
    numbers->skip(kUntimedNumbers + kTimedNumbersPerRestaurant * restaurant + 2 * toInt(Difficulty::Top));
    numbers->read(DataSceneInfo.YsTopPeriod, DataSceneInfo.YsTopDishes);
}

}  // namespace DataLevelRead
