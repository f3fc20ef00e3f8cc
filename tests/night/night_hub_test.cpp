#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/fill.h"

#include "data/records.h"
#include "home/no_vitality.h"
#include "play/result/scene_game_over.h"
#include "tests/driver/autoplayer.h"
#include "tests/home/entry_fixture.h"
#include "tests/night/night_fixture.h"

// The last level of the first stall, won: the run moves on to the second, and the hub opens its entry there again.
TEST(NightHub, AWonMainRunLevelLeadsBackToTheHubWhoseEntryReopensAtTheNextStall) {
    auto game = atNightHub({.save = {{"Int_Game_Gs_Scene_Level", 29}}});
    game.press("Btn_Main.png").wait(1);
    ASSERT_TRUE(game.has<UI_Layer_GuiShi_Main>());
    game.press("Level_Begin");
    ASSERT_TRUE(reachesLevel(game));
    ASSERT_TRUE(Autoplayer(game).play().won);
    game.waitFor<SceneGameOver>(10).press("Level_Next").wait(1.5);
    ASSERT_TRUE(game.has<UI_Scene_GuiShi>());
    game.wait(2);
    ASSERT_TRUE(game.has<UI_Layer_GuiShi_Main>());
    EXPECT_EQ(game.savedInt("Int_Game_Gs_Scene_Id"), 101);
    EXPECT_EQ(game.savedInt("Int_Game_Gs_Scene_Level"), 0);
    EXPECT_TRUE(game.showsWords("Stall 2, level 1"));
}

TEST(NightHub, TheMainRunWaitsForTheCampaignsHardModeAndTheSecondRunForTheFirstStall) {
    {
        auto game = atNightHub({.save = {{"Int_Game_Scene_Id_Kn", 0}}});
        game.press("Btn_Main.png").wait(1);
        EXPECT_FALSE(game.has<UI_Layer_GuiShi_Main>());
        EXPECT_TRUE(game.showsText("Hint_ClearMainKn_Info_Gs"));
        game.press("Btn_GuiShi_Id_0").wait(1);
        EXPECT_FALSE(game.has<UI_Layer_GuiShi_Main>());
        EXPECT_TRUE(game.showsText("Hint_ClearMain_Info_Gs"));
    }

    // The normal run's second stall needs the campaign's hard mode past its second restaurant.
    auto later = atNightHub({.save = {{"Int_Game_Scene_Id_Kn", 1}, {"Int_Game_Gs_Scene_Id", 101}}});
    later.press("Btn_Main.png").wait(1).press("Level_Begin").wait(1.2);
    EXPECT_EQ(later.scene(), "UI_Scene_GuiShi");
    EXPECT_TRUE(later.showsText("Hint_ClearMainKn_Info_Gs"));
}

TEST(NightHub, TheSecondRunCostsAVitalityAndWithoutOneOffersAVideoWorthSix) {
    {
        auto game = atNightHub(
            {.save = {{"Int_Game_Gs_Scene_Id", 101}, {"Int_Game_Vit_Value", 1}, {"Int_Game_Vit_Time_Value", 300}}});
        game.press("Btn_GuiShi_Id_0").wait(1).press("Level_Begin");
        EXPECT_EQ(game.savedInt("Int_Game_Vit_Value"), 0);
        ASSERT_TRUE(reachesLevel(game));
    }

    auto broke = atNightHub(
        {.save = {{"Int_Game_Gs_Scene_Id", 101}, {"Int_Game_Vit_Value", 0}, {"Int_Game_Vit_Time_Value", 300}}});
    broke.press("Btn_GuiShi_Id_0").wait(1).press("Level_Begin").wait(1);
    ASSERT_TRUE(broke.has<UI_Layer_NoVit>());
    EXPECT_EQ(broke.scene(), "UI_Scene_GuiShi");
    broke.press("Name_Vit_OK").wait(5);
    EXPECT_FALSE(broke.has<UI_Layer_NoVit>());
    EXPECT_EQ(broke.savedInt("Int_Game_Vit_Value"), 6);
    EXPECT_TRUE(broke.showsWords("6/10"));
}

// Jade buys a level at a time up to the normal path's stop; the hard path goes on from there.
TEST(NightEntry, JadeBuysGoodsLevelsUpToTheStopOfTheNormalPathAndTheHardTabGoesOn) {
    // The normal path is at the second stall, the hard one at the first; each stall has goods of its own.
    std::vector<SavedValue> save{{"Int_Game_Ys_BaoYu_Value", 6},          {"Int_Game_Gs_Scene_Id", 101},
                                 {"Int_Game_Gs_Scene_Id_Kn", 100},        {"Int_Scene_Gs_101_GoodsUp_ID_0_Lv", 4},
                                 {"Int_Scene_Gs_101_GoodsUp_ID_5_Lv", 3}, {"Int_Scene_Gs_100_GoodsUp_ID_0_Lv", 5}};
    for (int goods = 1; goods < 5; ++goods) save.emplace_back(fill("Int_Scene_Gs_101_GoodsUp_ID_%d_Lv", goods), 5);
    save.emplace_back("Int_Game_Gs_Main_Diff", 1);  // the hard path was chosen last
    auto game = atNightHub({.save = std::move(save)});
    game.press("Btn_Main.png").wait(1.5);
    UI_Layer_GuiShi_Main* entry = nightEntry(game);
    ASSERT_EQ(entry->difficulty(), 1);

    tapTab(game, false);
    ASSERT_EQ(entry->difficulty(), 0);
    EXPECT_EQ(game.count("SceneHome/UI_DayTask/Btn_Gray.png"), 5);
    game.press("Goods_BaoYu_Sum").wait(1);  // the fan's fifth level, for 6 jade: all there is
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 0);
    EXPECT_EQ(game.savedInt("Int_Scene_Gs_101_GoodsUp_ID_0_Lv"), 5);
    EXPECT_EQ(entry->goodsLevel(0), 5);
    EXPECT_EQ(game.count("SceneHome/UI_DayTask/Btn_Gray.png"), 6);

    tapTab(game, true);
    ASSERT_EQ(entry->difficulty(), 1);
    EXPECT_EQ(game.count("SceneHome/UI_DayTask/Btn_Gray.png"), 0);
    EXPECT_EQ(entry->goodsLevel(0), 5);
    game.press("Goods_BaoYu_Sum").wait(1);  // the first stall's fan, sixth level: too dear now
    EXPECT_EQ(game.savedInt("Int_Scene_Gs_100_GoodsUp_ID_0_Lv"), 5);
    EXPECT_TRUE(game.showsText("Need_More_Value"));
}

TEST(NightHub, TheTasksDotShowsWhileATaskWaitsToBeClaimed) {
    {
        auto waiting = atNightHub({.save = {{"Int_Task_Gs_1_State", 1}}});
        EXPECT_TRUE(waiting.shows("PublicRes/Hint_Red.png"));
        waiting.press("Btn_Right_Id_0").wait(1);
        EXPECT_TRUE(waiting.hasLayer("UI_Layer_DayTask_Gs"));
    }
    auto claimed = atNightHub({.save = {{"Int_Task_Gs_1_State", 2}}});
    EXPECT_FALSE(claimed.shows("PublicRes/Hint_Red.png"));
}

// A timed row of the second run plans its guests by its goal kind's interval, mended when it is not above 0, and
// never more guests than an order table holds.
TEST(NightEntry, ATimedSecondRunHoldsTheGuestsToForty) {
    // The first stall's normal second run at its quickest: a guest a second for each goal kind.
    const DamagedPack pack("DataCsv/LevelInfo/LevelDataComHj.json",
                           R"({"ComLevelDataYs": [1, 1, 1, 1.5, 0.5, 6, 6, 7, 1.7, 3, 6, 6, 7, 1.1, 4.5,)"
                           R"( 6.5, 6.5, 7, 1.5, 3.5]})");
    struct Case {
        int row, guests;
    };
    // 100 seconds at 1.5 seconds a guest have 66 guests, held to 40; a counted row has its 18.
    for (const Case c : {Case{39, 40}, Case{3, 40}, Case{0, 18}}) {
        SCOPED_TRACE(c.row);
        auto game = atNightHub(
            {.save = {{"Int_Game_Gs_Scene_Id", 101}, {"Int_Game_Gs_HuoJi_Pt_Id", c.row}}, .assets = pack.path()});
        game.press("Btn_GuiShi_Id_0").wait(1);
        EXPECT_EQ(GoodsData.OrderSizeCount, c.guests);
        ASSERT_TRUE(reachesLevel(game.press("Level_Begin")));
    }
}

// A stall whose table is missing or damaged is shut, as a restaurant is, names the file among what the pack lacks,
// and keeps the run's place and the vitality that a try would cost.
TEST(NightEntry, AStallWhoseTableIsMissingOrDamagedStartsNothingAndNamesTheFile) {
    struct Damage {
        std::string_view table;
        std::optional<std::string_view> contents;
        std::vector<SavedValue> save;
        std::string_view button;
    };
    std::string noSlots = R"({"ArrayKitchenData": [0)";  // the first stall's eleven stations, all of zeros
    for (int number = 1; number < 11 * 15; ++number) noSlots += ",0";
    noSlots += "]}";
    const Damage damages[] = {
        {"DataCsv/GoodsInfo/Json_Foods_100.json", std::nullopt, {{"Int_Game_Gs_Scene_Level", 3}}, "Btn_Main.png"},
        {"DataCsv/LevelInfo/Json_Level_101.json", std::nullopt, {{"Int_Game_Gs_Scene_Id", 101}}, "Btn_Main.png"},
        {"DataCsv/GoodsInfo/Json_Kits_101.json",
         "{\"ArrayKitchenData\": [1, 2]}",
         {{"Int_Game_Gs_Scene_Id", 101}, {"Int_Game_Gs_Scene_Level", 3}},
         "Btn_Main.png"},
        {"DataCsv/EditorData/Data_100_Level.json", std::nullopt, {{"Int_Game_Gs_Scene_Id", 101}}, "Btn_GuiShi_Id_0"},
        {"DataCsv/LevelInfo/LevelDataComHj.json", std::nullopt, {{"Int_Game_Gs_Scene_Id", 101}}, "Btn_GuiShi_Id_0"},
        {"DataCsv/LevelInfo/LevelDataComHj.json",
         "{\"ComLevelDataYs\": [1, 2, 3]}",
         {{"Int_Game_Gs_Scene_Id", 101}},
         "Btn_GuiShi_Id_0"},
        // Guests every 0.1, 0 and -2 seconds, and none between one and the next.
        {"DataCsv/LevelInfo/LevelDataComHj.json",
         R"({"ComLevelDataYs": [0.1, 0, -2, 1.5, 0, 6, 6, 7, 1.7, 3, 6, 6, 7, 1.1, 4.5, 6.5, 6.5, 7, 1.5, 3.5]})",
         {{"Int_Game_Gs_Scene_Id", 101}},
         "Btn_GuiShi_Id_0"},
        {"DataCsv/GoodsInfo/Json_Kits_100.json", noSlots, {{"Int_Game_Gs_Scene_Level", 3}}, "Btn_Main.png"},
    };
    for (const auto& [table, contents, save, button] : damages) {
        SCOPED_TRACE(table);
        const DamagedPack pack(table, contents);
        auto game = atNightHub({.save = save, .assets = pack.path()});
        game.allowMissing();
        const int level = game.savedInt("Int_Game_Gs_Scene_Level"), vitality = game.savedInt("Int_Game_Vit_Value");
        game.press(button).wait(1);
        ASSERT_TRUE(game.has<UI_Layer_GuiShi_Main>());
        EXPECT_TRUE(game.showsText("Level_Unreadable_Info"));
        EXPECT_FALSE(reachesLevel(game.press("Level_Begin")));
        EXPECT_THAT(game.missing().files, testing::Contains(table));
        EXPECT_EQ(game.savedInt("Int_Game_Gs_Scene_Level"), level);
        EXPECT_EQ(game.savedInt("Int_Game_Vit_Value"), vitality);
    }
}

// Once the event has ended, the board's place stays empty: no puzzle, no buy button, no days left, no event texts.
TEST(NightHub, WithNoEventRunningTheBoardShowsNothing) {
    auto game = atNightHub({.date = "2026-09-01T20:00:00"});
    EXPECT_EQ(DataServerData.NightEventIndex, -1);
    for (const std::string_view picture : {"SceneHome/UI_House_Top/GuiShi/Btn_Buy.png",
                                           "SceneHome/UI_House_Top/GuiShi/Buy_Base.png", "PublicRes/SellOut.png"})
        EXPECT_FALSE(game.shows(picture)) << picture;
    for (int puzzle = 0; puzzle < 3; ++puzzle) EXPECT_FALSE(game.showsText(fill("GuiShi_Info_%d", puzzle)));
    EXPECT_TRUE(game.shows("SceneHome/UI_House_Top/GuiShi/Base_Bg.png"));
    game.press("Btn_Main.png").wait(1);
    EXPECT_TRUE(game.has<UI_Layer_GuiShi_Main>());
}

// The counted rows of hearts want every one of 18 guests served while the bar is green, each stall's slowest dish
// among them: a hand that keeps up wins them, and a kitchen left alone loses them.
TEST(SecondRun, ARowOfHeartsIsWonByAHandThatKeepsUpAndLostByIdling) {
    for (const auto& [stall, row] : {std::pair{100, 44}, {101, 42}}) {
        SCOPED_TRACE(fmt::format("stall {} row {}", stall, row));
        const LevelSetup setup{.restaurant = stall, .level = row, .run = NightMode::Second};
        auto game = Driver::inLevel(setup);
        ASSERT_EQ(DataSceneInfo.GoalKind, Goal::Hearts);
        EXPECT_TRUE(Autoplayer(game).play().won);
        game.openLevel(setup);
        EXPECT_FALSE(Autoplayer(game).idle().won);
    }
}
