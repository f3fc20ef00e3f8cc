/*
 * Small text tables are written first, then labels and lookups are made from them and their words,
 * fonts and timing compared. The language in force when a label is made picks both its table
 * folder and its font, so a table must exist, and the language be set, before the call that reads
 * them.
 */
#include "tests/ui/ui_fixture.h"

using namespace GameControl;
using Labels = BareUiFixture;

TEST_F(Labels, KeysAndTextsAreFilledFromTheLeadingIndices) {
    writeTexts(
        "Cn/Tale",
        {{"Step_3_7", "Knock"}, {"Count", "%d of %d"}, {"Rate", "%.1f%%"}, {"Open", "%s opens"}, {"Inn", "麵館"}});
    EXPECT_EQ(GetLabelUtilsName("Tale", 20, "Step_%d_%d", 3, 7)->text(), "Knock");
    EXPECT_EQ(GetLabelUtilsName("Tale", 20, "Step_%d_%d", 3, 7)->key(), "Step_3_7");
    // A first index or number of -1 means there is none: the result is "null", not "Step_-1_7" or
    // "-1 of 10".
    EXPECT_EQ(textOf("Tale", "Step_%d_%d", -1, 7).key, "null");
    EXPECT_EQ(GetLabelUtilsNameNum("Tale", 20, "Count", 3, 10)->text(), "3 of 10");
    EXPECT_EQ(GetLabelUtilsNameNum("Tale", 20, "Count", -1, 10)->text(), "null");
    EXPECT_EQ(GetLabelUtilsNameNum("Tale", 20, "Rate", 2.5f)->text(), "2.5%");
    EXPECT_EQ(GetLabelFileStringAddString("Tale", "Open", "Inn", 20)->text(), "麵館 opens");
    // Bytes are counted, not characters: two characters of three bytes each make 6.
    EXPECT_EQ(GetUTF8Length("Tale", "Inn"), 6);
}

TEST_F(Labels, AnAbsentKeyIsEmptyAndNotedUnlessOnlyAskedAbout) {
    writeTexts("Cn/MainInfo", {});
    EXPECT_FALSE(hasText(kMainInfo, "Maybe"));
    EXPECT_EQ(mainText("Gone").words, "");
    // The whole set is compared, so this also proves that asking through hasText did not note
    // "Maybe".
    EXPECT_EQ(assets().missing().keys, std::set<std::string>{"GameFonts/Cn/MainInfo.xml:Gone"});
}

TEST_F(Labels, ALanguageChangeReachesNewLabelsOnly) {
    writeTexts("Cn/MainInfo", {{"Go", "Go"}});
    writeTexts("Tc/MainInfo", {{"Go", "走"}});
    Label* before = makeLabel(mainText("Go"), {});
    DataSceneInfo.Language = 1;
    Label* after = makeLabel(mainText("Go"), {});
    EXPECT_EQ(before->text() + " " + before->font(), "Go GameFonts/fonts_kl.ttf");
    EXPECT_EQ(after->text() + " " + after->font(), "走 GameFonts/fonts_In_sea.ttf");
    // A font named by the caller holds in language 1 too.
    EXPECT_EQ(GetNumLabel(-5, kFontKl, 20)->font(), "GameFonts/fonts_kl.ttf");
}

TEST_F(Labels, AStoryLineIsLoweredWhenLongAndSetTighterWhenCrowded) {
    // The time is 0.2 s plus 0.03 s a letter, so 46 letters take 0.2 + 1.38 = 1.58 s. From 47
    // letters the line stands 10 lower, and from 93 it is also scaled to 0.9.
    const struct {
        int letters;
        float seconds, y, scale;
    } cases[] = {{46, 1.58f, 100, 1}, {47, 1.61f, 90, 1}, {92, 2.96f, 90, 1}, {93, 2.99f, 90, 0.9f}};
    for (const auto& c : cases) {
        const std::string dictionary = fill("Tale%d", c.letters);
        writeTexts("Cn/" + dictionary, {{"Line", std::string(c.letters, 'a')}});
        Node* box = scene->add(make());
        EXPECT_FLOAT_EQ(StoryInfoTextBold(box, dictionary, "Line", 30, {0, 100}, true, true), c.seconds);
        EXPECT_EQ(box->children()[0]->position().y, c.y);
        EXPECT_EQ(box->children()[0]->scale().x, c.scale);
        wait(c.seconds - 0.1);
        EXPECT_EQ(box->children().size(), 1u);
        wait(0.2);
        EXPECT_EQ(box->children().size(), 2u) << "the arrow follows the last letter";
    }
}

// Inner groups keep their zeros, as in 001, 034 and 005, while a negative number comes back
// without commas.
TEST(Thousands, AreGroupedFromTheRight) {
    EXPECT_EQ(GetThousandParseNum(999), "999");
    EXPECT_EQ(GetThousandParseNum(1000), "1,000");
    EXPECT_EQ(GetThousandParseNum(2001034005), "2,001,034,005");
    EXPECT_EQ(GetThousandParseNum(-5000), "-5000");
}
