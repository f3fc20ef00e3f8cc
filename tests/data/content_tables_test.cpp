/*
 * Checks how the JSON tables of foods, stations, levels and kitchen layouts reach the global
 * records. The tests write asset files whose numbers equal their own positions, so an expected
 * value tells which place in the array a field was read from. Readers take their choice of file
 * and row from DataSceneInfo, which is why tests set restaurant, mode and station levels before
 * they read. Later tests feed in damaged, short and overlong files and look at what is emptied,
 * cut or kept.
 */
#include "data/content_tables.h"

#include <span>
#include <tuple>

#include "data/progress.h"
#include "tests/data/data_fixture.h"

using namespace DataLevelRead;
using engine::Point;
using engine::Size;
using testing::FieldsAre;

namespace {

// A member whose every number is its own position, counted from `first`.
std::string counting(std::string_view member, int length, int first = 0) {
    // For example, length 3 and first 5 give "member":[5,6,7]. The enclosing braces are left to
    // the caller, so that several members can share one object.
    std::string text = fmt::format("\"{}\":[", member);
    for (int i = 0; i < length; ++i) text += fmt::format("{}{}", i > 0 ? "," : "", first + i);
    return text + "]";
}

constexpr const char* kFoodFile = "DataCsv/GoodsInfo/Json_Foods_0.json";
constexpr const char* kStationFile = "DataCsv/GoodsInfo/Json_Kits_0.json";
constexpr const char* kLayoutFile = "DataCsv/EditorData/Data_0_Level.json";
constexpr const char* kLevelFile = "DataCsv/LevelInfo/Json_Level_0.json";
constexpr const char* kFreePlayFile = "DataCsv/LevelInfo/LevelDataComYs.json";

// Starts in the first restaurant, which has seven foods and three stations.
class ContentTables : public DataFixture {
protected:
    void writeTable(std::string_view file, const std::string& members) { writeAsset(file, "{" + members + "}"); }

    void writeFirstRestaurant() {
        // Array lengths follow from the records: a food has 3 levels of 3 numbers, a station 3
        // levels of 5, and 280 is 40 levels of 7. The 256 are 32 pairs followed by 32 groups of
        // six.
        writeTable(kFoodFile, counting("ArrayFoodsData", 7 * 9));
        writeTable(kStationFile, counting("ArrayKitchenData", 3 * 15));
        writeTable(kLevelFile, counting("SceneLevelData", 280));
        writeTable(kFreePlayFile, counting("ComLevelDataYs", 256));
        writeTable(kLayoutFile, counting("FoodsInfo", 70) + "," + counting("KitchenInfo", 3 * 46) + "," +
                                    counting("KitchenVes", 3 * 35) + "," + counting("OtherInfo", 10));
    }

    static void readEverything() {
        ReadSceneData();
        ReadGoodsData();
        ReadEditorData();
        ReadLevelComDataYs();
        // 31 is the last restaurant index of the free play table, whose group of six ends with the
        // numbers 254 and 255 that are expected in YsTopPeriod and YsTopDishes.
        ReadLevelComDataYsEm(31);
    }
};

TEST_F(ContentTables, FoodsStationsAndLevelsAreReadByPosition) {
    writeFirstRestaurant();
    // Must be set before reading, because ReadGoodsData picks each station's row by its level.
    // Station 1 at level 2 starts at 1 * 15 + 2 * 5 = 25; station 2 at level 3 has no row, so its
    // slot count stays 0.
    DataSceneInfo.StationLevel[0] = {0, 2, 3};
    readEverything();

    const auto& info = DataSceneInfo;
    // Food 6 at level 1 starts at 6 * 9 + 1 * 3 = 57.
    EXPECT_THAT(info.DishTable[6][1], FieldsAre(57, 58, 59));
    EXPECT_THAT(info.StationTable[2][1], FieldsAre(35, 36, 37, 38, 39));
    EXPECT_THAT(GoodsData.StationRecords[1], FieldsAre(25, 26, 27, 28, 29));
    EXPECT_EQ(GoodsData.StationRecords[2].SlotCount, 0) << "there is no fourth upgrade level";
    EXPECT_THAT(info.LevelTable[0], FieldsAre(Goal::Coins, FailOn::Anger, 2));
    // Level 39 starts at 39 * 7 = 273. The numbers 273 and 274 are no valid kinds and are brought
    // into range, while the limit 275 is taken as it is.
    EXPECT_THAT(info.LevelTable[39], FieldsAre(Goal::Hearts, FailOn::Anything, 275)) << "kinds stay in range";
    EXPECT_EQ(
        (std::tuple(info.GuestPeriod[1], info.DishesPerGuest[1], info.CoinTargetPercent[1], info.SpawnInterval[1])),
        std::tuple(10, 11, 12, 13));
    // The first number comes from the pairs (1 * 2 = 2), the second from the groups of six that
    // start at 64 (64 + 1 * 6 = 70).
    EXPECT_THAT(info.YsTableA[1], FieldsAre(2, 70));
    EXPECT_THAT(info.YsTableB[1], FieldsAre(3, 71));
    EXPECT_EQ((std::array{info.YsHardPeriod[31], info.YsHardDishes[31], info.YsTopPeriod, info.YsTopDishes}),
              (std::array<float, 4>{252, 253, 254, 255}));
}

TEST_F(ContentTables, TheLayoutIsReadByPosition) {
    writeFirstRestaurant();
    readEverything();

    const auto& l = GameSaveData;
    // A pile takes ten numbers, so pile 1 covers 10 to 19.
    EXPECT_THAT(l.PileFlags[1], FieldsAre(10, 15));
    EXPECT_THAT(l.PilePlace[1], FieldsAre(Point(11, 12), Point(16, 17)));
    EXPECT_THAT(std::tie(l.PileScale[1], l.PileZ[1], l.PileTouchSize[1]), FieldsAre(13, 14, Size(18, 19)));
    // A station takes 46 numbers, with four slots in each block. Positions start at 1, so slot 3
    // is at 1 + 3 * 2 = 7; clock positions start at 38, so slot 3 of station 2 is at 2 * 46 + 38 +
    // 6 = 136.
    EXPECT_THAT(std::tie(l.SlotPos[0][3], l.SlotScale[0][3], l.SlotZ[0][3], l.SlotTouchPos[0][3], l.SlotTouchSize[0][3],
                         l.ClockScale[0][3], l.ClockPos[2][3]),
                FieldsAre(Point(7, 8), 12, 16, Point(24, 25), Size(32, 33), 37, Point(136, 137)));
    // Vessels take 35 numbers per station. Touch sizes start at 27, so the fourth of station 2 is
    // at 2 * 35 + 27 + 6 = 103.
    EXPECT_THAT(std::tie(l.VesselPos[0][0], l.VesselScale[0][0], l.VesselZ[0][0], l.VesselTouchPos[0][0],
                         l.VesselTouchSize[2][3]),
                FieldsAre(Point(2, 3), 10, 14, Point(19, 20), Size(103, 104)));
    EXPECT_THAT(std::tie(l.OtherShown[1], l.OtherPos[1], l.OtherScale[1], l.OtherZ[1]),
                FieldsAre(5, Point(6, 7), 8, 9));
}

TEST_F(ContentTables, TheModeChoosesTheLevelTable) {
    writeTable(kLevelFile, counting("SceneLevelData", 280, 1000));
    writeTable("DataCsv/LevelInfoKn/Json_Level_0_Kn.json", counting("SceneLevelData", 280, 2000));
    writeTable("DataCsv/LevelInfo/Json_Level_101.json", counting("SceneLevelData", 280, 3000));
    writeTable("DataCsv/LevelInfoKn/Json_Level_101_Kn.json", counting("SceneLevelData", 280, 4000));
    writeTable("DataCsv/LevelInfo/LevelDataComHj.json", counting("ComLevelDataYs", 20));
    // Each file counts from its own thousand, so the result names its source: 2005 is position 5
    // of the Kn table. Restaurant 0 goes by the play mode and ignores the night mode, while 101
    // does the reverse. Position 5 is a coin percentage in the plain campaign and a play kind in
    // the other tables.
    const struct {
        int restaurant;
        Mode mode;
        NightMode nightMode;
        int coinPercent, playKind;
        float secondRunInterval;
    } cases[] = {
        {0, Mode::Campaign, NightMode::MainHard, 1005, 0, 0},
        {0, Mode::HardCampaign, NightMode::Main, 0, 2005, 0},
        {0, Mode::Money, NightMode::Main, 0, 0, 0},
        {101, Mode::HardCampaign, NightMode::Main, 0, 3005, 0},
        {101, Mode::Campaign, NightMode::MainHard, 0, 4005, 0},
        {101, Mode::Campaign, NightMode::Second, 0, 0, 19},
        {100, Mode::Campaign, NightMode::SecondHard, 0, 0, 9},
        {101, Mode::Campaign, NightMode::Catalogue, 0, 0, 0},
    };
    for (const auto& [restaurant, mode, nightMode, coinPercent, playKind, secondRunInterval] : cases) {
        // Replacing the whole record clears what the last case read; otherwise the zeros expected
        // for tables that are not read would show old numbers.
        auto& info = DataSceneInfo = {.CurSceneId = restaurant, .PlayMode = mode, .NightSubMode = nightMode};
        ReadSceneData();
        EXPECT_THAT(std::tie(info.CoinTargetPercent[0], info.PlayKind[0], info.SecondRunTable[1].SpawnInterval),
                    FieldsAre(coinPercent, playKind, secondRunInterval));
    }
}

TEST_F(ContentTables, NightMarketStationsGrowWithTheLevel) {
    // The first station's upgrades unlock at levels 1, 6 and 11, with 2, 7 and 12 slots.
    writeTable("DataCsv/GoodsInfo/Json_Kits_100.json", counting("ArrayKitchenData", 11 * 15, 1));
    // The stored level counts from 0, one behind the level shown: stored 4 is level 5 and keeps 2
    // slots, stored 5 is level 6 and unlocks 7. An upgrade is new only at the very level that
    // unlocks it. The second mode gives the full 12 slots even at stored level 0.
    const struct {
        NightMode mode;
        int storedLevel, slots;
        bool isNew;
    } cases[] = {{NightMode::Main, 4, 2, false},
                 {NightMode::Main, 5, 7, true},
                 {NightMode::Main, 20, 12, false},
                 {NightMode::Second, 0, 12, false},
                 {NightMode::Catalogue, 5, 0, false}};
    for (const auto& [mode, storedLevel, slots, isNew] : cases) {
        resetGlobalRecords();
        DataSceneInfo.CurSceneId = 100;
        DataSceneInfo.NightSubMode = mode;
        save({{"Int_Game_Gs_Scene_Level", storedLevel}});
        ReadSceneKitsData();
        ReadGoodsData();
        EXPECT_EQ(GoodsData.StationRecords[0].SlotCount, slots) << storedLevel;
        EXPECT_EQ(DataGameKitchenData.StationNewAtLevel[0], isNew) << storedLevel;
    }
}

TEST_F(ContentTables, ABrokenFileEmptiesTheKitchenButKeepsTheLevelTables) {
    const auto everyMember = [](int length) {
        std::string text = "{" + counting("ComLevelDataYs", length);
        for (const char* member :
             {"ArrayFoodsData", "ArrayKitchenData", "SceneLevelData", "KitchenInfo", "KitchenVes"}) {
            text += "," + counting(member, length);
        }
        return text + "}";
    };
    // The explicit length 4 keeps the zero byte and the brace after it, which a plain C string
    // would drop. A text cut at 500 characters ends in mid-array, and 200000 open brackets test
    // deep nesting. A bare array is valid JSON without members and is expected to pass without a
    // log line.
    const struct {
        std::string text;
        const char* complaint;
    } cases[] = {
        {"", "data error"},
        {std::string("\xff\xfe\0{", 4), "data error"},
        {everyMember(280).substr(0, 500), "data error"},
        {std::string(200'000, '['), "data error"},
        {"[1, 2]", nullptr},
        {R"({"ArrayFoodsData": 5, "SceneLevelData": {}, "FoodsInfo": [1, "2", null], "KitchenInfo": [[]]})",
         "data error"},
        {everyMember(279), "YingSheng Error"},
        {everyMember(5000), "YingSheng Error"},
    };
    for (const auto& [text, complaint] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        // Good files are read first in every round, so that there is something to empty and the
        // last round's broken text is gone.
        writeFirstRestaurant();
        readEverything();
        for (const char* file : {kFoodFile, kStationFile, kLayoutFile, kLevelFile, kFreePlayFile})
            writeAsset(file, text);
        // Cleared between the two reads, so that only the broken files can account for a message.
        logLines.clear();
        readEverything();

        EXPECT_TRUE(complaint ? logged(complaint) : logLines.empty());
        // The food count does not depend on the file, unlike the prices and slots below.
        EXPECT_EQ(GoodsData.FoodCount, 7);
        EXPECT_EQ(DataSceneInfo.DishTable[1][0].Price + DataSceneInfo.StationTable[1][0].SlotCount, 0);
        EXPECT_EQ(GoodsData.StationRecords[1].SlotCount, 0);
        EXPECT_EQ(GameSaveData.PileZ[1] + GameSaveData.SlotZ[1][0] + GameSaveData.VesselZ[1][0], 0);
        // Values of the good read: 1 * 7 + 2 = 9, and 64 + 2 = 66 for the free play table.
        EXPECT_EQ(DataSceneInfo.LevelTable[1].Limit, 9);
        EXPECT_EQ(DataSceneInfo.YsHardPeriod[0], 66);
    }
    EXPECT_TRUE(engine::store().values().empty());
}

TEST_F(ContentTables, ALayoutIsCutToTheRecordAndLeavesNothingOfTheLastOne) {
    writeTable(kLayoutFile, counting("FoodsInfo", 5000) + "," + counting("OtherInfo", 5000));
    ReadEditorData();
    // The record ends at 20 piles and 10 other items, so the last numbers used are 19 * 10 + 8 and
    // 9, and 9 * 5 + 4 = 49; the rest of the 5000 is dropped.
    EXPECT_EQ(GameSaveData.PileTouchSize[19], Size(198, 199));
    EXPECT_EQ(GameSaveData.PileZ[0], 4);
    EXPECT_EQ(GameSaveData.OtherZ[9], 49);

    // 1e300 fits no int, yet the flag must still come out positive. The numbers that the short
    // array lacks, and the absent OtherInfo, must read as 0 instead of keeping the first layout.
    writeTable(kLayoutFile, R"("FoodsInfo": [1e300, 40.5])");
    ReadEditorData();
    EXPECT_GT(GameSaveData.PileFlags[0].PileShown, 0);
    EXPECT_EQ(GameSaveData.PilePlace[0].PilePos, Point(40.5, 0));
    EXPECT_EQ(GameSaveData.PileFlags[1].PileShown + GameSaveData.OtherShown[1], 0);
}

TEST_F(ContentTables, OnlyAStationUpgradedSinceLaunchIsNews) {
    writeFirstRestaurant();
    save({{"Int_Scene_0_Kits_ID_0_Lv", 2}});
    // The relaunch loads station 0 with its stored level 2 before station 1 is upgraded, so only
    // the latter counts as upgraded in this run.
    relaunch();
    SetKitsUpLevel(1);
    ReadGoodsData();
    BoolKitchenPlayAct();
    EXPECT_THAT(std::span(DataGameKitchenData.StationUpgraded).first(3), testing::ElementsAre(false, true, false));
}

}  // namespace
