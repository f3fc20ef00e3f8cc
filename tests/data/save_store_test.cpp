#include "data/save_store.h"

#include <climits>

#include "tests/data/data_fixture.h"

using namespace GameControl;

namespace {

using SaveStore = DataFixture;

TEST_F(SaveStore, WritesGoUnderTheExpandedKeyAndIntoTheJournal) {
    SetIntDataInfoValue("Int_%d_%d_%d", -7, 2, 0, 15);
    SetBoolDataInfoValue("Bool_Pet_%d_Clear", true, 11);
    SetAddIntDataInfoValue("Int_Sum", 5);
    SetAddIntDataInfoValue("Int_Sum", -8);
    SetStringValue("String_Use_Id", "abc");

    EXPECT_EQ(DataGameSave.SaveJournal,
              "<int name=\"Int_2_0_15\" value=\"-7\" />\n"
              "<boolean name=\"Bool_Pet_11_Clear\" value=\"true\" />\n"
              "<int name=\"Int_Sum\" value=\"5\" />\n"
              "<int name=\"Int_Sum\" value=\"-3\" />\n");
    restart();
    EXPECT_EQ(GetIntDataInfoValue("Int_%d_%d_%d", 0, 2, 0, 15), -7);
    EXPECT_TRUE(GetBoolDataInfoValue("Bool_Pet_11_Clear"));
    EXPECT_EQ(GetStringValue("String_Use_Id"), "abc");
    EXPECT_EQ(GetIntDataInfoValue("Int_Voice_%d_Value", 100, 0), 100);
}

TEST_F(SaveStore, IndicesThatDoNotFitTheKeyAreLoggedAndRefused) {
    const struct {
        const char* format;
        int a, b, c;
        const char* line;
    } cases[] = {
        {"Plain", 3, -1, -1, "Plain ==== 0"},     {"One_%d", -1, -1, -1, "One_%d ==== 1"},
        {"Gap_%d", -1, 4, -1, "Gap_%d ==== 1"},   {"Two_%d_%d", 2, -1, -1, "Two_%d_%d ==== 2"},
        {"%d%d%d%d", 1, 2, 3, "%d%d%d%d ==== 4"},
    };
    for (const auto& [format, a, b, c, line] : cases) {
        SetIntDataInfoValue(format, 1, a, b, c);
        SetBoolDataInfoValue(format, true, a, b, c);
        SetAddIntDataInfoValue(format, 1, a, b);
        EXPECT_EQ(GetIntDataInfoValue(format, 9, a, b, c), 0) << format;
        EXPECT_FALSE(GetBoolDataInfoValue(format, true, a, b, c)) << format;
        EXPECT_TRUE(logged(line));
    }
    EXPECT_TRUE(engine::store().values().empty());
    EXPECT_EQ(DataGameSave.SaveJournal, "");
}

TEST_F(SaveStore, AddingToAHugeNumberDoesNotWrapAround) {
    save({{"Int_Sum", INT_MAX - 1}});
    SetAddIntDataInfoValue("Int_Sum", 5);
    expectSaved({{"Int_Sum", INT_MAX}});
}

}  // namespace
