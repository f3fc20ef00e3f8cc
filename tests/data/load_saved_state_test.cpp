/*
 * Checks what a relaunch makes of the stored values: the defaults of an empty save, progress read
 * back, and numbers beyond their range. Tests write raw keys to the store, call relaunch and
 * compare the records with what they expect. Loading also writes, as a number out of range is
 * replaced in the store and the derived odds are saved, so several tests look at the store too.
 */
#include <fmt/core.h>

#include <climits>
#include <span>

#include "data/content_tables.h"
#include "data/currency.h"
#include "data/progress.h"
#include "tests/data/data_fixture.h"

using testing::ElementsAre;

namespace {

class SavedState : public DataFixture {
protected:
    // Keys whose numbers end up as indices.
    static void saveEverywhere(int number) {
        // The order matches that of loadedIndices, so the nth key here ends up as the nth number
        // there. Keep both lists, and the expected numbers, in step.
        for (const char* key :
             {"Int_Game_Scene_Id", "Int_Game_Scene_Level", "Int_Game_Scene_Id_Ys", "Int_Game_Scene_Level_Tz",
              "Int_Game_Scene_Level_Diff_Tz", "Int_Game_Scene_Win_Aim_Kn_Ys", "Int_Game_Scene_Level_Kn_Tz",
              "Int_Level_Kind_1_Diff", "Int_Fix_Cat_Id", "Int_Setting_Language", "Int_Deco_Kind_16_Save_Id",
              "Int_Pet_Home_Id", "Int_Pet_Skin_Home_Id", "Int_Pet_Game_Id_Ys", "Int_Main_2_Cloth_Euip_Id",
              "Int_Scene_0_Foods_ID_6_Lv", "Int_Scene_0_Kits_ID_2_Lv", "Int_Scene_31_GoodsUp_ID_4_Lv"}) {
            save({{key, number}});
        }
    }

    static std::vector<int> loadedIndices() {
        const auto& info = DataSceneInfo;
        const auto& data = DataServerData;
        return {info.StorySceneId,
                info.StoryLevel,
                info.YsSceneId,
                info.TzLevel,
                toInt(info.TzChallengeKind),
                toInt(info.YsHardGoalKind),
                info.TzHardRule,
                toInt(data.TzDifficulty),
                info.FixCatStep,
                info.Language,
                info.DecoChoice[16],
                data.HomePet,
                data.HomePetSkin,
                data.YsPet,
                data.HeroOutfitWorn[2],
                info.DishLevel[0][6],
                info.StationLevel[0][2],
                info.GoodsUpLevel[31][4]};
    }
};

TEST_F(SavedState, AnEmptySaveIsANewGame) {
    relaunch();
    EXPECT_EQ(DataSceneInfo.Vitality, 10);
    EXPECT_TRUE(DataSceneInfo.StoryLevelOpen);
    EXPECT_EQ(DataSceneInfo.GuestClothState[3][0], OutfitState::Owned);
    EXPECT_TRUE(DataServerData.PetOwned[0] && !DataServerData.PetOwned[1]);
    EXPECT_THAT(DataServerData.TeachPending, testing::Each(true));
    EXPECT_TRUE(PublicDataBase.MusicOn && PublicDataBase.SoundOn);
    EXPECT_EQ(PublicDataBase.TrashTapCount, 2);
    // The comparison covers the whole store, so one more key written at launch fails the test. The
    // three odds are those of a game with no finished restaurant.
    EXPECT_EQ(engine::store().values(), (engine::Store::Values{{"Int_Game_Scene_Id", 0},
                                                               {"Int_Game_Scene_BabyDds_Ys", 4},
                                                               {"Int_Game_Scene_Sichou_Tz", 26},
                                                               {"Int_Game_Scene_Sichou_Tv_Tz", 0}}));
}

TEST_F(SavedState, ProgressComesBackFromTheSave) {
    save({{"Int_Game_Scene_Id", 3},
          {"Int_Game_Scene_Level", 12},
          {"Int_Game_Money_Value", 1200},
          {"Bool_Level_Kind_1_Clear_1", false},
          {"Bool_Level_Kind_0_Clear_3", true},
          {"Int_Scene_0_Foods_ID_6_Lv", 2},
          {"Int_Scene_0_Foods_ID_7_Lv", 2},
          {"Bool_Main_1_Cloth_0_Clear", false},
          {"Bool_Setting_3_Function", true},
          {"Local_Main_Pt_Kn_Selete", 5}});
    relaunch();
    EXPECT_EQ(DataSceneInfo.CurSceneId, 3);
    EXPECT_EQ(DataSceneInfo.StoryLevel, 12);
    EXPECT_EQ(DataSceneInfo.Coins, 1200);
    // Three restaurants are finished, so 0 to 2 are cleared. A stored true for restaurant 3 does
    // not count before it is finished, whereas a stored false takes restaurant 1 out of the
    // challenge.
    EXPECT_THAT(std::span(DataServerData.YsCleared).first(4), ElementsAre(true, true, true, false));
    EXPECT_THAT(std::span(DataServerData.TzCleared).first(4), ElementsAre(true, false, true, false));
    // Two restaurants remain in the challenge pool, nine short of the eleven that give 70, so the
    // chance is 70 - 36 = 34.
    EXPECT_EQ(DataSceneInfo.TzSilkChance, 70 - 4 * (11 - 2));
    EXPECT_EQ(DataSceneInfo.DishLevel[0][6], 2);
    EXPECT_EQ(DataSceneInfo.DishLevel[0][7], 0) << "the first restaurant has seven foods";
    // The first outfit is owned even though the store says false.
    EXPECT_TRUE(DataServerData.HeroOutfitOwned[1][0]);
    EXPECT_EQ(PublicDataBase.TrashTapCount, 3);
    EXPECT_EQ(DataServerData.LastMainMode, Mode::HardCampaign);
}

TEST_F(SavedState, NumbersOutOfRangeLoadAsTheNearestLegalOnes) {
    saveEverywhere(INT_MAX);
    relaunch();
    // These are the highest legal indices: 39 is the last of 40 levels, and 32 stands for a
    // campaign with all restaurants finished. An index past them would reach outside the tables
    // that it selects from.
    EXPECT_THAT(loadedIndices(), ElementsAre(32, 39, 31, 17, 3, 2, 2, 2, 10, 1, 8, 9, 3, 24, 3, 2, 2, 10));
    expectSaved({{"Int_Game_Scene_Id", 32}, {"Int_Game_Scene_Level", 39}});

    saveEverywhere(INT_MIN);
    relaunch();
    // Even the worn outfit loads as 0 here, although its key may hold -1 in the store.
    EXPECT_THAT(loadedIndices(), testing::Each(0));
}

// The ranges are those that a copy from the cloud is held to; a number within its range stays as it is, unheard of.
TEST_F(SavedState, ALocalSaveIsHeldToTheRangesOfItsKeysAndSaysWhatItChanged) {
    // Limits are tested from both sides: 100000000 and 32 are themselves legal and must pass
    // without a message, while one outfit key reaches down to -1.
    const struct {
        const char* key;
        int stored, held;
    } cases[] = {
        {"Int_Game_Money_Value", -5, 0},
        {"Int_Game_Money_Value", INT_MAX, 100'000'000},
        {"Int_Game_Money_Value", 100'000'000, 100'000'000},
        {"Int_Game_Scene_Id", 999, 32},
        {"Int_Game_Scene_Id", 32, 32},
        {"Int_Game_Scene_Level", -7, 0},
        {"Int_Main_2_Cloth_Euip_Id", -1, -1},
        {"Int_Main_2_Cloth_Euip_Id", INT_MIN, -1},
        {"Int_GhostCity_Act_2_Index", -1, 0},
    };
    for (const auto& [key, stored, held] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, stored));
        save({{key, stored}});
        // Cleared before the relaunch, because the message is logged while the save is loaded.
        logLines.clear();
        relaunch();
        expectSaved({{key, held}});
        const bool said = logged(fmt::format("\"{}\" holds \"{}\", which its key does not", key, stored));
        // A message is required exactly when the number was changed, so a needless one fails as
        // well.
        EXPECT_EQ(said, held != stored);
        if (held != stored) {
            EXPECT_TRUE(logged(fmt::format("it now holds {}", held)));
        }
    }
    save({{"Int_Game_Money_Value", -5}});
    relaunch();
    DataLevelRead::SetMoneyValue(10);
    // The stored -5 has become 0 before the 10 is added; from the raw number the sum would be 5.
    EXPECT_EQ(DataSceneInfo.Coins, 10) << "a sum starts from the held value";
}

TEST_F(SavedState, AFinishedCampaignHasNoRestaurantToReadOrFinish) {
    // Restaurants are numbered 0 to 31, so 32 is one past the last and has no tables, foods or
    // stations.
    save({{"Int_Game_Scene_Id", 32}});
    relaunch();
    logLines.clear();
    DataLevelRead::ReadSceneData();
    DataLevelRead::SetKitsUpLevel(0);
    // Finishing once more must not move the number on to 33, and none of the three calls may log
    // anything.
    DataLevelRead::SetClearScene();
    EXPECT_EQ(DataSceneInfo.StorySceneId, 32);
    EXPECT_EQ(GoodsData.FoodCount + GoodsData.StationCount, 0);
    EXPECT_THAT(DataServerData.YsCleared, testing::Each(true));
    EXPECT_THAT(logLines, testing::IsEmpty());
}

}  // namespace
