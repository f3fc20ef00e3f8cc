#include "data/save_store.h"

#include <climits>

#include "tests/data/data_fixture.h"

using namespace GameControl;

namespace {

using SaveStore = DataFixture;

constexpr SaveKey::Int<3> kThree{"Int_%d_%d_%d"};
constexpr SaveKey::Int<> kSum{"Int_Sum"};

TEST_F(SaveStore, WritesGoUnderTheExpandedKeyAndIntoTheJournal) {
    SetIntDataInfoValue(kThree, -7, 2, 0, 15);
    SetBoolDataInfoValue(SaveKey::kPetOwned, true, 11);
    SetAddIntDataInfoValue(kSum, 5);
    SetAddIntDataInfoValue(kSum, -8);
    SetStringValue(SaveKey::kUserId, "abc");

    EXPECT_EQ(DataGameSave.SaveJournal,
              "<int name=\"Int_2_0_15\" value=\"-7\" />\n"
              "<boolean name=\"Bool_Pet_11_Clear\" value=\"true\" />\n"
              "<int name=\"Int_Sum\" value=\"5\" />\n"
              "<int name=\"Int_Sum\" value=\"-3\" />\n");
    restart();
    EXPECT_EQ(GetIntDataInfoValue(kThree, 0, 2, 0, 15), -7);
    EXPECT_TRUE(GetBoolDataInfoValue(SaveKey::kPetOwned, false, 11));
    EXPECT_EQ(GetStringValue(SaveKey::kUserId), "abc");
    EXPECT_EQ(GetIntDataInfoValue(SaveKey::kVolume, 100, 0), 100);
}

TEST_F(SaveStore, AnIndexFillsItsPlaceholderWhateverItsDigits) {
    constexpr SaveKey::Int<2> kTwo{"A_%d_B_%d"};
    SetIntDataInfoValue(kTwo, 1, -12, 345);
    SetIntDataInfoValue(kTwo, 2, 0, 0);
    expectSaved({{"A_-12_B_345", 1}, {"A_0_B_0", 2}});
}

TEST_F(SaveStore, AddingToAHugeNumberDoesNotWrapAround) {
    save({{"Int_Sum", INT_MAX - 1}});
    SetAddIntDataInfoValue(kSum, 5);
    expectSaved({{"Int_Sum", INT_MAX}});
}

}  // namespace
