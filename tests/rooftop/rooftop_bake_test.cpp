/*
 * Bakes rooftop stories written in the test itself and holds what is read back, or the complaint,
 * to what the source says. november() writes a month that keeps the rules: one test reads a day of
 * it back, another spoils that same text one place at a time. The last gives short files whose
 * numbers or lengths disagree with fixed tables. Complaints start with a line number of the
 * source, so a line added to november() shifts the numbers expected.
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "story/rooftop_script.h"
#include "tests/content/bakery.h"

namespace {

// November: thirty short days, each with three common steps and two steps to each reply.
std::string november() {
    std::string file = "person 1 Tao | Tao | 阿桃\nrooftop 3 0\n";
    for (int day = 0; day < 30; ++day) {
        // The numbers are steps counted from 0: 0 to 2 are common, 3 and 4 belong to one reply, 5
        // and 6 to the other. The end is therefore one less than the seven lines told.
        file += fmt::format("day {} question 3 reply 5 end 6 award 3 5\nA: Sweep | 掃\nB: Sing | 唱\n", day);
        file += "narrator hide: Frost. | 霜。\nTao left: Cold! | 好冷！\n";
        for (int step = 2; step <= 6; ++step) file += fmt::format("Tao: Step {0}. | 第{0}步。\n", step);
    }
    return file;
}

TEST(RooftopStoryBake, AWholeMonthIsReadBackWithItsQuestionRepliesAndAwards) {
    Bakery bakery;
    bakery.content.write("rooftop/season_3_0.story", november());
    bakery.bake();

    const auto story = HouseTopStoryData::readStory({.kind = RooftopKind::Seasonal, .index = 29, .season = 3});
    ASSERT_TRUE(story);
    EXPECT_EQ(story->question, 3);
    EXPECT_EQ(story->reply, 5);
    EXPECT_EQ(story->awards, (std::array{3, 5}));
    ASSERT_EQ(story->script.steps.size(), 7u);
    EXPECT_EQ(story->script.steps[0].onlookers, Onlookers::Hidden);
    EXPECT_EQ(story->script.steps[1].speaker, 1);
    // The half after the bar is read from Tc, the half before it from Cn.
    EXPECT_EQ(engine::assets().text("GameFonts/Tc/HouseTop/House_Season_3_Top_0.xml", "Top_Id_29_B"), "唱");
    EXPECT_EQ(engine::assets().text("GameFonts/Cn/HouseTop/House_Season_3_Top_0.xml", "Story_29_Info_Step_6"),
              "Step 6.");
    EXPECT_FALSE(HouseTopStoryData::readStory({.kind = RooftopKind::Seasonal, .index = 0, .season = 0}))
        << "a month not yet written tells nothing";
}

TEST(RooftopStoryBake, AMonthThatIsNotWholeOrBreaksItsRulesIsRefused) {
    const std::string file = november();
    // Day 29 is told last, so this runs to the end of the file and cutting it leaves days 0 to 28
    // whole.
    const std::string lastDay = file.substr(file.find("day 29"));
    // The two long options have 30 letters and 11 Chinese characters: Chinese is refused well
    // before 24.
    expectRefused("rooftop/season_3_0.story", file,
                  {{lastDay, "", "2: day 29 is missing"},
                   {"rooftop 3 0", "rooftop 3 3", "2: seasons are 0 to 3, months 0 to 2"},
                   {"day 0 question 3 reply 5", "day 0 question 5 reply 5", "3: expected 0 < question < reply <= end"},
                   {"day 0 question 3 reply 5 end 6", "day 0 question 2 reply 3 end 4", "3: a day has a common part"},
                   {"end 6 award 3 5", "end 6 award 5 5", "3: one reply pays 3 and the other 5"},
                   {"end 6 award 3 5", "end 7 award 3 5", "3: the story has 7 lines, not 8"},
                   {"A: Sweep | 掃", "A: Sweep the roof from end to end | 掃", "4: an option has at most 24"},
                   {"A: Sweep | 掃", "A: Sweep | 從這頭掃到那頭再掃回來", "4: an option has at most 24"},
                   {"B: Sing | 唱\n", "", "3: the story needs an A: and a B: option"},
                   {"B: Sing | 唱", "A: Sing | 唱", "5: this option is given twice"},
                   {"Cold! | 好冷！", "Cold!", "7: expected: English | Chinese"},
                   {"narrator hide", "backdrop 4\nnarrator hide", "6: the rooftop is the backdrop"},
                   {"day 1 ", "day 0 ", "13: this story is already told"}});
}

TEST(RooftopStoryBake, FixedRowsAndLengthsAreHeldToTheirTables) {
    // None of the first four sources has options or steps, yet the complaint expected is about the
    // numbers, so these must be compared with the table before the text is counted.
    const std::string february = "rooftop 0 0\nday 0 question 6 reply 8 end 10 award 5 3\n";
    const std::string may = "rooftop 1 0\nday 7 question 3 reply 5 end 6 award 3 5\n";
    const std::string june = "rooftop 1 1\nday 8 question 3 reply 5 end 6 award 5 5\n";
    const std::string festivals = "rooftop festival\nfestival 3 question 6 reply 8 end 9 award 3 5\n";
    const std::string events = "rooftop event\neventday 0\nnarrator: Bang. | 砰。\n";
    for (const auto& [file, source, complaint] : {
             std::tuple{"season_0_0", february, "2: this day is question 6 reply 9 end 10 award 5 3"},
             {"season_1_0", may, "2: both replies pay 5"},
             {"season_1_1", june, "2: both replies pay 8"},
             {"festivals", festivals, "2: festival 3 is question 6 reply 8 end 9 award 5 3"},
             {"event_days", events, "2: the story has 1 lines, not 21"},
         }) {
        Bakery bakery;
        bakery.content.write(fmt::format("rooftop/{}.story", file), source);
        EXPECT_THAT(bakery.fault(), testing::HasSubstr(complaint)) << file;
    }
}

}  // namespace
