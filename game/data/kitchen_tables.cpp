// The readers of a restaurant's foods, stations and counter layout.
#include <fmt/format.h>

#include <algorithm>

#include "data/content_tables.h"
#include "data/menu_counts.h"
#include "data/number_file.h"
#include "data/progress.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/sizes.h"
#include "engine/base/fill.h"

using DataLevelRead::GetBoolMainGs;

namespace {

// The sizes here serve both the checks and the readers, so a change in the file's format means
// changing the size, the range list or layout record, and the matching read call together.
constexpr int kNumbersPerFood = 3 * kUpgradeLevels;
constexpr int kNumbersPerStation = 5 * kUpgradeLevels;
constexpr int kNumbersPerPileLayout = 10;
// With four slots to a station, a holder record is 1 flag, 16 numbers of points, scales and z, 1
// spare, 16 of touch areas and 12 of clocks: 46. A vessel record has two leading numbers and no
// clocks: 2 + 16 + 1 + 16 = 35.
constexpr int kNumbersPerStationLayout = 46;
constexpr int kNumbersPerVesselLayout = 35;
constexpr int kNumbersPerOtherItemLayout = 5;

using namespace TableRanges;
using DataLevelRead::outsideRange;

// Each grade of a food is its unlock level, price and upgrade cost; of a station its unlock level, capacity, cook time,
// burn time and upgrade cost. The first grade of each costs nothing.
template <size_t Fields>
std::string gradesFault(std::span<const double> numbers, const std::array<TableRange, Fields>& ranges) {
    constexpr int kFields = Fields;
    // The field repeats every `kFields` numbers and the grade every `kUpgradeLevels` groups of
    // them. For a food, number 2 is the first grade's upgrade cost and must be exactly 0, while
    // number 5 is the second grade's and is held to the normal cost range.
    for (int position = 0; position < std::ssize(numbers); ++position) {
        const int field = position % kFields;
        const bool firstGrade = position / kFields % kUpgradeLevels == 0;
        const TableRange range = field == kFields - 1 && firstGrade ? TableRange{0, 0} : ranges[field];
        if (!range.holds(numbers[position])) return outsideRange(position, numbers[position], range);
    }
    return {};
}

std::string foodsFault(std::span<const double> numbers) {
    // The field count is spelled out because it cannot be deduced from a braced list. The ranges
    // must stand in the order of the file's fields.
    return gradesFault<kNumbersPerFood / kUpgradeLevels>(numbers, {kUnlockLevels, kPrices, kUpgradeCosts});
}

std::string stationsFault(std::span<const double> numbers) {
    constexpr int kFields = kNumbersPerStation / kUpgradeLevels, kCookTime = 2;
    std::string fault =
        gradesFault<kFields>(numbers, {kUnlockLevels, kStationCapacity, kCookTimes, kBurnTimes, kUpgradeCosts});
    // A second pass over the cook times alone, at positions 2, 7, 12 and so on, because their
    // allowed values have a gap between 0 and the shortest time that a single range cannot
    // express. It is skipped when the first pass has found a fault, so that one is reported.
    for (int position = kCookTime; fault.empty() && position < std::ssize(numbers); position += kFields) {
        if (!cooksInTime(numbers[position]))
            fault = fmt::format("number {} is {}, a cook time of 0 or at least {}", position, numbers[position],
                                kShortestCookTime);
    }
    return fault;
}

// Where an item's numbers stand in a record of the layout table: the flag that says whether the table lays it out,
// then, for its first slot, its picture, scale and z, its touch area and its clock; the other slots follow each. The
// items are piles, stations' holders and vessels, and other pictures.
constexpr int kAbsent = -1;
// Offsets count from the start of one record. The touch and clock offsets may be `kAbsent`, which
// turns off their checks; the picture, scale and z must be set for each kind of item.
struct LayoutRecord {
    int size = 0;
    int slots = 1;
    int at = 0, scale = 0, z = 0;
    int touchAt = kAbsent, touchSize = kAbsent, clockAt = kAbsent, clockScale = kAbsent;
    bool vessel = false;  // drawn on its holder unless it has a touch area of its own
};
constexpr int kLaidOut = 0;

// Number 5, between z and the touch point, is `PileExtra`. It is read but has no range to keep, so
// no offset names it.
constexpr LayoutRecord kPileLayout{
    .size = kNumbersPerPileLayout, .at = 1, .scale = 3, .z = 4, .touchAt = 6, .touchSize = 8};
// A station's slots, after the head of its record: each slot's picture point, then each scale, each z, a spare number,
// each touch point and each touch size; a holder's record goes on with each clock's scale and point.
constexpr LayoutRecord slotRecord(int size, int head, bool vessel) {
    // For a holder (head 1, four slots) this gives pictures at 1, scales at 9, z at 13, the spare
    // at 17, touch points at 18 and touch sizes at 26. The extra 1 in the touch offsets steps over
    // the spare.
    LayoutRecord record{.size = size,
                        .slots = kStationSlots,
                        .at = head,
                        .scale = head + 2 * kStationSlots,
                        .z = head + 3 * kStationSlots,
                        .touchAt = head + 4 * kStationSlots + 1,
                        .touchSize = head + 6 * kStationSlots + 1,
                        .vessel = vessel};
    // A clock's scales come before its points, the reverse of the pictures: for a holder, scales
    // at 34 and points at 38, ending at 46. Vessels keep `kAbsent`, as their records end with the
    // touch sizes.
    if (!vessel) {
        record.clockScale = record.touchSize + 2 * kStationSlots;
        record.clockAt = record.clockScale + kStationSlots;
    }
    return record;
}
constexpr LayoutRecord kHolderLayout = slotRecord(kNumbersPerStationLayout, 1, false);
constexpr LayoutRecord kVesselLayout = slotRecord(kNumbersPerVesselLayout, 2, true);
constexpr LayoutRecord kOtherLayout{.size = kNumbersPerOtherItemLayout, .at = 1, .scale = 3, .z = 4};
// These tie the last field of each layout to its record size, so that an offset and a size cannot
// drift apart unnoticed: 8 + 2 = 10 for a pile, 4 + 1 = 5 for another item.
static_assert(kPileLayout.touchSize + 2 == kPileLayout.size && kOtherLayout.z + 1 == kOtherLayout.size);
static_assert(kHolderLayout.clockAt + 2 * kStationSlots == kHolderLayout.size);
static_assert(kVesselLayout.touchSize + 2 * kStationSlots == kVesselLayout.size);

// Every place of every item in its range: in sight on the counter, or on its holder; at 0,0 where the table lays out
// nothing. A touch point without a touch area is no place.
template <const LayoutRecord& Record>
std::string layoutFault(std::span<const double> numbers) {
    std::string fault;
    for (int first = 0; fault.empty() && first + Record.size <= std::ssize(numbers); first += Record.size) {
        // Does nothing once a fault is found, so the first failure in the order of the checks is
        // the one reported. The position given counts from the start of the array: the scale of
        // the third pile is number 2 * 10 + 3 = 23.
        const auto check = [&](int field, TableRange range) {
            const double number = numbers[first + field];
            if (fault.empty() && !range.holds(number)) fault = outsideRange(first + field, number, range);
        };
        const auto checkPoint = [&](int field, PlaceRange range) {
            check(field, range.x);
            check(field + 1, range.y);
        };
        const bool laidOut = numbers[first + kLaidOut] != 0;
        // An item that is not laid out must have its points at `kNowhere`, yet its scale and z are
        // still held to the usual ranges below.
        const PlaceRange sight = laidOut ? kInSight : kNowhere;
        for (int slot = 0; slot < Record.slots; ++slot) {
            // Points and sizes take two numbers a slot, so the third slot of a holder has its
            // picture at 1 + 2 * 2 = 5. Scales and z take one number and are indexed by the slot
            // directly.
            const auto point = [slot](int field) { return field + 2 * slot; };
            // The first number of the touch size decides whether the slot has a touch area.
            const bool touched = Record.touchSize != kAbsent && numbers[first + point(Record.touchSize)] != 0;
            // A vessel's range depends on its touch area, because without one its point is
            // relative to the holder instead of the counter.
            checkPoint(point(Record.at), laidOut && Record.vessel ? vesselRange(touched) : sight);
            if (touched) checkPoint(point(Record.touchAt), sight);
            if (Record.clockAt != kAbsent) checkPoint(point(Record.clockAt), sight);
            check(Record.scale + slot, kScales);
            check(Record.z + slot, kDepths);
            if (Record.clockScale != kAbsent) check(Record.clockScale + slot, kScales);
        }
    }
    return fault;
}

// The path is built from `CurSceneId`, so the restaurant must be set before any reader here is
// called.
NumberFile restaurantFile(std::string_view pattern) {
    return NumberFile::ifPresent(engine::fill(pattern, DataSceneInfo.CurSceneId));
}

// `storyCount` matters only outside the night market; the night count ignores it.
int foodCount(bool storyCount) {
    return GetBoolMainGs() ? GlobalDataSave::GetSceneFoodsSumGs(DataSceneInfo.CurSceneId)
                           : GlobalDataSave::GetSceneFoodsSum(storyCount);
}

int stationCount() {
    return GetBoolMainGs() ? GlobalDataSave::GetSceneKitsSumGs(DataSceneInfo.CurSceneId)
                           : GlobalDataSave::GetSceneKitsSum();
}

// Every upgrade level of the current restaurant's stations; all zero when the file does not fit.
Grid<StationRecord, kMaxStations, kUpgradeLevels> readStations() {
    Grid<StationRecord, kMaxStations, kUpgradeLevels> stations{};
    if (!hasContent(DataSceneInfo.CurSceneId)) return stations;
    const NumberFile file = restaurantFile(kStationsTable);
    NumberReader numbers = file.array("ArrayKitchenData");
    // The array must have exactly the length that the station count calls for. A shorter or longer
    // one would shift numbers into the wrong stations, so it is refused whole.
    if (numbers.remaining() != kNumbersPerStation * stationCount()) return stations;
    for (int station = 0; station < stationCount(); ++station) {
        // The reader moves on with each call, so the nesting must follow the file: station by
        // station, grade by grade, five numbers each.
        for (StationRecord& record : stations[station]) {
            numbers.read(record.UnlockLevel, record.SlotCount, record.CookTime, record.BurnTime, record.Spare);
            // A negative capacity becomes 0, a station without slots.
            record.SlotCount = std::max(0, record.SlotCount);
        }
    }
    return stations;
}

constexpr int kNoUpgradeLevel = -1;

// In the night market's main run stations grow with the level, not by purchase.
int growNightStation(int station) {
    // With unlock levels 3 and 8 for the first two grades and higher ones after, level 8 gives
    // grade 1 and marks the station as new; level 9 gives the same grade without the mark, and
    // level 2 gives `kNoUpgradeLevel`. The loop runs through each grade so that the last one
    // reached wins. The unlock levels come from `StationTable`, which `ReadSceneKitsData` must
    // have filled for this restaurant.
    const int level = nightLevelNumber();
    int reached = kNoUpgradeLevel;
    for (int upgrade = 0; upgrade < kUpgradeLevels; ++upgrade) {
        const int unlockLevel = DataSceneInfo.StationTable[station][upgrade].UnlockLevel;
        if (level >= unlockLevel) reached = upgrade;
        if (level == unlockLevel) DataGameKitchenData.StationNewAtLevel[station] = true;
    }
    return reached;
}

// The result is an index into a station's grades, or `kNoUpgradeLevel` for none. Normal
// restaurants use the level bought by the player, the night catalogue has none, and the night
// market's hard and second runs use the top grade.
int settleUpgradeLevel(int station) {
    if (!GetBoolMainGs()) return DataSceneInfo.StationLevel[DataSceneInfo.CurSceneId][station];
    switch (DataSceneInfo.NightSubMode) {
        case NightMode::Main: return growNightStation(station);
        case NightMode::Catalogue: return kNoUpgradeLevel;
        default: return kUpgradeLevels - 1;
    }
}

void readPiles(NumberReader numbers) {
    auto& layout = GameSaveData;
    for (int i = 0; i < kMaxFoods; ++i) {
        // The fields follow `kPileLayout`, with two numbers for each point and size: 1 + 2 + 1 + 1
        // + 1 + 2 + 2 = 10.
        numbers.read(layout.PileFlags[i].PileShown, layout.PilePlace[i].PilePos, layout.PileScale[i], layout.PileZ[i],
                     layout.PileFlags[i].PileExtra, layout.PilePlace[i].PileTouchPos, layout.PileTouchSize[i]);
    }
}

void readSlots(NumberReader numbers) {
    // `StationCount` must already be that of this restaurant, so `ReadGoodsData` or
    // `ReadSceneKitsData` comes first. Three stations need 138 numbers; at any other length the
    // slots keep their cleared values.
    if (numbers.remaining() != kNumbersPerStationLayout * GoodsData.StationCount) return;
    auto& layout = GameSaveData;
    for (int i = 0; i < kMaxStations; ++i) {
        // Each grid argument takes the numbers of a station's four slots in one go, which is why
        // the file groups them by field and not by slot.
        numbers.read(layout.StationInts[i][0], layout.SlotPos[i], layout.SlotScale[i], layout.SlotZ[i],
                     layout.StationInts[i][3], layout.SlotTouchPos[i], layout.SlotTouchSize[i], layout.ClockScale[i],
                     layout.ClockPos[i]);
    }
}

void readVessels(NumberReader numbers) {
    if (numbers.remaining() != kNumbersPerVesselLayout * GoodsData.StationCount) return;
    auto& layout = GameSaveData;
    for (int i = 0; i < kMaxStations; ++i) {
        // Two leading numbers here, against one in `readSlots`, give the vessel layout its head of
        // 2. The two readers fill different columns of `StationInts`.
        numbers.read(layout.StationInts[i][1], layout.StationInts[i][2], layout.VesselPos[i], layout.VesselScale[i],
                     layout.VesselZ[i], layout.StationInts[i][4], layout.VesselTouchPos[i], layout.VesselTouchSize[i]);
    }
}

void readOtherItems(NumberReader numbers) {
    auto& layout = GameSaveData;
    for (int i = 0; i < kMaxOtherItems; ++i) {
        numbers.read(layout.OtherShown[i], layout.OtherPos[i], layout.OtherScale[i], layout.OtherZ[i]);
    }
}

}  // namespace

namespace DataLevelRead {

// Works from the restaurant passed in and not from `CurSceneId`, so `unreadableTables` can check
// one that is not open. A table that is not the kitchen's gives an empty list, and the caller adds
// the level arrays itself.
std::vector<TableArray> kitchenTableArrays(std::string_view table, int restaurant) {
    const bool night = isNightRestaurant(restaurant);
    const int foods =
        night ? GlobalDataSave::GetSceneFoodsSumGs(restaurant) : GlobalDataSave::GetSceneFoodsSum(restaurant);
    const int stations =
        night ? GlobalDataSave::GetSceneKitsSumGs(restaurant) : GlobalDataSave::GetSceneKitsSum(restaurant);
    if (table == kFoodsTable) return {{"ArrayFoodsData", kNumbersPerFood * foods, foodsFault}};
    if (table == kStationsTable) return {{"ArrayKitchenData", kNumbersPerStation * stations, stationsFault}};
    if (table != kLayoutTable) return {};
    // The first three lengths grow with the restaurant's foods and stations; the last is the same
    // for each restaurant.
    return {{"FoodsInfo", kNumbersPerPileLayout * foods, layoutFault<kPileLayout>},
            {"KitchenInfo", kNumbersPerStationLayout * stations, layoutFault<kHolderLayout>},
            {"KitchenVes", kNumbersPerVesselLayout * stations, layoutFault<kVesselLayout>},
            {"OtherInfo", kNumbersPerOtherItemLayout * kMaxOtherItems, layoutFault<kOtherLayout>}};
}

void ReadSceneFoodsData(bool storyCount) {
    // The count is set and the old table cleared before anything can fail, so an absent or misfit
    // file leaves empty records and not those of the previous restaurant.
    GoodsData.FoodCount = foodCount(storyCount);
    DataSceneInfo.DishTable = {};
    if (!hasContent(DataSceneInfo.CurSceneId)) return;
    const NumberFile file = restaurantFile(kFoodsTable);
    NumberReader numbers = file.array("ArrayFoodsData");
    if (numbers.remaining() != kNumbersPerFood * GoodsData.FoodCount) return;
    for (auto& food : DataSceneInfo.DishTable) {
        for (FoodRecord& record : food) numbers.read(record.UnlockLevel, record.Price, record.UpgradeCost);
    }
}

void ReadSceneKitsData() {
    GoodsData.StationCount = stationCount();
    // Keeps each grade, unlike `ReadGoodsData`, which keeps one grade per station.
    DataSceneInfo.StationTable = readStations();
}

// In the night market's main run this must come after `ReadSceneKitsData`, because the grades are
// settled from `StationTable` and not from the copy read here.
void ReadGoodsData() {
    GoodsData.FoodCount = foodCount(false);
    GoodsData.StationCount = stationCount();
    GoodsData.StationRecords = {};
    const auto stations = readStations();
    for (int station = 0; station < GoodsData.StationCount; ++station) {
        const int upgrade = settleUpgradeLevel(station);
        // A station with no grade yet keeps the empty record set above.
        if (0 <= upgrade && upgrade < kUpgradeLevels) GoodsData.StationRecords[station] = stations[station][upgrade];
    }
}

void ReadEditorData() {
    // Cleared first because the slot and vessel readers may return without writing, which would
    // otherwise leave the last restaurant's counter in place.
    GameSaveData = {};
    const NumberFile file = restaurantFile(kLayoutTable);
    readPiles(file.array("FoodsInfo"));
    readSlots(file.array("KitchenInfo"));
    readVessels(file.array("KitchenVes"));
    readOtherItems(file.array("OtherInfo"));
}

}  // namespace DataLevelRead
