/*
 * Checks the typed save functions against both the journal text and what a restarted game reads
 * back. It also covers how indices are filled into key names and how adding behaves at the top of
 * the int range.
 */
#include "data/save_store.h"

#include <climits>

#include "tests/data/data_fixture.h"

using namespace GameControl;

namespace {

using SaveStore = DataFixture;

TEST_F(SaveStore, WritesGoUnderTheExpandedKeyAndIntoTheJournal) {
    SetIntDataInfoValue(SaveKey::kFoodLevel, 2, 31, 15);
    SetBoolDataInfoValue(SaveKey::kPetOwned, true, 11);
    SetAddIntDataInfoValue(SaveKey::kDaysPlayed, 5);
    // An addition is journalled as the new total, not as the amount: 5, then 5 - 3 = 2.
    SetAddIntDataInfoValue(SaveKey::kDaysPlayed, -3);
    SetStringValue(SaveKey::kUserId, "abc");

    // The string write adds no line here, yet it must still be there after the restart.
    EXPECT_EQ(DataGameSave.SaveJournal,
              "<int name=\"Int_Scene_31_Foods_ID_15_Lv\" value=\"2\" />\n"
              "<boolean name=\"Bool_Pet_11_Clear\" value=\"true\" />\n"
              "<int name=\"Int_Game_Play_Day_Time_Sum\" value=\"5\" />\n"
              "<int name=\"Int_Game_Play_Day_Time_Sum\" value=\"2\" />\n");
    restart();
    EXPECT_EQ(GetIntDataInfoValue(SaveKey::kFoodLevel, 0, 31, 15), 2);
    EXPECT_TRUE(GetBoolDataInfoValue(SaveKey::kPetOwned, false, 11));
    EXPECT_EQ(GetStringValue(SaveKey::kUserId), "abc");
    // Nothing has written this key, so the caller's default of 100 comes back.
    EXPECT_EQ(GetIntDataInfoValue(SaveKey::kVolume, 100, 0), 100);
}

TEST_F(SaveStore, AnIndexFillsItsPlaceholderWhateverItsDigits) {
    constexpr SaveKey::Int<2> kTwo{"%d_B_%d"};
    EXPECT_EQ(kTwo.at(-12, 345).text(), "-12_B_345");
    EXPECT_EQ(kTwo.at(0, 0).text(), "0_B_0");
    EXPECT_EQ(SaveKey::kFoodLevel.at(101, 19).text(), "Int_Scene_101_Foods_ID_19_Lv");
}

TEST_F(SaveStore, AddingToAHugeNumberDoesNotWrapAround) {
    // INT_MAX - 1 + 5 does not fit an int, and signed overflow is undefined, so the sum has to
    // stop at INT_MAX.
    save({{"Int_Game_Data_Save_Inter", INT_MAX - 1}});
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, 5);
    expectSaved({{"Int_Game_Data_Save_Inter", INT_MAX}});
}

}  // namespace
