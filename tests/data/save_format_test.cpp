/*
 * Brings saves of several ages through the start of the game and checks what they become.
 * UpVersionsInitData runs first and gives a new save its first values; InitVerSionsData then takes
 * the save from its own version up to 17, step by step. The tests differ in what they put in the
 * store before these two calls. The last ones cover the account text, which is made once and then
 * kept.
 */
#include "data/save_format.h"

#include "data/account.h"
#include "engine/base/files.h"
#include "tests/data/data_fixture.h"

namespace {

class OldSave : public DataFixture {
protected:
    // The version has to be in the save before the two calls, or the save would pass for a new
    // one.
    static void startAtVersion(int version) {
        save({{"Int_Save_Up_Versions_Id", version}});
        SaveFormat::UpVersionsInitData();
        SaveFormat::InitVerSionsData();
    }
};

using FirstRun = DataFixture;
using AccountText = DataFixture;
using DamagedSave = DataFixture;

// A new save starts at version 1 and goes through the same upgrades as an old one, which is how
// the outfit keys get their values.
TEST_F(FirstRun, GivesTheSaveItsFirstValuesOnce) {
    SaveFormat::UpVersionsInitData();
    expectSaved({{"Int_Save_Up_Versions_Id", 1}, {"Int_Game_Data_Save_Inter", 1}, {"Int_Setting_Language", 0}});
    EXPECT_TRUE(DataServerData.CurrentVersion);
    SaveFormat::InitVerSionsData();
    expectSaved({{"Int_Save_Up_Versions_Id", 17}, {"Cloth_Hero_5_Kind_0", 2}, {"Cloth_Hero_5_Kind_7", 0}});

    // A notice seen up to 51 still leaves one to show, and 52 does not. The calls are repeated on
    // a save that exists, so the language stays at 1 and is not set back to 0.
    for (const int seen : {51, 52}) {
        save({{"Int_Setting_Language", 1}, {"Int_Show_Up_Data_Id", seen}});
        SaveFormat::UpVersionsInitData();
        EXPECT_EQ(DataSceneInfo.Language, 1);
        EXPECT_EQ(DataServerData.ShowWhatsNew, seen == 51);
    }
    expectSaved({{"Int_Game_Data_Save_Inter", 1}});
}

TEST_F(OldSave, OfTheFirstFormatKeepsAllThePlayerOwned) {
    save({{"String_Use_Id", "a/b"},
          {"Bool_Clear_Home_Func_1", true},
          {"Int_Game_Scene_Id", 10},
          {"Int_Game_Scene_Level", 29},
          {"Bool_Game_Scene_Clear", false},
          {"Bool_Pray_Pet_1_Clear", true},
          {"Int_Pet_Home_Id", 12},
          {"Bool_Clear_Neishi_31", true},
          {"Cloth_Hero_2_Now_Euip", 3},
          {"Cloth_Hero_2_Clear_3", true},
          {"Cloth_Hero_2_Clear_5", true}});
    startAtVersion(1);
    // In the new outfit keys 2 is the outfit worn, 1 one that is owned and 0 one that is not:
    // outfit 3 was worn, 5 was owned and 4 was neither. Prayer pet 1 becomes pet 12, and level 29
    // of restaurant 10 now counts as its end.
    expectSaved({{"Int_Save_Up_Versions_Id", 17},
                 {"String_Use_Id", "a7e86136543b019d72468ceebf71fb8e"},
                 {"Bool_Clear_Home_Func_4", true},
                 {"Bool_Clear_Home_Func_5", true},
                 {"Bool_Game_Scene_Clear", true},
                 {"Bool_Pet_12_Clear", true},
                 {"Int_Pet_Home_Id", 0},
                 {"Int_Level_Neishi_31", 1},
                 {"Cloth_Hero_2_Kind_0", 1},
                 {"Cloth_Hero_2_Kind_3", 2},
                 {"Cloth_Hero_2_Kind_4", 0},
                 {"Cloth_Hero_2_Kind_5", 1}});
    EXPECT_FALSE(isSaved("Bool_Pet_11_Clear"));
}

TEST_F(OldSave, WithAFinishedRepairHasNonePending) {
    save({{"Int_Game_Scene_Level", 19}, {"Int_Fix_Cat_Id", 10}, {"Bool_Play_FixCat", true}});
    startAtVersion(3);
    expectSaved({{"Bool_Play_FixCat", false}});
    EXPECT_FALSE(isSaved("Bool_Clear_Home_Func_5"));
}

TEST_F(OldSave, RunsOnlyTheStepsFromItsOwnVersionOn) {
    save({{"Int_Game_Scene_Id", 4}, {"Int_Pet_Home_Id", 3}, {"Bool_Clear_Neishi_0", true}});
    for (const int untouched : {17, 18, -1}) {
        // Version 17 has no steps left, and 18 and -1 lie outside the known ones. The count of 4
        // is the three values above and the version, so nothing was added.
        startAtVersion(untouched);
        expectSaved({{"Int_Save_Up_Versions_Id", untouched}});
        EXPECT_EQ(engine::store().values().size(), 4u);
    }
    // From 14 the interior is still converted, but the home pet stays 3, where a save from version
    // 1 has it set to 0.
    startAtVersion(14);
    expectSaved({{"Int_Save_Up_Versions_Id", 17}, {"Int_Pet_Home_Id", 3}, {"Int_Level_Neishi_0", 1}});
    EXPECT_FALSE(isSaved("Bool_Clear_Home_Func_5"));
}

TEST_F(OldSave, WithAnOutfitThatDoesNotExistWearsTheFirst) {
    save({{"Cloth_Hero_0_Now_Euip", -5}, {"Cloth_Hero_5_Now_Euip", 4000}});
    startAtVersion(15);
    expectSaved({{"Cloth_Hero_0_Kind_0", 2}, {"Cloth_Hero_5_Kind_0", 2}, {"Cloth_Hero_5_Kind_7", 0}});
    // The false number must not become part of a key, which would put an entry in the save that no
    // outfit has.
    EXPECT_FALSE(isSaved("Cloth_Hero_5_Kind_4000"));
}

// A save whose file was torn after most of its lines, with no whole spare, as the store finds it.
TEST_F(DamagedSave, IsNoNewSaveThoughItsVersionWasTornOff) {
    save({{"Int_Save_Up_Versions_Id", 17},
          {"Int_Setting_Language", 1},
          {"Int_Game_Data_Save_Inter", 40},
          {"Int_Pet_Home_Id", 3},
          {"Cloth_Hero_2_Kind_3", 2},
          {"Cloth_Hero_2_Kind_0", 1}});
    // The file is about to be read and cut, so what the store still holds apart from it has to be
    // written there first.
    engine::store().flush();
    engine::store().freeze();
    const std::string whole = *engine::readFile(saveFolder.path() / "prefs.xml");
    // Cuts just before the version's line, so that line, what follows it and the closing tag are
    // gone.
    saveFolder.write("prefs.xml", whole.substr(0, whole.find("<int name=\"Int_Save_Up_Versions_Id\"")));
    // A whole spare would be used in place of the torn file, and nothing would need to be
    // salvaged.
    std::filesystem::remove(saveFolder.path() / "prefs.spare.xml");
    restart();
    ASSERT_TRUE(engine::store().salvaged());

    SaveFormat::UpVersionsInitData();
    SaveFormat::InitVerSionsData();
    // Taken for a new save, it would have a counter of 1, and taken for one of version 1, no home
    // pet. It must keep 40 and 3.
    expectSaved({{"Int_Save_Up_Versions_Id", 17},
                 {"Int_Game_Data_Save_Inter", 40},
                 {"Int_Pet_Home_Id", 3},
                 {"Cloth_Hero_2_Kind_3", 2},
                 {"Cloth_Hero_2_Kind_0", 1}});
}

TEST_F(AccountText, IsTheUserIdUntilOneHasBeenMade) {
    save({{"String_Use_Id", "player"}});
    EXPECT_EQ(Account::IosAntiInfo(), "player");
    EXPECT_FALSE(isSaved("String_Anti_Accunt"));

    // The text "null" counts as no user id, so 26 letters are made. They are saved, and from then
    // on they win over a real id that comes later.
    save({{"String_Use_Id", "null"}});
    const std::string made = Account::IosAntiInfo();
    EXPECT_THAT(made, testing::MatchesRegex("[a-z]{26}"));
    save({{"String_Use_Id", "player"}});
    EXPECT_EQ(Account::IosAntiInfo(), made);
}

TEST_F(AccountText, IsNeverAnEmptyUserId) {
    save({{"String_Use_Id", ""}});
    EXPECT_THAT(Account::IosAntiInfo(), testing::MatchesRegex("[a-z]{26}"));
}

}  // namespace
