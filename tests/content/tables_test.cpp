/*
 * Bakes restaurant tables and checks them through the game's own reading code, so that baker and
 * game are held to the same layout. The fixture's load bakes one table and fills the global
 * records from it; the tests then compare single entries with the values written in the table.
 * Further reads for other runs are made within a test, after the entries of the first have been
 * checked. Faulty tables never get that far: they are judged by the complaint alone.
 */
#include "data/content_tables.h"
#include "data/menu_counts.h"
#include "data/records.h"
#include "tests/content/bakery.h"

namespace {

using engine::Point;

// Fixture and Bakery in one, so a test can use content, bake and fault directly.
struct BakedTables : testing::Test, Bakery {
    void load(const std::string& table, int restaurant) {
        content.write("a.table", table);
        bake();
        // The records are globals that outlive a test, so they are reset before each load. The
        // restaurant is set after that and before the reads, which take no argument and so cannot
        // be told which one is meant.
        resetGlobalRecords();
        DataSceneInfo.CurSceneId = restaurant;
        DataLevelRead::ReadSceneData();
        DataLevelRead::ReadGoodsData();
        DataLevelRead::ReadEditorData();
    }
};

TEST_F(BakedTables, TheGameReadsTheKitchenAsWritten) {
    load(documentedExample("table"), 0);

    // The second index picks a value from a list such as 1/4/11. StationTable[0][1] therefore has
    // the middle ones: unlock 4 of 1/4/11, 3 slots of 2/3/4 and cooking time 5 of 6/5/4.
    EXPECT_THAT(DataSceneInfo.DishTable[6][2], testing::FieldsAre(18, 8, 280));
    EXPECT_THAT(DataSceneInfo.StationTable[0][1], testing::FieldsAre(4, 3, 5, 10, 120));
    const GameSaveDataStruct& layout = GameSaveData;
    EXPECT_EQ(layout.PileFlags[2].PileShown, 0);
    EXPECT_EQ(layout.PileFlags[4].PileShown, 1);
    EXPECT_EQ(layout.PileScale[4], 0.9f);
    EXPECT_EQ(layout.PilePlace[4].PileTouchPos, (Point{640, 210}));
    EXPECT_EQ(layout.PileTouchSize[4], (engine::Size{1.2f, 1}));
    EXPECT_EQ(layout.SlotPos[0][3], (Point{1260, 340}));
    EXPECT_EQ(layout.SlotZ[0][2], 3);
    EXPECT_EQ(layout.SlotScale[1][1], 0.95f);
    EXPECT_EQ(layout.SlotTouchSize[1][2], (engine::Size{1.3f, 1.1f}));
    EXPECT_EQ(layout.ClockPos[0][1], (Point{1310, 255}));
    EXPECT_EQ(layout.VesselPos[0][3], (Point{80, 72}));
    EXPECT_EQ(layout.VesselTouchPos[2][1], (Point{520, 280}));
    EXPECT_EQ(layout.OtherPos[0], (Point{220, 330}));
    EXPECT_EQ(layout.OtherShown[1], 0);
}

TEST_F(BakedTables, CurvesRiseListsRepeatAndLaterLinesOverride) {
    load(documentedExample("table"), 0);
    using testing::FieldsAre;

    // Tables count from 0 and levels from 1, so [0] is level 1 and [19] is level 20, the last of
    // the normal levels.
    EXPECT_THAT(DataSceneInfo.LevelTable[0], FieldsAre(Goal::Dishes, FailOn::Nothing, 3));
    EXPECT_THAT(DataSceneInfo.LevelTable[2], FieldsAre(Goal::Hearts, FailOn::Nothing, 6));
    EXPECT_THAT(DataSceneInfo.LevelTable[9], FieldsAre(Goal::Coins, FailOn::Burning, 66));
    EXPECT_THAT(DataSceneInfo.LevelTable[19], FieldsAre(Goal::Dishes, FailOn::Anger, 90));
    EXPECT_EQ(DataSceneInfo.GuestPeriod[19], 5);
    EXPECT_EQ(DataSceneInfo.DishesPerGuest[19], 1.9f);
    EXPECT_EQ(DataSceneInfo.CoinTargetPercent[19], 88);
    EXPECT_EQ(DataSceneInfo.SpawnInterval[19], 2.5f);

    // This read brings in the hard levels, which run to 30, hence index 29. It comes after the
    // checks above because it works on the same LevelTable.
    DataLevelRead::ReadSceneLevelDataMainKn();
    EXPECT_EQ(DataSceneInfo.LevelTable[29].Limit, 100);
    EXPECT_EQ(DataSceneInfo.PlayKind[2], 3);

    DataLevelRead::ReadLevelComDataYs();
    DataLevelRead::ReadLevelComDataYsEm(0);
    EXPECT_THAT(DataSceneInfo.YsTableB[0], FieldsAre(1.6f, 1.5f));
    EXPECT_EQ(DataSceneInfo.YsHardPeriod[0], 5);
    EXPECT_EQ(DataSceneInfo.YsTopDishes, 1.9f);
}

TEST_F(BakedTables, ANightMarketHasItsSecondRun) {
    // The counts of foods and stations come from the game itself, since a table with any other
    // number is refused before its levels are looked at.
    load(plainTable(101, GlobalDataSave::GetSceneFoodsSumGs(101), GlobalDataSave::GetSceneKitsSumGs(101)) +
             "normal 1-30 goal=coins guests=9 dishes=2 spawn=3 special=blinking\n"
             "hard 1-30 goal=coins guests=9 dishes=2 spawn=2\n"
             "second pace=4 dishes=2 spawn=3\nsecond-hard pace=3/4/5 dishes=2.5 spawn=1.5\n",
         101);
    EXPECT_EQ(DataSceneInfo.PlayKind[39], 2);

    DataLevelRead::ReadSceneLevelDataHuoJi();
    // Row 1 is the second-hard line. Its pace is a list of three and is kept as such, while dishes
    // and spawn are single values.
    EXPECT_THAT(DataSceneInfo.SecondRunTable[1], testing::FieldsAre(testing::ElementsAre(3, 4, 5), 2.5f, 1.5f));
}

// The plain table describes no levels, so it is always refused. That the complaint is about level
// 1, and not about the number of foods and stations, shows that the baker's count agrees with the
// game's.
TEST_F(BakedTables, TheBakerCountsFoodsAndStationsAsTheGameDoes) {
    for (int id = 0; id < kCampaignRestaurants; ++id) {
        content.write("a.table",
                      plainTable(id, GlobalDataSave::GetSceneFoodsSum(id), GlobalDataSave::GetSceneKitsSum(id)));
        EXPECT_EQ(fault(), "a.table:1: normal level 1 is not described") << id;
    }
}

TEST(FaultyTables, WhatCouldNotBePlayedIsRefused) {
    // expectRefused replaces the first place where the left text occurs, so each must be found
    // first on the line that the complaint names. At 1239 rye stands 139 from dough at 1100, one
    // less than the 140 that dough's touch area is wide. The two cases that replace the whole
    // table leave only a line end or a remark, and both count as empty.
    expectRefused(
        "a.table", documentedExample("table"),
        {{"restaurant 0", "restaurant 1", "1: this restaurant has 9 foods and 5 stations, not 7 and 3"},
         {"food 3", "food 4", "6: food 3 is next"},
         {"unlock=1/3/9", "unlock=1/3", "3: unlock= has 2 values, not 3"},
         {"unlock=1/3/9", "unlock=2/3/9", "1: no food with a price is on the menu at level 1"},
         {"unlock=1/3/9", "unlock=0/3/9", "3: unlock 0 lies outside 1 to 99"},
         {"unlock=1/4/11", "unlock=1/4/0", "12: unlock 0 lies outside 1 to 99"},
         {"unlock=10/14/18", "unlock=5/14/18", "10: chilli unlocks before rye"},
         {"at=1260,80", "at=1239,80", "4: the touch area of rye at 1239,80 overlaps that of dough at 1100,80 (line 3)"},
         {"at=640,210", "at=640,180", "22: the touch area of trays at 692,79 overlaps that of sesame"},
         {"touch=140x110", "touch=1.4x1.1", "3: touch= is in points"},
         {"slots=2/3/4", "slots=2/3/5", "12: slots 5 lies outside 1 to 4"},
         {"slots=2/3/4", "slots=0/3/4", "12: slots 0 lies outside 1 to 4"},
         {"slots=1/2/3", "slots=1/2/4", "16: 3 places for 4 slots"},
         {"slots=2/3/4", "stock=2/6/10", "12: stock 10 lies outside 1 to 9"},
         {"cook=6/5/4", "cook=6/4/2", "12: cooking takes at least 3 seconds"},
         {"cook=6/5/4", "cook=0", "12: cooking takes at least 3 seconds"},
         {documentedExample("table"), "", "1: the table is empty"},
         {documentedExample("table"), "# the inn of the first town\n", "1: the table is empty"},
         {"guests=3", "guests=2", "27: normal level 1 is won by doing nothing"},
         {"guests=3", "guests=30", "27: guests 30 lies outside 1 to 29"},
         {"guests=3", "seconds=200 pace=4", "27: normal level 1 has 44 guests"},
         {"guests=3", "seconds=160 pace=4 dishes=3", "27: normal level 1 has 105 orders"},
         {"guests=3", "seconds=60 spawn=9", "27: normal level 1 ends before its last guest has come"},
         {"hard 1-30", "hard 1-29", "1: hard level 30 is not described"},
         {"normal 9-20", "normal 9-21", "26: the normal levels are 1-20"}});
}

// A narrow window shows only the middle of the counter: every place must stand there, a vessel without a touch area
// of its own on its holder's picture.
TEST(FaultyTables, APlaceOutOfSightIsRefused) {
    // Each value of a list is checked, not only the first: the 1500 and the 100 stand in third
    // place. Places on the counter must lie within x 190 to 1370 and y 0 to 720. The vessels' x is
    // held to 0 to 240 instead, since it is measured on the holder's picture.
    expectRefused(
        "a.table", documentedExample("table"),
        {{"at=1100,80", "at=100,80", "3: the place's x 100 lies outside 190 to 1370"},
         {"clock=50,40", "clock-at=99999,122", "13: the clock's x 99999 lies outside 190 to 1370"},
         {"vessels  at=80,72", "vessels  at=99999,-99999", "14: the place's x 99999 lies outside 0 to 240"},
         {"touch=130x110", "touch=130x110 touch-at=310,80/348,203/1500,324",
          "16: the touch area's x 1500 lies outside 190 to 1370"},
         {"at=500,190/520,280/540,370", "at=500,190/520,280/100,370", "19: the place's x 100 lies outside 190 to 1370"},
         {"at=220,330", "at=99999,99999", "21: the place's x 99999 lies outside 190 to 1370"},
         {"at=220,330", "at=220,800", "21: the place's y 800 lies outside 0 to 720"},
         {"at=692,79/885,79", "at=692,79/99999,79", "22: the place's x 99999 lies outside 190 to 1370"}});
}

TEST_F(BakedTables, TouchAreasMayOverlapWhenTheTableSaysSo) {
    // The lid stands exactly on dough's place at 1100,80, and its 50x50 lies wholly inside the
    // 140x110 there. Naming dough in over= is what allows this; rye is refused for a far smaller
    // overlap.
    content.write("a.table", documentedExample("table") + "fixed lid at=1100,80 touch=50x50 over=dough");
    EXPECT_EQ(fault(), "no fault");
}

}  // namespace
