// The goods and the free-play setup.
#include <gtest/gtest.h>

#include "data/records.h"
#include "tests/home/entry_fixture.h"

namespace {

Driver& openGoods(Driver& game) { return game.press("State_Up.png").wait(1.2); }
// The row counts the green buttons on screen and not the goods: goods at the top level have no
// button, so the rows below them move up. A row that is not there throws at once.
Driver& buyGoods(Driver& game, int row) { return game.tap(sight::pictures("UI_DayTask/Btn_Green.png").at(row)).step(); }
Driver& openSetup(Driver& game) { return game.tap(sight::label("Setting_Model_ZiXuan")).wait(1.5); }
Driver& backToEntry(Driver& game, std::string_view button) { return game.press(button).wait(1.5); }

// Two levels cost 6000 together, leaving 4999, and the third tap is refused. Level 2 reads as +4%,
// and the next level has to start with that same 4% as a cooking speed of 1.04.
TEST(Goods, EachLevelIsPaidForAndFeltInTheNextLevel) {
    auto game = atLevelEntry({.mode = Mode::Money, .restaurant = 1, .coins = 10'999});
    openGoods(game);
    // Asked with true as the fallback, so the check passes only if opening the goods has really
    // saved false.
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_6_Id", true));
    for (int tap = 0; tap < 3; ++tap) buyGoods(game, 0);
    EXPECT_TRUE(game.showsText("Need_More_Value"));
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 4999);
    // Saved under scene 0 although the setup names restaurant 1.
    EXPECT_EQ(game.savedInt("Int_Scene_0_GoodsUp_ID_0_Lv"), 2);
    EXPECT_EQ(game.text("Level_UpGoods_Info_0"), "Now: cooking +4%");

    ASSERT_TRUE(reachesLevel(backToEntry(game, "Btn_Clear.png").press("Level_Begin")));
    EXPECT_FLOAT_EQ(DataSceneInfo.CookSpeed, 1.04f);
}

TEST(Goods, TheTopLevelHasAStampInPlaceOfAPrice) {
    std::vector<SavedValue> save;
    // Goods 2 is one level short of the top of 10, and the others are there. It has the one green
    // button left, so row 0 below buys goods 2 for all of the 12'000 coins.
    for (int goods = 0; goods < kGoodsKinds; ++goods)
        save.emplace_back(fill("Int_Scene_0_GoodsUp_ID_%d_Lv", goods), goods == 2 ? 9 : 10);
    auto game = atLevelEntry({.mode = Mode::HardCampaign, .restaurant = 10, .coins = 12'000, .save = save});
    EXPECT_FALSE(game.shows("Max_Logo.png"));
    EXPECT_EQ(openGoods(game).count("TaskEnd.png"), 4);
    EXPECT_EQ(buyGoods(game, 0).wait(1).count("TaskEnd.png"), 5);
    EXPECT_FALSE(game.hasButton("Name_UpGoods"));
    EXPECT_EQ(game.text("Level_UpGoods_Info_2"), "Now: earnings +10%");
    EXPECT_EQ(DataSceneInfo.Coins, 0);
    // The entry's own mark waits for the last of the goods: it was missing while one stood at 9.
    EXPECT_TRUE(backToEntry(game, "Btn_Clear.png").shows("Max_Logo.png"));
}

TEST(FreePlaySetupPopup, ChoicesShowTheirOddsAtOnceAndAreKeptOnlyByOk) {
    auto game = atLevelEntry({.mode = Mode::Money, .restaurant = 8});
    // The order matters: saving comes last, so each round begins by showing that the way out
    // before it kept nothing, with the difficulty at 0 and the odds back at 12.00%.
    for (const std::string_view way : {"Name_Cancel", "Btn_Clear.png", "Name_Lv_Save"}) {
        EXPECT_EQ(game.savedInt("Int_Level_Kind_0_Diff"), 0);
        EXPECT_TRUE(openSetup(game).showsWords("12.00%"));
        game.press("Diff_Name_Kn").press("Play_Name_Menu").press("Play_Name_PickMoney").step();
        EXPECT_TRUE(game.showsWords("17.00%"));
        backToEntry(game, way == "Btn_Clear.png" ? "PublicRes/Btn_Clear.png" : way);
    }
    EXPECT_EQ(game.savedInt("Int_Level_Kind_0_Diff"), 1);
    EXPECT_EQ(game.savedInt("Int_Game_Scene_BabyDds_Ys"), 17);
    EXPECT_TRUE(game.savedBool("Bool_Game_Scene_Play_Kind_2_Ys"));
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_0_Id", true));
    EXPECT_EQ(DataGameKitchenData.YsCoinBonus, 10);
    EXPECT_EQ(DataSceneInfo.YsSceneId, 0);  // the pool is as it was, so nothing was drawn
    EXPECT_TRUE(game.showsText("Level_Info_NumTime_1"));
}

// Three taps try to take out the three restaurants, but the last one stays. With only restaurant 2
// in the pool the new draw can give nothing else, so the dice need no script.
TEST(FreePlaySetupPopup, ThePoolKeepsItsLastRestaurantAndAChangeDrawsAnew) {
    auto game = atLevelEntry({.mode = Mode::Challenge, .restaurant = 3});
    openSetup(game).press("Scene_Name_Id_0").press("Scene_Name_Id_1").press("Scene_Name_Id_2").step();
    EXPECT_TRUE(game.showsWords("30.00%"));
    backToEntry(game, "Name_Lv_Save");
    EXPECT_FALSE(game.savedBool("Bool_Level_Kind_1_Clear_0", true));
    EXPECT_TRUE(game.savedBool("Bool_Level_Kind_1_Clear_2", true));
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Id_Tz"), 2);
    EXPECT_TRUE(game.showsText("Scene_Name_Id_2"));
}

// With 2 saved for hard mode, restaurants 0 and 1 are done and 2 is not. It alone blocks the
// choice, so the hint names it and nothing is saved.
TEST(FreePlaySetupPopup, TopDifficultyAdmitsOnlyRestaurantsDoneInHardMode) {
    auto game = atLevelEntry({.mode = Mode::Challenge, .restaurant = 3, .save = {{"Int_Game_Scene_Id_Kn", 2}}});
    openSetup(game).press("Diff_Name_Em").press("Name_Lv_Save").step();
    EXPECT_TRUE(game.shows("Logo_SheHua.png"));
    EXPECT_NE(game.text("Hint_ClearMainKn_Info").find(game.text("Scene_Name_Id_2")), std::string::npos);
    EXPECT_EQ(game.savedInt("Int_Level_Kind_1_Diff"), 0);

    // The popup has kept the chosen difficulty through the refusal: taking restaurant 2 out is
    // enough for the second save to store it.
    backToEntry(game.press("Scene_Name_Id_2"), "Name_Lv_Save");
    EXPECT_EQ(game.savedInt("Int_Level_Kind_1_Diff"), 2);
}

TEST(FreePlaySetupPopup, LuckyPetsAndOutfitsAreShownBesideTheChanceOfJade) {
    auto game = atLevelEntry(
        {.mode = Mode::Money,
         .restaurant = 5,
         .save = {{"Bool_Pet_12_Clear", true}, {"Int_Pet_Game_Id_Ys", 15}, {"Int_Main_1_Cloth_Euip_Id", 2}}});
    // The added chance stands apart from the setup's own and is not summed to 22.00%.
    EXPECT_TRUE(openSetup(game).showsWords("9.00% + 13.00%"));
}

}  // namespace
