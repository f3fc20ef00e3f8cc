#include "data/save_image.h"

#include "data/save_store.h"
#include "tests/data/data_fixture.h"

using namespace GameControl;
using namespace AdAndAnalysis;

namespace {

using UploadImage = DataFixture;
using DownloadedSave = DataFixture;

constexpr SaveKey::Int<> kStoryTwo{"Int_Story_Id_2"};
constexpr SaveKey::Int<> kNew{"Int_New"};
constexpr SaveKey::Int<> kA{"Int_A"};
constexpr SaveKey::Bool<> kB{"Bool_B"};

TEST_F(UploadImage, AMergeKeepsEachKeyOnceWithItsLastValue) {
    SetIntDataInfoValue(SaveKey::kStoryId, 1);
    SetIntDataInfoValue(kStoryTwo, 2);
    SetBoolDataInfoValue(SaveKey::kPrivacyAccepted, false);
    AndroidDataRead();
    EXPECT_EQ(DataGameSave.SaveJournal, "");

    SetBoolDataInfoValue(SaveKey::kPrivacyAccepted, true);
    SetIntDataInfoValue(SaveKey::kStoryId, 5);
    SetIntDataInfoValue(kNew, -3);
    SetIntDataInfoValue(SaveKey::kStoryId, 6);
    ClearAndroidData();

    EXPECT_EQ(DataGameSave.SaveImage,
              "\n"
              "    <int name=\"Int_Story_Id_2\" value=\"2\" />\n"
              "    <int name=\"Int_New\" value=\"-3\" />\n"
              "    <int name=\"Int_Story_Id\" value=\"6\" />\n"
              "    <boolean name=\"Bool_Privacy_Value\" value=\"true\" />\n");
    EXPECT_EQ(DataGameSave.SaveJournal, "");
}

TEST_F(UploadImage, AFirstRunHasOneToUpload) {
    AndroidDataRead();
    SetIntDataInfoValue(SaveKey::kProgressCounter, 57);
    ClearAndroidData();
    EXPECT_EQ(FindServerDataId(DataGameSave.SaveImage), 57);
}

TEST_F(UploadImage, AFileWithoutBothMarkersGivesNoneSoThatNoPartReplacesTheServersCopy) {
    for (const char* file : {"", "garbage", "<map>\n    <int name=\"Int_A\" value=\"1\" />\n", "</map>\n<map>\n"}) {
        engine::store().flush();
        saveFolder.write("prefs.xml", file);
        AndroidDataRead();
        SetIntDataInfoValue(kA, 2);
        ClearAndroidData();
        EXPECT_EQ(DataGameSave.SaveImage, "DataNull") << file;
        EXPECT_EQ(DataGameSave.SaveJournal, "<int name=\"Int_A\" value=\"2\" />\n");
    }
}

TEST_F(DownloadedSave, WritesItsIntsAndBoolsAndSkipsAllElse) {
    DownSaveData(R"(ReadSucceed<map>
        <int name="Negative" value="-12" /> <int name="Signed" value="+7x" /> <int name="Empty" value="" />
        <int name="Huge" value="99999999999999999999" />
        <boolean name="Yes" value="true" /> <boolean name="Shouted" value="TRUE" /> <boolean name="One" value="1" />
        <string name="String_Use_Id">other</string> <int name="NoValue"> <int name="Spaced"  value="1" />
        <int name="Key_%d" value="1" /> </map> <int name="Cut" value="12")");

    const engine::Store::Values expected{{"Negative", -12}, {"Signed", 7},      {"Empty", 0},  {"Huge", 0},
                                         {"Yes", true},     {"Shouted", false}, {"One", false}};
    EXPECT_EQ(engine::store().values(), expected);
    EXPECT_TRUE(logged("Key_%d ==== 1"));
}

TEST_F(DownloadedSave, AKeyThatCouldBreakOutOfItsLineIsSkipped) {
    for (const std::string key : {"a<b", "a>b", "a\"b", "a'b", "a&b", "a\nb", "</map", "a\" x=\"y", ""}) {
        DownSaveData("<int name=\"" + key + "\" value=\"1\" /><boolean name=\"" + key + "\" value=\"true\" />" +
                     "<int name=\"Sound\" value=\"1\" />");
    }
    EXPECT_EQ(engine::store().values(), (engine::Store::Values{{"Sound", 1}}));
}

TEST_F(DownloadedSave, CutOffAnywhereItYieldsNoWrongValue) {
    const std::string text = R"(<map><int name="Int_A" value="1234" /><boolean name="Bool_B" value="true" /></map>)";
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string part = text.substr(0, length);
        DownSaveData(part);
        EXPECT_EQ(GetIntDataInfoValue(kA, 1234), 1234) << part;
        EXPECT_TRUE(GetBoolDataInfoValue(kB, true)) << part;
        EXPECT_THAT(FindServerNameDataId(part, kA), testing::AnyOf(-1, 1234)) << part;
    }
    EXPECT_EQ(engine::store().values().size(), 2u);
}

TEST_F(DownloadedSave, SingleEntriesAreFoundByTheirWholeKey) {
    const char* text = R"(<int name="Int_Game_Scene_Id_Ys" value="4" /><int name="Int_Game_Scene_Level" value="9" />)";
    EXPECT_EQ(FindServerNameDataId(text, SaveKey::kLevel), 9);
    EXPECT_EQ(FindServerNameDataId(text, SaveKey::kRestaurant), -1);
    EXPECT_EQ(FindServerDataId(text), 0);
}

}  // namespace
