// Reads the number tables under "DataCsv/" into the global records, for the restaurant `CurSceneId`.
//
// A broken food, station or layout table gives an empty kitchen, never the last restaurant's; a broken level table
// leaves the old one. A number that will index an array is brought into its range.
#pragma once

namespace DataLevelRead {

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
