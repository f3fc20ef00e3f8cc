/*
 * Defines the global records, which are shared by whatever includes their headers, and puts them
 * back to their default values in one call.
 */
#include "data/records.h"

DataSceneInfoStruct DataSceneInfo;
DataServerStruct DataServerData;
PublicDataBaseStruct PublicDataBase;
DataGameKitchenStruct DataGameKitchenData;
DataThingStruct DataThingData;
DataGameSaveStruct DataGameSave;
std::vector<std::vector<int>> ALL_LEVEL_DATA;
GoodsDataStruct GoodsData;
GameSaveDataStruct GameSaveData;

// A record added above needs its line here too, or its old value survives a reset.
void resetGlobalRecords() {
    DataSceneInfo = {};
    DataServerData = {};
    PublicDataBase = {};
    DataGameKitchenData = {};
    DataThingData = {};
    DataGameSave = {};
    ALL_LEVEL_DATA.clear();
    GoodsData = {};
    GameSaveData = {};
}
