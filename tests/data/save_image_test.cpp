/*
 * Follows the save both ways between the game and the server. For an upload, AndroidDataRead takes
 * the save file into SaveImage and empties SaveJournal, the setters then add a line to the journal
 * for each change, and ClearAndroidData merges the journal into the image. For a download,
 * DownSaveData checks the whole copy before it writes any of it. FindServerDataId and
 * FindServerNameDataId read single entries out of such a text.
 */
#include "data/save_image.h"

#include <climits>

#include "data/save_store.h"
#include "tests/data/data_fixture.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"

using namespace GameControl;
using namespace AdAndAnalysis;

namespace {

using UploadImage = DataFixture;
using DownloadedSave = DataFixture;

// The restaurant is set to 1 before the read and to 5 and 6 after it, and must stand in the image
// once, with 6. The hard restaurant, untouched since the read, must still be there.
TEST_F(UploadImage, AMergeKeepsEachKeyOnceWithItsLastValue) {
    SetIntDataInfoValue(SaveKey::kRestaurant, 1);
    SetIntDataInfoValue(SaveKey::kHardRestaurant, 2);
    SetBoolDataInfoValue(SaveKey::kPrivacyAccepted, false);
    AndroidDataRead();
    // What was set before the read is already in the file, so the journal starts again from
    // nothing.
    EXPECT_EQ(DataGameSave.SaveJournal, "");

    SetBoolDataInfoValue(SaveKey::kPrivacyAccepted, true);
    SetIntDataInfoValue(SaveKey::kRestaurant, 5);
    SetIntDataInfoValue(SaveKey::kPrayerPet, -1);
    SetIntDataInfoValue(SaveKey::kRestaurant, 6);
    ClearAndroidData();

    EXPECT_EQ(DataGameSave.SaveImage,
              "\n"
              "    <int name=\"Int_Game_Scene_Id_Kn\" value=\"2\" />\n"
              "    <int name=\"Int_Game_Activity_Pet_Pray_ID\" value=\"-1\" />\n"
              "    <int name=\"Int_Game_Scene_Id\" value=\"6\" />\n"
              "    <boolean name=\"Bool_Privacy_Value\" value=\"true\" />\n");
    EXPECT_EQ(DataGameSave.SaveJournal, "");
}

// Even with nothing saved yet, the read gives an image that the merge can add to, so the counter
// of 57 is found in it.
TEST_F(UploadImage, AFirstRunHasOneToUpload) {
    AndroidDataRead();
    SetIntDataInfoValue(SaveKey::kProgressCounter, 57);
    ClearAndroidData();
    EXPECT_EQ(FindServerDataId(DataGameSave.SaveImage), 57);
}

TEST_F(UploadImage, AFileWithoutBothMarkersGivesNoneSoThatNoPartReplacesTheServersCopy) {
    for (const char* file :
         {"", "garbage", "<map>\n    <int name=\"Int_Game_Money_Value\" value=\"1\" />\n", "</map>\n<map>\n"}) {
        // Flushed before the file is replaced by hand, so that entries of the round before are not
        // folded into it later, which would mend the broken file.
        engine::store().flush();
        saveFolder.write("prefs.xml", file);
        AndroidDataRead();
        SetIntDataInfoValue(SaveKey::kCoins, 2);
        ClearAndroidData();
        // The image is marked with "DataNull" and the merge is not made, so the journal keeps its
        // line. The last file has both markers, but in the wrong order.
        EXPECT_EQ(DataGameSave.SaveImage, "DataNull") << file;
        EXPECT_EQ(DataGameSave.SaveJournal, "<int name=\"Int_Game_Money_Value\" value=\"2\" />\n");
    }
}

// Puts entries into the form of the server's answer: the word ReadSucceed, then the map.
std::string copyOf(std::string_view entries) { return fmt::format("ReadSucceed<map>\n{}</map>\n", entries); }

// Takes the value as text, so that a case can write what no int could hold, such as "+7" or a
// number of twenty digits.
std::string intLine(std::string_view key, std::string_view value) {
    return fmt::format("    <int name=\"{}\" value=\"{}\" />\n", key, value);
}

// Several values lie on the edge of what is taken: coins at exactly their cap, -1 for the story
// and the smallest int for the time.
TEST_F(DownloadedSave, WritesTheGamesOwnKeysAndLeavesTheTexts) {
    const std::string copy =
        copyOf(intLine("Int_Game_Data_Save_Inter", "9") + intLine("Int_Game_Money_Value", "100000000") +
               intLine("Int_Scene_101_Foods_ID_19_Lv", "2") + intLine("Int_Story_Id", "-1") +
               intLine("Local_Off_Line_Time", "-2147483648") +
               "    <boolean name=\"Bool_Pet_24_Clear\" value=\"true\" />\n"
               "    <boolean name=\"Local_Game_Teach_3_Id\" value=\"false\" />\n"
               "    <string name=\"String_Use_Id\">other</string>\n");
    EXPECT_TRUE(DownSaveData(copy));
    const engine::Store::Values expected{{"Int_Game_Data_Save_Inter", 9},     {"Int_Game_Money_Value", 100'000'000},
                                         {"Int_Scene_101_Foods_ID_19_Lv", 2}, {"Int_Story_Id", -1},
                                         {"Local_Off_Line_Time", INT_MIN},    {"Bool_Pet_24_Clear", true},
                                         {"Local_Game_Teach_3_Id", false}};
    // Compares the whole store, so the user id of the copy, which is a text, must not have been
    // written.
    EXPECT_EQ(engine::store().values(), expected);
    // Values taken from the server also go to the journal, and so into the next image.
    EXPECT_THAT(DataGameSave.SaveJournal, testing::HasSubstr("<int name=\"Int_Story_Id\" value=\"-1\" />"));
}

TEST_F(DownloadedSave, AnyFaultRefusesTheCopyWholeAndLeavesTheSaveAsItWas) {
    const std::string counter = intLine("Int_Game_Data_Save_Inter", "60");
    // A valid copy that most cases add one fault to. Cases with another value for the coins start
    // from the counter alone, since a second line for the coins would be refused as a key given
    // twice.
    const std::string good = counter + intLine("Int_Game_Money_Value", "777") + intLine("Int_Game_Scene_Id", "3");
    std::string junk;
    for (int i = 0; i < 100'000; ++i) junk += intLine(fmt::format("Int_Junk_{}", i), "1");
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"no map", "ReadSucceed" + good},
        {"no end of the map", "ReadSucceed<map>\n" + good},
        {"a key the game never uses", copyOf(good + intLine("Int_Not_A_Key", "1"))},
        {"a key as a pattern", copyOf(good + intLine("Int_Scene_%d_Foods_ID_0_Lv", "1"))},
        {"an int over a text", copyOf(good + intLine("String_Use_Id", "5"))},
        {"a bool over an int", copyOf(good + "<boolean name=\"Int_Game_Money_Value\" value=\"true\" />")},
        {"an int over a bool", copyOf(good + intLine("Bool_Privacy_Value", "1"))},
        {"negative coins", copyOf(intLine("Int_Game_Money_Value", "-5"))},
        {"coins beyond the ints", copyOf(intLine("Int_Game_Money_Value", "99999999999999999999"))},
        {"coins beyond their cap", copyOf(counter + intLine("Int_Game_Money_Value", "100000001"))},
        {"more plum tokens left than a week has", copyOf(counter + intLine("Int_Week_MeiHua_Sum", "2147483647"))},
        {"a second run in the finished stall", copyOf(counter + intLine("Int_Game_Gs_H_Scene_Pt", "102"))},
        {"a number with a sign", copyOf(good + intLine("Int_Game_Scene_Level", "+7"))},
        {"a number with a tail", copyOf(good + intLine("Int_Game_Scene_Level", "7x"))},
        {"an empty number", copyOf(good + intLine("Int_Game_Scene_Level", ""))},
        {"a level beyond the last", copyOf(good + intLine("Int_Game_Scene_Level", "40"))},
        {"an upgrade beyond the top", copyOf(good + intLine("Int_Scene_0_Foods_ID_0_Lv", "3"))},
        {"more candies than a stall can buy", copyOf(good + intLine("Int_Scene_Gs_101_GoodsUp_ID_5_Lv", "6"))},
        {"a restaurant that is none", copyOf(good + intLine("Int_Scene_50_Foods_ID_0_Lv", "1"))},
        {"a negative index", copyOf(good + intLine("Int_Scene_0_Foods_ID_-1_Lv", "1"))},
        {"an index with a leading zero", copyOf(good + intLine("Int_Scene_01_Foods_ID_0_Lv", "1"))},
        {"a bool shouted", copyOf(good + "<boolean name=\"Bool_Privacy_Value\" value=\"TRUE\" />")},
        {"a key twice", copyOf(good + intLine("Int_Game_Money_Value", "778"))},
        {"an element no save holds", copyOf(good + "<float name=\"Int_Game_Money_Value\" value=\"1.5\" />")},
        {"an entry without a value", copyOf(good + "<int name=\"Int_Game_Scene_Level\" />")},
        {"a key that breaks out of its line", copyOf(good + intLine("Int_A\" /><int name=\"Int_B", "1"))},
        {"an element cut off", copyOf(good + "<int name=\"Int_Game_Scene_Level\" value=\"12\"")},
        {"a hundred thousand junk keys", copyOf(good + junk)},
        {"no progress counter", copyOf(intLine("Int_Game_Money_Value", "777"))},
        {"an empty map with the counter outside", "ReadSucceed<map></map>" + counter},
        {"a newer counter before the map", "ReadSucceed" + intLine("Int_Game_Data_Save_Inter", "99") + copyOf(good)},
        {"NUL bytes between its lines", copyOf(counter + std::string(3, '\0') + intLine("Int_Game_Money_Value", "7"))},
    };
    save({{"Int_Game_Money_Value", 50}, {"String_Use_Id", "mei"}, {"Bool_Privacy_Value", true}});
    const engine::Store::Values before = engine::store().values();
    for (const auto& [fault, text] : cases) {
        EXPECT_FALSE(DownSaveData(text)) << fault;
        // Some faults come after valid entries, so a loader that wrote as it read would already
        // have changed the coins from 50 to 777. The empty journal shows that nothing was noted
        // for upload either.
        EXPECT_EQ(engine::store().values(), before) << fault;
        EXPECT_EQ(DataGameSave.SaveJournal, "") << fault;
    }
    EXPECT_TRUE(logged("Refused the copy of the save from the server: \"Int_Not_A_Key\" is no key of the game"));
}

TEST_F(DownloadedSave, CutOffAnywhereItIsTakenOnlyWhole) {
    const std::string text = copyOf(intLine("Int_Game_Data_Save_Inter", "3") + intLine("Int_Game_Money_Value", "1234") +
                                    "<boolean name=\"Bool_Privacy_Value\" value=\"true\" />");
    // The longest part tried ends in "</map", one character short of the closing tag.
    for (std::size_t length = 0; length < text.find("</map>") + 6; ++length) {
        const std::string part = text.substr(0, length);
        EXPECT_FALSE(DownSaveData(part)) << part;
        EXPECT_TRUE(engine::store().values().empty()) << part;
        // A cut inside the number must not give 1, 12 or 123: the entry is found whole or not at
        // all.
        EXPECT_THAT(FindServerNameDataId(part, SaveKey::kCoins), testing::AnyOf(-1, 1234)) << part;
    }
    EXPECT_TRUE(DownSaveData(text));
    expectSaved({{"Int_Game_Data_Save_Inter", 3}, {"Int_Game_Money_Value", 1234}, {"Bool_Privacy_Value", true}});
}

TEST_F(DownloadedSave, SingleEntriesAreFoundByTheirWholeKey) {
    // The first key begins with the whole of Int_Game_Scene_Id, so a search for the bare name
    // would take its 4 for the restaurant.
    const char* text = R"(<int name="Int_Game_Scene_Id_Ys" value="4" /><int name="Int_Game_Scene_Level" value="9" />)";
    EXPECT_EQ(FindServerNameDataId(text, SaveKey::kLevel), 9);
    EXPECT_EQ(FindServerNameDataId(text, SaveKey::kRestaurant), -1);
    // A missing progress counter reads as 0, while other missing entries read as -1.
    EXPECT_EQ(FindServerDataId(text), 0);
}

}  // namespace

namespace {

// Uses a save that real play has made, so a key or value that the game writes but the check on
// downloads refuses would show up here.
TEST(DownloadedCopy, OfASavePlayedThroughStoriesRepairsLevelsAndUpgradesIsTakenWhole) {
    std::string copy;
    engine::Store::Values played;
    {
        // The first game lives in this block alone, so it has ended before the second one starts;
        // the copy and the values are kept outside.
        auto game = Driver::launched();
        ASSERT_EQ(playCareer(game, 4).won, 4);
        AndroidDataRead();
        // The image holds just the entries, so the markers of the map are put back around it.
        copy = "ReadSucceed<map>" + DataGameSave.SaveImage + "</map>";
        played = engine::store().values();
    }
    auto game = Driver::loaded();
    ASSERT_TRUE(DownSaveData(copy));
    int taken = 0;
    for (const auto& [key, value] : played) {
        // Texts are left out by a download, so they are not expected in the new save.
        if (std::holds_alternative<std::string>(value)) continue;
        // The store gives a pointer, and Pointee fails on a null one, so a key that was not taken
        // is reported as well as a wrong value.
        EXPECT_THAT(engine::store().find(key), testing::Pointee(value)) << key;
        ++taken;
    }
    // Keeps the loop from passing on a save with next to nothing in it.
    EXPECT_GT(taken, 50);
}

}  // namespace
