/*
 * Calls the functions that move the player's progress directly, with no scene, and checks what
 * they leave in two places: the globals DataSceneInfo and DataServerData, and the save. The
 * setters change both. A test that writes to the save by hand must relaunch before the globals
 * show it, or set the global itself, as the coin test does. Relaunching after a setter proves the
 * opposite way, that a value in memory also reached the save.
 */
#include "data/progress.h"

#include <utility>

#include "data/activities.h"
#include "data/bonuses.h"
#include "data/collections.h"
#include "data/currency.h"
#include "data/save_key_list.h"
#include "data/tasks.h"
#include "tests/data/data_fixture.h"

using namespace DataLevelRead;
using PublicDataGame::ValuMoneyType;

namespace {

using Progress = DataFixture;

// Plays the campaign by its two steps alone: SetLevelValue for a level won, and SetClearScene for
// a restaurant finished. The number of levels is counted from how often the first can be called,
// not read from a table.
TEST_F(Progress, TheCampaignRunsThroughEveryRestaurantAndOpensTheHomeOnTheWay) {
    relaunch();
    std::vector<int> levels;
    while (DataSceneInfo.StorySceneId < kCampaignRestaurants) {
        const int restaurant = DataSceneInfo.StorySceneId;
        EXPECT_EQ(DataSceneInfo.HomeFuncOpen[HomeFunc::Rooftop] && DataSceneInfo.DecoOwned[16][0], restaurant >= 1);
        EXPECT_EQ(DataSceneInfo.HomeFuncOpen[HomeFunc::Challenge], restaurant >= 3);
        EXPECT_EQ(DataSceneInfo.HomeFuncOpen[HomeFunc::Pets], restaurant >= 3);
        levels.push_back(0);
        // StoryLevelOpen turns false with the restaurant's last level, and the bound of 100 ends
        // the loop if it never does. Levels count from 0 and the last one is not stepped past, so
        // a restaurant of 20 levels leaves 19 in the save.
        for (; DataSceneInfo.StoryLevelOpen && levels.back() < 100; ++levels.back()) SetLevelValue();
        expectSaved({{"Int_Game_Scene_Level", levels.back() - 1}, {"Bool_Game_Scene_Clear", false}});
        SetClearScene();
        // After the first four restaurants the game is relaunched, so what they open is checked as
        // read back from the save; later ones go on in memory.
        if (restaurant < 4) relaunch();
    }
    std::vector<int> expected(kCampaignRestaurants, 40);
    // The order matters, as the first restaurant is among the ten set to 30 and is then lowered to
    // 20. The rest keep 40.
    std::fill_n(expected.begin(), 10, 30);
    expected[0] = 20;
    EXPECT_EQ(levels, expected);
    expectSaved({{"Int_Game_Scene_Id", 32}, {"Int_Game_Scene_Level", 0}, {"Int_Story_Id", -1}});
}

// From level 28 the first win gives 29 and the second goes to level 0 of restaurant 13, so the
// levels run from 0 to 29. The next restaurant must not be saved before that second win.
TEST_F(Progress, TheHardCampaignMovesOnAfterThirtyLevels) {
    DataSceneInfo.CurSceneId = 12;
    DataSceneInfo.HardLevel = 28;
    SetLevelValueKn();
    expectSaved({{"Int_Game_Scene_Level_Kn", 29}});
    EXPECT_FALSE(isSaved("Int_Game_Scene_Id_Kn"));
    SetLevelValueKn();
    expectSaved({{"Int_Game_Scene_Level_Kn", 0}, {"Int_Game_Scene_Id_Kn", 13}});
}

TEST_F(Progress, ARestaurantFinishedAtTopDifficultyStaysOutOfThatPoolAfterARestart) {
    // The two kinds start at difficulties 2 and 1, so that finishing restaurant 5 must leave
    // opposite flags. The second relaunch has them worked out from the save and not left over in
    // memory.
    save({{"Int_Game_Scene_Id", 5}, {"Int_Level_Kind_0_Diff", 2}, {"Int_Level_Kind_1_Diff", 1}});
    relaunch();
    SetClearScene();
    relaunch();
    EXPECT_FALSE(DataServerData.YsCleared[5]);
    EXPECT_TRUE(DataServerData.TzCleared[5]);
}

TEST_F(Progress, UpgradesStopAtTheirTopLevel) {
    DataSceneInfo.CurSceneId = 2;
    SetFoodsUpLevel(5);
    // Twelve calls are more than either upgrade can take: the kit stops at 2 and the good at 10,
    // where its bonus is 30.
    for (int i = 0; i < 12; ++i) {
        SetKitsUpLevel(1);
        SetGoodsUpLevel(3);
    }
    expectSaved(
        {{"Int_Scene_2_Foods_ID_5_Lv", 1}, {"Int_Scene_2_Kits_ID_1_Lv", 2}, {"Int_Scene_2_GoodsUp_ID_3_Lv", 10}});
    EXPECT_EQ(GameControl::GetGoodsUpInfo(3), 30);
    DataSceneInfo.CurSceneId = 100;
    EXPECT_EQ(GameControl::GetGoodsUpInfo(3), 0);
}

// Levels count from 0 and the unlock level from 1, so a food that unlocks at 5 is missing at level
// 3 and there at level 4. Where the rule does not hold, level 0 is enough.
TEST_F(Progress, AFoodWaitsForItsUnlockLevelOnlyInTheNormalRuns) {
    const struct {
        int restaurant;
        Mode mode;
        NightMode nightMode;
        int level;
        bool available;
    } cases[] = {
        {1, Mode::Campaign, {}, 3, false},   {1, Mode::Campaign, {}, 4, true},
        {1, Mode::Catalogue, {}, 3, false},  {1, Mode::HardCampaign, {}, 0, true},
        {1, Mode::Money, {}, 0, true},       {100, Mode::Money, NightMode::Main, 3, false},
        {100, {}, NightMode::Main, 4, true}, {100, {}, NightMode::Second, 0, true},
    };
    GoodsData.FoodCount = 1;
    for (const auto& [restaurant, mode, nightMode, level, available] : cases) {
        // The assignment resets the whole struct, so nothing is left of the case before. It clears
        // the dish table too, which is why the unlock level is set after it.
        DataSceneInfo = {.CurSceneId = restaurant, .PlayMode = mode, .NightSubMode = nightMode};
        DataSceneInfo.DishTable[0][0].UnlockLevel = 5;
        DataSceneInfo.StoryLevel = isCampaignRestaurant(restaurant) ? level : 0;
        save({{"Int_Game_Gs_Scene_Level", isNightRestaurant(restaurant) ? level : 0}});
        ClearFoodsInfo();
        EXPECT_EQ(GoodsData.FoodAvailable[0], available) << restaurant << ", mode " << toInt(mode) << ", " << level;
    }
}

// A sum above the cap is cut to it, as 99,999,990 + 100 gives 100,000,000, but a payment that is
// too large is refused whole: 50 - 60 leaves 50, not 0. The last case starts at the largest int,
// where a plain addition of 1 would overflow.
TEST_F(Progress, CoinsAreCappedAndCannotBeOverdrawn) {
    for (const auto [before, change, after] :
         {std::array{99'999'990, 100, 100'000'000}, {50, -60, 50}, {50, -50, 0}, {2'147'483'647, 1, 100'000'000}}) {
        save({{"Int_Game_Money_Value", before}});
        DataSceneInfo.Coins = before;
        SetMoneyValue(change);
        EXPECT_EQ(DataSceneInfo.Coins, after);
        expectSaved({{"Int_Game_Money_Value", after}});
    }
}

TEST_F(Progress, WhatWasGainedIsThereAfterARestart) {
    SetGameMoneyKindValue(ValuMoneyType::PlumTokens, 9999);
    // This payment is one more than the 9999 held, so it is refused and the balance stays.
    SetGameMoneyKindValue(ValuMoneyType::PlumTokens, -10'000);
    SetGameMoneyKindValue(ValuMoneyType::Jade, 2);
    {
        // The setter has no floor, though no purchase asks for more than the balance holds, so that a copy of the
        // save may bring none below 0, and the save is held to 0 as it loads.
        const auto report = std::exchange(SaveKey::List::reportUnlisted, nullptr);
        // The reporter is off for this one call, and the -5 must come back as 0 after the
        // relaunch.
        SetGameMoneyKindValue(ValuMoneyType::Silk, -5);
        SaveKey::List::reportUnlisted = report;
    }
    SetGameMoneyKindValue(ValuMoneyType::Luxury, 4);
    SetPetClaerValue(24);
    SetPetHomeGameEquip(true, 3, 1);
    SetPetHomeGameEquip(false, 4, 0);  // the campaign takes no pet
    // The same call now sets another field: in the challenge pet 24 goes to TzPet, while the
    // campaign's call above left YsPet at 0.
    DataSceneInfo.PlayMode = Mode::Challenge;
    SetPetHomeGameEquip(false, 24, 0);
    SetMainHeroClearValue(2, 3);
    SetMainHeroEquip(2, 3);
    SetNeiShiClaerValue(31);
    SetNeiShiEquipValue(31, true);
    SetGameTeachInfo(3);
    relaunch();

    const auto& info = DataSceneInfo;
    const auto& data = DataServerData;
    EXPECT_EQ((std::array{info.PlumTokens, info.Jade, info.Silk, info.Luxury}), (std::array{9999, 2, 0, 4}));
    EXPECT_EQ((std::array{data.HomePet, data.HomePetSkin, data.YsPet, data.TzPet}), (std::array{3, 1, 0, 24}));
    EXPECT_TRUE(data.PetOwned[24] && data.HeroOutfitOwned[2][3] && data.InteriorEquipped[31]);
    EXPECT_EQ(data.HeroOutfitWorn[2], 3);
    EXPECT_EQ(data.InteriorLevel[31], 1);
    EXPECT_TRUE(data.TeachPending[2] && !data.TeachPending[3]);
    expectSaved({{"Int_Game_Data_Save_Inter", 3}});
}

TEST_F(Progress, PetsOfARestaurantsBandHelpInFreePlayOnly) {
    using GameControl::GetPetSkinInfo;
    DataServerData.PetOwned[11] = DataServerData.PetOwned[19] = DataServerData.PetOwned[18] = true;
    DataSceneInfo.CurSceneId = 4;
    EXPECT_EQ(GetPetSkinInfo(4), 0);
    // Pets and restaurant stay as they were, so the step from 0 to 8 comes from the play mode
    // alone.
    DataSceneInfo.PlayMode = Mode::Money;
    EXPECT_EQ(GetPetSkinInfo(4), 8);
    EXPECT_EQ(GetPetSkinInfo(10), 0);
    for (const auto& [restaurant, bonus] : {std::pair{5, 0.0f}, {29, 0.04f}, {30, 0.0f}, {100, 0.0f}}) {
        DataSceneInfo.CurSceneId = restaurant;
        EXPECT_EQ(GetPetSkinInfo(9), bonus) << restaurant;
    }
}

TEST_F(Progress, ATaskIsReachedAtItsTargetAndNotAgainOnceClaimed) {
    // The target is 8000 coins, so 7999 leaves the task running and one more reaches it. The other
    // task needs five calls, and its state is not saved before the fifth.
    SetTaskPlan(DailyTask::EarnCoins, 7999);
    EXPECT_EQ(DataServerData.TaskState[4], TaskStatus::Running);
    SetTaskPlan(DailyTask::EarnCoins, 1);
    for (int i = 0; i < 4; ++i) SetTaskPlanGs(0);
    EXPECT_FALSE(isSaved("Int_Task_Gs_0_State"));
    SetTaskPlanGs(0);
    expectSaved({{"Int_Task_4_State", 1}, {"Int_Task_Gs_0_State", 1}});

    save({{"Int_Task_4_State", 2}, {"Int_Task_Gs_0_State", 2}});
    relaunch();
    // Progress goes on after the claim, from 8000 to 8200, but the state must stay at 2; a return
    // to 1 would let the reward be claimed again.
    SetTaskPlan(DailyTask::EarnCoins, 200);
    SetTaskPlanGs(0);
    expectSaved({{"Int_Task_4_Plan", 8200}, {"Int_Task_4_State", 2}, {"Int_Task_Gs_0_State", 2}});
}

TEST_F(Progress, OnlyWhatTheNextPuzzlePieceAsksForCounts) {
    DataServerData.NightEventIndex = 2;
    DataServerData.NightEventKind = 3;
    SetGhostPlan(3, 12);
    // The current piece asks for kind 3, so these 100 of kind 2 are dropped and the saved plan
    // stays at 12, not 112.
    SetGhostPlan(2, 100);
    expectSaved({{"Int_GhostCity_Act_2_Plan", 12}});
}

TEST_F(Progress, TheActivityButtonShowsADotWhileThereIsSomethingToDo) {
    DataServerData.ActivityId = 6;
    EXPECT_TRUE(BoolActRedEnd()) << "never opened";
    // With the current activity's id saved as seen, the dot no longer comes from that, and the
    // cases below test the other reasons: a box to claim or money enough for a chapter. At 0
    // chapters 10 is enough and 9 is not; with 10 chapters and 5 boxes even 9999 gives no dot.
    save({{"Int_Activity_Hint_Id", 6}});
    const struct {
        int chapters, boxesClaimed, money;
        bool dot;
    } cases[] = {{0, 0, 9, false}, {0, 0, 10, true},  {2, 0, 0, true},  {3, 1, 34, false},
                 {8, 3, 0, true},  {9, 4, 99, false}, {10, 4, 0, true}, {10, 5, 9999, false}};
    for (const auto& [chapters, boxesClaimed, money, dot] : cases) {
        DataServerData.ActivityProgress = chapters;
        DataSceneInfo.ActivityMoney = money;
        // Writes all five flags in each case, so that none claimed in an earlier one is left.
        for (int box = 0; box < 5; ++box)
            save({{fmt::format("Bool_Game_Activity_6_Award_{}", box), box < boxesClaimed}});
        EXPECT_EQ(BoolActRedEnd(), dot) << chapters << " chapters";
    }
}

}  // namespace
