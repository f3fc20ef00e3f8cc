/*
 * Checks what settling a finished level writes to the save: money, progress, story and repair
 * marks, streak counters and rare drops. Each test lets ended() load a game and put a fixed result
 * into the shared records, changes the few values it is about, calls settle() with true for a win
 * or false for a loss, and reads the save back by key. Changes to the records must follow ended(),
 * which would overwrite several of them. Where settle() runs in a loop on one game, the save
 * carries over between calls, and the streak checks depend on that.
 */
#include "play/result/rewards.h"

#include <gtest/gtest.h>

#include "data/records.h"
#include "tests/driver/driver.h"

namespace {

using LevelResult::settle;

// A level has just ended with 200 coins taken and 25 in tips.
Driver ended(Mode mode, std::vector<SavedValue> save = {}) {
    // Starting from no money makes the saved sum equal to what settle() paid.
    save.emplace_back("Int_Game_Money_Value", 0);
    auto game = Driver::loaded({.save = save});
    DataServerData.ActivityId = -1;
    DataSceneInfo.PlayMode = mode;
    if (mode != Mode::Campaign) DataSceneInfo.StorySceneId = 1;
    DataSceneInfo.LevelCoins = 200;
    DataSceneInfo.LevelTips = 25;
    DataSceneInfo.LevelOrdersServed = 7;
    // Chances and bonuses start at zero, so a plain settlement pays exactly 200 + 25 = 225; a test
    // that wants more raises its own value afterwards.
    DataSceneInfo.YsRooftopChance = DataSceneInfo.TzSilkChance = DataSceneInfo.TzLuxuryChance = 0;
    DataGameKitchenData.YsCoinBonus = DataGameKitchenData.TzCoinBonus = 0;
    return game;
}

// An empty optional means nothing is due, which differs from 0, the first chapter or repair. Level
// 18 of restaurant 0, for example, makes repair 9 due and no chapter.
TEST(Rewards, CampaignWinsMakeRepairsAndChaptersDue) {
    const struct {
        int restaurant, level;
        std::optional<int> chapter, repair;
    } cases[] = {{0, 0, {}, 0}, {0, 1, 1, {}}, {0, 18, {}, 9}, {1, 0, 0, {}}, {1, 1, {}, {}}, {12, 4, 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restaurant << '-' << c.level);
        const auto game =
            ended(Mode::Campaign, {{"Int_Game_Scene_Level", c.level}, {"Int_Story_Id", 7}, {"Bool_Play_Story", false}});
        DataSceneInfo.CurSceneId = DataSceneInfo.StorySceneId = c.restaurant;
        const auto outcome = settle(true);
        EXPECT_EQ(outcome.chapterDue, c.chapter);
        EXPECT_EQ(outcome.repairDue, c.repair);
        EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), c.level + 1);
        EXPECT_EQ(game.savedBool("Bool_Play_Story"), c.chapter.has_value());
        // The 7 put into the save must survive when no chapter is due.
        EXPECT_EQ(game.savedInt("Int_Story_Id"), c.chapter.value_or(7));
        // Repair 0 and no repair both leave the id at 0, so only this flag tells them apart.
        EXPECT_EQ(game.savedBool("Bool_Play_FixCat"), c.repair.has_value());
        EXPECT_EQ(game.savedInt("Int_Fix_Cat_Id"), c.repair.value_or(0));
        EXPECT_EQ(game.savedBool("Bool_Clear_Home_Func_3"), c.restaurant == 1 && c.level == 1);
    }
}

TEST(Rewards, ALossPaysButOnlyFiveInARowAreReported) {
    auto game = ended(Mode::Campaign);
    // Read after loading, so the later check counts just the seven settlements, whatever the
    // counter held before.
    const int counter = game.savedInt("Int_Game_Data_Save_Inter");
    for (int loss = 0; loss < 7; ++loss) settle(false);
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 7 * 225);
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), 0);
    EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), counter + 7);
    // The streak stops at 5 although seven levels were lost, while money and the save counter go
    // on for all seven.
    EXPECT_EQ(game.savedInt("Int_Game_State_Lost_Sum"), 5);
    settle(true);
    EXPECT_EQ(game.savedInt("Int_Game_State_Lost_Sum"), 0);
}

// Each bonus loses its fraction before it is added: 12.4 percent of 200 is 24.8 and counts as 24.
// The sums list the parts separately to show this. A setup value of 60 takes 20 coins off instead,
// and in the campaign the coins stay at 200 while the tips still grow from 25 to 32.
TEST(Rewards, BonusesAreCutToWholeCoinsOneByOne) {
    const struct {
        Mode mode;
        float ofSetup;
        int pet, heroOutfit, coins, tips;
    } cases[] = {
        {Mode::Money, 12.4f, 9, 1, 200 + 24 + 16 + 10 + 10, 32},
        {Mode::Money, 60, 7, 2, 200 - 20 + 10, 37},
        {Mode::Campaign, 12.4f, 9, 2, 200, 32},
    };
    for (const auto& c : cases) {
        const auto game = ended(c.mode, {{"Bool_Pet_12_Clear", true}, {"Bool_Equip_Neishi_0", true}});
        DataGameKitchenData.YsCoinBonus = c.ofSetup;
        DataServerData.LevelPet = c.pet;
        DataServerData.HeroOutfitWorn[0] = c.heroOutfit;
        settle(false);
        // settle() writes the raised tips back into the record, so settling twice without a reset
        // would start from the raised value.
        EXPECT_EQ(DataSceneInfo.LevelTips, c.tips);
        EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), c.coins + c.tips);
    }
}

TEST(Rewards, FreePlayBalancesCountedAgainstTimedLevels) {
    const auto game = ended(Mode::Money);
    int timed = 0;
    for (int win = 1; win <= 40; ++win) {
        settle(true);
        // A saved level of 9 or more counts as timed. With t timed levels among the wins, the
        // others number win - t, so the balance is win - 2t.
        timed += game.savedInt("Int_Game_Scene_Level_Ys") >= 9;
        EXPECT_EQ(game.savedInt("Int_Game_Scene_DiffSum_Ys"), win - 2 * timed);
        // The balance stays between 0 and 2. At 0 the next level must be an untimed one, at 2 a
        // timed one, and at 1 either may come; the first win therefore has to give 1.
        EXPECT_LE(std::abs(win - 2 * timed - 1), 1);
    }
    EXPECT_EQ(game.savedInt("Int_Thing_Day_YingSheng_Num"), 40);
}

TEST(Rewards, ATopChallengeNeverRepeatsItselfAndCountsTowardsTheCollectible) {
    const auto game = ended(Mode::Challenge, {{"Int_Level_Kind_1_Diff", 2}});
    const std::array keys{"Int_Game_Scene_Level_Diff_Tz", "Int_Game_Scene_Win_Aim_Kn_Tz", "Int_Game_Scene_Level_Kn_Tz"};
    std::array<int, 3> last{};
    for (int win = 0; win < 10; ++win) {
        settle(true);
        // exchange() hands back the value of the previous win while storing the new one. As the
        // array starts with zeros, the first win must also leave all three values other than 0.
        for (int i = 0; i < 3; ++i) EXPECT_NE(std::exchange(last[i], game.savedInt(keys[i])), game.savedInt(keys[i]));
    }
    EXPECT_EQ(game.savedInt("Int_Collect_0_Plan"), 10);
    EXPECT_EQ(game.savedInt("Int_Antique_0_Pro"), 23);
}

// The rows sit on both sides of two limits: chance 20 with 5 misses for Money, chance 10 with 10
// misses for Challenge. Both must be met, since 15 with 9 misses and 9 with 20 misses drop
// nothing.
TEST(Rewards, ALongRunOfMissesEndsInADropIfTheChanceIsGood) {
    const struct {
        Mode mode;
        int chance, misses;
        bool drops;
    } cases[] = {{Mode::Money, 20, 5, true},      {Mode::Money, 20, 4, false},     {Mode::Money, 15, 9, false},
                 {Mode::Challenge, 10, 10, true}, {Mode::Challenge, 10, 9, false}, {Mode::Challenge, 9, 20, false}};
    for (const auto& c : cases) {
        const bool jade = c.mode == Mode::Money;
        const char* misses = jade ? "Int_Game_BaoYu_Prob" : "Int_Game_Tv_SiChou_Prob";
        auto game = ended(c.mode, {{misses, c.misses}});
        DataSceneInfo.YsRooftopChance = DataSceneInfo.TzLuxuryChance = c.chance;
        // Rolls this high miss by themselves, as the rows without a drop show, so a drop can come
        // only from the run of misses.
        game.dice().script({98, 98, 98, 98, 98});
        LevelResult::payAgain(settle(true));
        EXPECT_EQ(game.savedInt(jade ? "Int_Game_Ys_BaoYu_Value" : "Int_Game_Cloth_Luxury_Value"), c.drops ? 2 : 0);
        // A drop clears the run. Otherwise it grows by one for the level, and payAgain() adds no
        // second miss.
        EXPECT_EQ(game.savedInt(misses), c.drops ? 0 : c.misses + 1);
    }
}

TEST(Rewards, TheNightMarketMovesOnlyItsOwnRunWhateverModeCameBefore) {
    for (const Mode stale : {Mode::Campaign, Mode::Challenge, Mode::HardCampaign}) {
        // Level 29 is the last of a stall's run: winning it returns the level to 0 and moves the
        // stall from 101 to 102. The play mode is left at a value from elsewhere, which must not
        // steer the settlement.
        const auto game = ended(stale, {{"Int_Game_Gs_Scene_Level", 29},
                                        {"Int_Game_Gs_Scene_Id", 101},
                                        {"Int_Game_State_Lost_Sum", 2},
                                        {"Int_Level_Kind_1_Diff", 2}});
        DataSceneInfo.CurSceneId = 101;
        settle(true);
        EXPECT_EQ(game.savedInt("Int_Game_Gs_Scene_Level"), 0);
        EXPECT_EQ(game.savedInt("Int_Game_Gs_Scene_Id"), 102);

        DataSceneInfo.NightSubMode = NightMode::Second;
        settle(true);
        EXPECT_GE(game.savedInt("Int_Game_Gs_HuoJi_Pt_Id"), 18);
        EXPECT_EQ(game.savedInt("Int_Game_Gs_H_Scene_Pt"), 101);

        // A campaign win would set this streak to 0; here it must keep its 2.
        EXPECT_EQ(game.savedInt("Int_Game_State_Lost_Sum"), 2);
        for (const char* other : {"Int_Game_Scene_Level", "Int_Game_Scene_Level_Kn", "Int_Game_Scene_Level_Diff_Tz",
                                  "Int_Collect_101_Plan"})
            EXPECT_EQ(game.savedInt(other), 0) << other;
    }
}

}  // namespace
