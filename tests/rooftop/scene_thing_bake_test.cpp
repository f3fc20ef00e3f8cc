/*
 * Bakes the hero story that heroFile writes and checks both sides of the bake: the steps,
 * backdrops and texts read back from a whole hero, and the complaint for one that is incomplete or
 * misshapen. The expected counts, steps and line numbers all follow from the layout heroFile gives
 * a hero, so a change there has to be carried over here.
 */
#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "story/script.h"
#include "tests/content/bakery.h"
#include "tests/rooftop/scene_thing_pack.h"

namespace {

using Scene_Thing_Data::Branch;

TEST(HeroStoryBake, AWholeHeroIsReadBackBranchByBranch) {
    Bakery bakery;
    bakery.content.write("rooftop/hero_4.story", heroFile(4));
    bakery.bake();

    const auto main = SceneStoryData::readHeroBranch(4, 2, Branch::Main);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->steps.size(), 16u);
    ASSERT_EQ(main->backdrops.size(), 2u);
    EXPECT_EQ(main->backdrops[1].step, 3);
    // The story says just "backdrop 5 goods 4". Position and scale are not written in it and have
    // to be supplied on the way from source to reading.
    EXPECT_EQ(main->backdrops[1].goods, 4);
    EXPECT_EQ(main->backdrops[1].goodsPosition, (engine::Point{780, 380}));
    EXPECT_FLOAT_EQ(main->backdrops[1].goodsScale, 1.2f);
    EXPECT_EQ(main->steps[0].entrance, Entrance::Alone);
    EXPECT_EQ(main->steps[0].side, StageSide::Right);

    const auto replyA = SceneStoryData::readHeroBranch(4, 2, Branch::A);
    ASSERT_TRUE(replyA);
    EXPECT_EQ(replyA->steps.size(), 7u);
    ASSERT_EQ(replyA->backdrops.size(), 1u) << "the empty rows are not backdrops";
    EXPECT_EQ(replyA->backdrops[0].step, 1) << "a reply opens in the main line's backdrop";
    EXPECT_EQ(SceneStoryData::readHeroBranch(4, 0, Branch::B)->steps.size(), 7u);
    EXPECT_EQ(SceneStoryData::readHeroBranch(4, 6, Branch::Main)->steps.size(), 18u);
    EXPECT_FALSE(SceneStoryData::readHeroBranch(4, 3, Branch::A)) << "an ending has no reply";
    // Hero 4 is the one file this bakery was given, so hero 0 is unwritten here.
    EXPECT_FALSE(SceneStoryData::readHeroBranch(0, 0, Branch::Main)) << "a hero not yet written tells nothing";

    const auto text = [](const char* language, const char* key) {
        return engine::assets().text(fmt::format("GameFonts/{}/Thing_ID_4.xml", language), key);
    };
    EXPECT_EQ(text("Tc", "Thing_Info_5_Step_0"), "第5幕開始。");
    EXPECT_EQ(text("Cn", "SeleteInfo_1_B_Step_8"), "Line 8.");
    // Options are numbered in their keys, A as 0 and B as 1.
    EXPECT_EQ(text("Tc", "Selete_Stage_2_Name_1"), "在這兒開演");
    // A speaker's name is filed under the person's number, 98, in a table apart from the hero's
    // own.
    EXPECT_EQ(engine::assets().text("GameFonts/Cn/StoryInfo.xml", "Hero_Name_98"), "Qiao");
}

TEST(HeroStoryBake, AHeroThatIsNotWholeOrBreaksTheShapeIsRefused) {
    const std::string file = heroFile(4);
    const std::string lastStage = file.substr(file.find("stage 6"));
    // The search minds capitals, so "stage 1" finds the heading of the next stage and not a spoken
    // "Stage 1 begins". The difference of the two positions is the length of stage 0's reply B.
    const std::string firstReplyB = file.substr(file.find("reply B"), file.find("stage 1") - file.find("reply B"));
    expectRefused("rooftop/hero_4.story", file,
                  {{lastStage, "", "3: stage 6 is missing"},
                   {"hero 4", "hero 6", "3: heroes are numbered 0 to 5"},
                   {"Tao left: Line 16. | 第16句。\n", "", "4: the main line has 16 lines, not 17"},
                   {firstReplyB, "", "4: the stage's reply B is missing"},
                   {"B: Play here | 在這兒開演\n", "", "4: the stage needs an A: and a B: option"},
                   {"A: Chase the troupe", "A: Chase the whole troupe down the river", "24: an option has at most"},
                   {"reply A\nQiao", "reply A\nbackdrop 4\nQiao", "27: a reply keeps the backdrop of its main line"},
                   {"backdrop 6\nQiao", "Qiao", "5: a stage opens with a backdrop"},
                   {"Qiao right alone", "Qiao right joins", "6: a hero's story places its speakers left, right or"},
                   {"backdrop 5 goods 4", "backdrop 7 goods 4", "79: goods stand alone or in scene 5"},
                   {"stage 3\nbackdrop 6\n", "stage 3\nbackdrop 6\nA: Run | 跑\n", "114: an ending asks nothing"}});
}

}  // namespace
