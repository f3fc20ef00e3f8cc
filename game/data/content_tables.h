// Reads the number tables under "DataCsv/" into the global records, for the restaurant `CurSceneId`.
//
// A broken food, station or layout table gives an empty kitchen, never the last restaurant's; a broken level table
// leaves the old one. A number that will index an array is brought into its range.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_ranges.h"

// The files of a restaurant's own tables, filled with its number.
inline constexpr std::string_view kFoodsTable = "DataCsv/GoodsInfo/Json_Foods_%d.json";
inline constexpr std::string_view kStationsTable = "DataCsv/GoodsInfo/Json_Kits_%d.json";
inline constexpr std::string_view kLayoutTable = "DataCsv/EditorData/Data_%d_Level.json";
inline constexpr std::string_view kLevelsTable = "DataCsv/LevelInfo/Json_Level_%d.json";
inline constexpr std::string_view kHardLevelsTable = "DataCsv/LevelInfoKn/Json_Level_%d_Kn.json";
inline constexpr std::array kRestaurantTables{kFoodsTable, kStationsTable, kLayoutTable, kLevelsTable,
                                              kHardLevelsTable};
// The rows of both stalls' second run in the night market.
inline constexpr std::string_view kSecondRunTable = "DataCsv/LevelInfo/LevelDataComHj.json";

// The numbers of free play's levels, for every campaign restaurant.
inline constexpr std::string_view kFreePlayTable = "DataCsv/LevelInfo/LevelDataComYs.json";

namespace DataLevelRead {

// Those of the restaurant's tables that are missing, no JSON object, without an array at the length that its reader
// takes, or with a number outside `TableRanges`, each logged as a "data error". Its kitchen cannot be played with
// them: it would have no foods, stations or guests, or a level that never ends.
std::vector<std::string> unreadableTables(int restaurant);

// False, logged as a "data error", when `kSecondRunTable` is missing, does not hold the rows of both stalls or holds a
// number outside `TableRanges`.
bool secondRunTableFits();
// The same for `kFreePlayTable`.
bool freePlayTableFits();

// What is wrong with the numbers of an array, as "number 12 is 0, not 1 to 600"; empty when nothing is.
using NumbersFault = std::string (*)(std::span<const double>);
std::string outsideRange(int position, double value, TableRange range);

// An array that a table must hold, at the length that its reader takes, with numbers that its kitchen can play.
struct TableArray {
    std::string_view member;
    int length;
    NumbersFault fault = nullptr;  // none: any numbers will do
};
// Those of a food, station or layout table of `kRestaurantTables`, for the restaurant's foods and stations; none for
// another table.
std::vector<TableArray> kitchenTableArrays(std::string_view table, int restaurant);

// All that level entry needs: foods, stations, and the level table of the current mode.
void ReadSceneData();

// `DishTable` and `FoodCount`. With `storyCount` the count is that of the campaign's restaurant.
void ReadSceneFoodsData(bool storyCount);
// `StationTable` and `StationCount`.
void ReadSceneKitsData();
// `StationRecords` at their current upgrade levels, and both counts. In the night market `StationTable` must be read.
void ReadGoodsData();
// `GameSaveData`. `StationCount` must be set.
void ReadEditorData();

// The level tables: normal, hard, and the night market's second run.
void ReadSceneLevelData();
void ReadSceneLevelDataMainKn();
void ReadSceneLevelDataHuoJi();

// The free-play numbers of all restaurants, and those of one restaurant at top difficulty.
void ReadLevelComDataYs();
void ReadLevelComDataYsEm(int restaurant);

}  // namespace DataLevelRead
