/*
 * Bakes small sources of texts, fonts and story scripts, and checks what comes out or the message
 * with which a broken source is refused. In a bake test the sources are written into a Bakery,
 * then bake runs, and after that texts are looked up by dictionary and key or a baked asset is
 * read back whole. A refusal test starts from a good source and changes one piece at a time; the
 * number that opens an expected message is the line in that source.
 */
#include "engine/assets/assets.h"
#include "engine/text/label.h"
#include "tests/content/bakery.h"

namespace {

using testing::HasSubstr;

// English is read from the Cn folder and Chinese from Tc, so the folder's name is no guide to the
// language.
std::string english(const std::string& dictionary, const std::string& key) {
    return engine::assets().text("GameFonts/Cn/" + dictionary + ".xml", key);
}

std::string chinese(const std::string& dictionary, const std::string& key) {
    return engine::assets().text("GameFonts/Tc/" + dictionary + ".xml", key);
}

TEST(BakedTexts, OneDictionaryIsGatheredFromManyFilesInBothLanguages) {
    Bakery bakery;
    bakery.content.write("a.texts", documentedExample("texts"));
    // This second file adds to the MainInfo dictionary that a.texts fills too. The = repeats the
    // English as the Chinese, and \s writes a space that a text begins or ends with.
    bakery.content.write("b/b.texts", "[MainInfo]\nBtn_Start | Start | 開始\nMarkup | <a> & b\\s | =\nBlank | \\s | =");
    bakery.bake();

    EXPECT_EQ(chinese("MainInfo", "Btn_Start"), "開始");
    EXPECT_EQ(english("MainInfo", "Hint_Two_Lines"), "Too slow!\nAgain?");
    EXPECT_EQ(english("MainInfo", "Town_31"), "Town 32");
    EXPECT_EQ(chinese("MainInfo", "Dish_Name_1"), "米酒");
    EXPECT_EQ(chinese("MainInfo", "Markup"), "<a> & b ");
    EXPECT_EQ(english("MainInfo", "Blank"), " ");
    EXPECT_EQ(english("StoryMain/Activity_Info", "Title"), "Lantern Night");
}

TEST(BakedTexts, MistakesAreRefused) {
    expectRefused("a.texts", "[Main]\nYes | Yes | 是\nCoins | %d coins | %d文\nName_{0..1} | A; B | 甲; 乙",
                  {{"[Main]", "", "2: name a dictionary first"},
                   {"| 是", "", "2: expected: key | English | Chinese"},
                   {"是", "", "2: Yes has an empty text"},
                   {"Coins", "Yes", "3: Yes of Main has another text at a.texts:2"},
                   {"%d文", "%s文", "3: Coins takes different values"},
                   {"%d coins", "%999999999d coins", "3: Coins has %999999999d, but a placeholder takes a width"},
                   {"%d文", "%.65d文", "3: Coins has %.65d,"},
                   {"%d coins", "%-*d coins", "3: Coins has %-*d,"},
                   {"Yes | 是", "Caf\xE9 | 是", "2: the line is not UTF-8"},
                   {"0..1", "0..999}{0..999}{0..999", "4: the family has too many"},
                   {"0..1", "2147483647..2147483647", "4: 2 texts for 1 keys"},
                   {"0..1", "0..2", "4: 2 texts for 3 keys"}});
    expectRefused("a.fonts", "name file package", {{"file", "Absent.ttf", "1: the font Absent.ttf is not installed"}});
}

TEST(BakedFonts, EnglishIsNarrowAndChineseTakesItsFullSquare) {
    const TestRuntime runtime(TestRuntime::RealPack);
    const auto width = [](std::string_view text, const std::string& font) {
        return engine::make<engine::Label>(text, "GameFonts/" + font + ".ttf", 30.f)->size().width;
    };
    // Fifteen characters at size 30 take about a third of the size each, 150 in all; the four
    // Chinese ones take 30 each, 120.
    EXPECT_NEAR(width("Upgrade Kitchen", "fonts_kl"), 15 * 30 / 3, 25);
    EXPECT_NEAR(width("廚房升級", "fonts_In_sea"), 4 * 30, 4);
}

// The guide's chapter, and nine of a single step.
std::string story() {
    std::string script = documentedExample("story") + "lengths 7 4 1 1 1 1 1 1 1 1 1\n";
    for (int chapter = 1; chapter < 10; ++chapter) {
        script += "chapter " + std::to_string(chapter) + "\nbackdrop goods 3\nnarrator: Later: rain. | 後來下雨了。\n";
    }
    return script;
}

TEST(BakedStories, AScriptBecomesStepsLinesAndNames) {
    Bakery bakery;
    bakery.content.write("a.story", story());
    bakery.bake();

    const std::string steps = bakery.asset("DataCsv/Story/Story_7.json");
    // A backdrop entry holds the step it starts at, the backdrop and the goods, so [3,5,2] puts up
    // backdrop 5 with goods 2 from step 3.
    EXPECT_THAT(steps,
                HasSubstr(R"({"backdrops":[[0,6,0],[3,5,2]],"steps":[[0,0,-1,1],[27,1,1,0],[1,1,0,0],[27,2,3,0]]})"));
    EXPECT_THAT(steps, HasSubstr(R"({"backdrops":[[0,0,3]],"steps":[[0,0,-1,0]]})"));
    EXPECT_EQ(chinese("StoryMain/Story_ID_7", "Story_0_Step_1"), "要過河嗎？");
    EXPECT_EQ(chinese("StoryMain/Story_ID_7", "Story_9_Step_0"), "後來下雨了。");
    EXPECT_EQ(english("StoryInfo", "Hero_Name_27"), "Old Boatman");
}

TEST(BakedStories, MistakesAreRefused) {
    expectRefused(
        "a.story", story(),
        {{"7 4 1", "7 5 1", "5: the chapter has 4 steps, not 5"},
         {"backdrop 6", "", "7: a chapter opens with a backdrop"},
         {"Mei left", "May left", "9: no 'person' line names 'May'"},
         {"Mei left", "Mei", "9: Mei needs a side"},
         {"Mei left", "Mei lefty", "9: 'lefty' is none of"},
         {"chapter 9", "chapter 0", "37: this chapter is already told at a.story:5"},
         {" | 我們三個，還有一口鍋。", "", "9: expected: English | Chinese"},
         {" | 後來下雨了。", " | 後來 | 下雨了。", "15: expected: English | Chinese"},
         {"後來下雨了。", "", "15: Story_1_Step_0 has an empty text"},
         {"chapter 9\nbackdrop goods 3\nnarrator: Later: rain. | 後來下雨了。", "", "4: chapter 9 is missing"}});
}

// A chapter of an event's story: a stranger's line before she is introduced, then a close-up of goods.
std::string eventStory() {
    std::string script = "person 34 Yue | Yue | 月娘\nactivity 6\nchapter 1\nbackdrop 11\n";
    for (int step = 0; step < 8; ++step) script += "narrator: A lantern walks. | 燈籠在走。\n";
    script += "Yue right untagged: Mind your toes! | 小心腳！\nYue: Yue, lantern maker. | 月娘，做燈的。\n";
    script += "backdrop goods 47\n";
    for (int step = 10; step < 16; ++step) script += "narrator: It swims. | 牠在游。\n";
    return script;
}

TEST(BakedStories, AnEventsChapterKeepsItsPlaceInTheEventAndPlacesItsGoods) {
    Bakery bakery;
    std::string placed = "activity 0\nchapter 9\nbackdrop 7 goods 15 at 1222 629.5 scale 1\n";
    for (int step = 0; step < 24; ++step) placed += "narrator: Later. | 後來。\n";
    bakery.content.write("a.story", eventStory());
    bakery.content.write("b.story", placed);
    bakery.bake();

    const std::string steps = bakery.asset("DataCsv/Story/Activity_6.json");
    // Chapter 0 is not told, so null holds its place and chapter 1 stays at index 1. A backdrop
    // without a place of its own gets 780, 380 and scale 1.2.
    EXPECT_THAT(steps, testing::StartsWith(
                           "{\"chapters\":[\nnull,\n{\"backdrops\":[[0,11,0,780,380,1.2],[10,0,47,780,380,1.2]]"));
    // Both of Yue's steps bake to the same four numbers: nothing in them marks step 8 as untagged.
    EXPECT_THAT(steps, HasSubstr("[0,0,-1,0],[34,1,1,0],[34,1,1,0],[0,0,-1,0]"));
    EXPECT_THAT(bakery.asset("DataCsv/Story/Activity_0.json"), HasSubstr("[[0,7,15,1222,629.5,1]]"));
    EXPECT_EQ(chinese("StoryMain/Activity_ID_6", "Story_1_Step_8"), "小心腳！");
}

TEST(BakedStories, AnEventsChapterIsRefusedUnlessItHasItsFixedShape) {
    // The chapter's number settles its length: chapter 1 wants 16 steps, chapter 2 wants 15. A
    // chapter 5 put in front of chapter 1 has no steps and is refused.
    expectRefused("a.story", eventStory(),
                  {{"chapter 1", "chapter 2", "3: the chapter has 16 steps, not 15"},
                   {"chapter 1", "chapter 5\nchapter 1", "3: the chapter has 0"},
                   {"Yue right untagged", "Yue right", "3: step 8 must be untagged"},
                   {"Yue: Yue", "Yue untagged: Yue", "3: step 9 must not be untagged"},
                   {"activity 6", "activity 10", "2: activities are numbered 0 to 9"},
                   {"chapter 1", "chapter 10", "3: this story has no such chapter"},
                   {"backdrop goods 47", "backdrop goods 47 at 1 2 scale 1", "15: only the first two activities"},
                   {"backdrop goods 47", "backdrop 4 goods 47", "15: goods stand in 5, 7 or 9"}});
}

}  // namespace
