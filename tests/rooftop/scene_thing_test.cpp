/*
 * Plays the event heroes' stories touch by touch, from a stage's first line to the rooftop it
 * returns to. The first tests use the made-up heroes of heroPack() to check questions, typing,
 * rewards and leaving; the last one runs through the stories of the default pack in both languages
 * and measures their texts. The scene learns its hero and stage from the shared DataSceneInfo,
 * which must be set before the scene is opened. lineKey names a line and readTo touches the screen
 * until it has been typed, so a test walks a stage key by key.
 */
#include <gtest/gtest.h>

#include "data/scene_info.h"
#include "story/scene_thing.h"
#include "tests/driver/driver.h"
#include "tests/driver/sight.h"
#include "tests/rooftop/scene_thing_pack.h"

namespace {

using Scene_Thing_Data::Branch;

constexpr Point kAnywhere{780, 300}, kOptionA{780, 532}, kOptionB{780, 400};

// DataSceneInfo is filled in after the game is loaded and before the scene is opened, since the
// scene takes from it which story to tell.
Driver telling(int hero, int stage, std::vector<SavedValue> save = {}) {
    auto game = Driver::loaded({.save = std::move(save), .assetFolder = heroPack().path()});
    DataSceneInfo.EventId = hero;
    DataSceneInfo.EventStage = stage;
    game.open(Scene_Thing::scene());
    return game;
}

// Main line and replies are filed under different keys: step 3 of stage 2 is Thing_Info_2_Step_3,
// and step 8 of reply B to stage 1 is SeleteInfo_1_B_Step_8. The spelling is that of the baked
// tables and has to match them.
std::string lineKey(int stage, Branch branch, int step) {
    if (branch == Branch::Main) return fill("Thing_Info_%d_Step_%d", stage, step);
    return fill(branch == Branch::A ? "SeleteInfo_%d_A_Step_%d" : "SeleteInfo_%d_B_Step_%d", stage, step);
}

// Taps until that line is shown and typed out, ready for the next touch.
void readTo(Driver& game, const std::string& key) {
    // No touch is made if the line is up already. The limit of 100 stops a story that never gets
    // there, and the check below then names the missing key. That check ends this helper alone;
    // the calling test goes on.
    for (int taps = 0; !game.showsText(key) && taps < 100; ++taps) game.tap(kAnywhere).wait(0.5);
    ASSERT_TRUE(game.showsText(key)) << key;
    // A touch during typing is ignored, so returning before the arrow is shown would lose the
    // caller's next one.
    game.waitUntil([&] { return game.shows("chat_next.png"); }, 5).wait(0.2);
}

// A stage, the option chosen at its question, and the stage this opens: option A of stage 0 opens
// stage 1, option B opens stage 2.
struct Answer {
    int stage;
    Branch option;
    int opened;
};

// The fixture's stages 0 and 1 change to scene 1 at their third line; a reply opens in that backdrop.
TEST(HeroStory, TheQuestionAtAStagesLastLineOpensTheStageOfItsAnswer) {
    for (const auto& [stage, option, opened] :
         {Answer{0, Branch::A, 1}, Answer{0, Branch::B, 2}, Answer{2, Branch::B, 6}}) {
        SCOPED_TRACE(fill("stage %d to %d", stage, opened));
        auto game = telling(0, stage, {{"Int_Game_Scene_Id", 2}});
        const int last = Scene_Thing_Data::lastStep(0, stage, Branch::Main);
        readTo(game, lineKey(stage, Branch::Main, 0));
        game.tap(kAnywhere).wait(0.1);
        readTo(game, lineKey(stage, Branch::Main, 1));
        for (int step = 2; step <= last; ++step) readTo(game, lineKey(stage, Branch::Main, step));
        // Typing out the last line is not enough to bring the question; it takes one touch more.
        EXPECT_FALSE(game.shows("OptionNode.png"));

        game.tap(kAnywhere).wait(0.1);
        ASSERT_EQ(game.count("OptionNode.png"), 2);
        EXPECT_TRUE(game.showsText(fill("Selete_Stage_%d_Name_0", stage)));
        EXPECT_TRUE(game.showsText(lineKey(stage, Branch::Main, last))) << "the question does not advance the step";
        game.tap(kAnywhere).wait(1);
        EXPECT_EQ(game.count("OptionNode.png"), 2) << "only an option answers";

        game.tap(option == Branch::A ? kOptionA : kOptionB);
        readTo(game, lineKey(stage, option, 0));
        // Stage 2's main line ends in scene 5 with goods 4, that of stage 0 in scene 1, so a
        // different picture shows that the backdrop was kept.
        const char* backdrop = stage == 2 ? "Ohter_4.png" : "Scene_ID_1.png";
        EXPECT_TRUE(game.shows(backdrop)) << "the reply opens in the main line's backdrop";
        const int replyLast = Scene_Thing_Data::lastStep(0, stage, option);
        for (int step = 1; step <= replyLast; ++step) readTo(game, lineKey(stage, option, step));
        // Choosing and reading the reply saves nothing yet. The stage is opened by the touch after
        // the reply's last line.
        EXPECT_FALSE(game.savedBool(fill("Bool_Event_0_Stage_%d", opened)));

        // At 0.6 s the panel must still be absent; 1.2 s later, at 1.8 in all, it must be there.
        game.tap(kAnywhere).wait(0.6);
        EXPECT_FALSE(game.shows("Event_Layer.png")) << "the panel follows the rooftop after a moment";
        game.wait(1.2);
        EXPECT_EQ(game.scene(), "SceneHouseTop");
        EXPECT_TRUE(game.shows("Event_Layer.png"));
        // Exactly one stage may be open. After option B of stage 0, that is stage 2, while 1 and 3
        // to 6 stay shut.
        for (int each = 1; each < Scene_Thing_Data::kStages; ++each) {
            EXPECT_EQ(game.savedBool(fill("Bool_Event_0_Stage_%d", each)), each == opened) << each;
        }
        EXPECT_TRUE(game.showsText("Thing_Name_0")) << "on the hero just played";
    }
}

TEST(HeroStory, ALineCannotBeHurried) {
    auto game = telling(0, 0);
    readTo(game, lineKey(0, Branch::Main, 0));
    // Waits just until the second line appears, so that the touches below fall while it is still
    // being typed.
    game.tap(kAnywhere).waitUntil([&] { return game.showsText(lineKey(0, Branch::Main, 1)); }, 2);
    EXPECT_FALSE(game.shows("chat_next.png"));
    game.tap(kAnywhere).wait(0.05).tap(kAnywhere);
    EXPECT_FALSE(game.shows("chat_next.png")) << "a touch while it is typed does not complete it";
    // Once the typing ends by itself the line must still be the second: neither early touch was
    // kept and spent on moving forward.
    game.waitUntil([&] { return game.shows("chat_next.png"); }, 5);
    EXPECT_TRUE(game.showsText(lineKey(0, Branch::Main, 1))) << "nor does it count for the next line";
}

// The heroes' lines are set a size larger than those of the other stories, at the same place in the box.
TEST(HeroStory, ALineIsTypedLargeInItsBox) {
    auto game = telling(0, 0);
    readTo(game, lineKey(0, Branch::Main, 0));
    const engine::Label* line = sight::label(lineKey(0, Branch::Main, 0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->fontSize(), 32);
    EXPECT_EQ(line->position().x, 464);
    EXPECT_TRUE(line->position().y == 138 || line->position().y == 128) << "or lowered, for a long line";
}

// The saved reward before and after the ending, and whether it was skipped or read. Only 0 turns
// into 1; a reward already at 2 stays 2 and is not set back.
struct Ending {
    int rewardBefore;
    bool skipped;
    int rewardAfter;
};

// Stage 4 of hero 1 is an ending of nine lines.
TEST(HeroStory, AnEndingEarnsItsRewardUnlessItIsCollectedAlready) {
    for (const auto& [before, skipped, after] : {Ending{0, false, 1}, Ending{2, false, 2}, Ending{0, true, 1}}) {
        SCOPED_TRACE(fill("reward %d, %s", before, skipped ? "skipped" : "read"));
        auto game = telling(1, 4, {{"Int_Event_1_Baby_4", before}, {"Bool_Event_1_Stage_4", true}});
        readTo(game, lineKey(4, Branch::Main, 0));
        // An ending can be skipped but not left, the reverse of a stage standing at its question.
        EXPECT_FALSE(game.hasButton("Btn_Break_Red.png"));
        if (skipped) {
            game.press("Btn_Break_Skip.png");
        } else {
            // Nine lines are steps 0 to 8, and step 0 has been read above.
            for (int step = 1; step <= 8; ++step) readTo(game, lineKey(4, Branch::Main, step));
            EXPECT_EQ(game.savedInt("Int_Event_1_Baby_4"), before) << "nothing is earned before the last touch";
            game.tap(kAnywhere);
        }
        EXPECT_EQ(game.wait(1.2).scene(), "SceneHouseTop");
        EXPECT_EQ(game.savedInt("Int_Event_1_Baby_4"), after);
        EXPECT_TRUE(game.savedBool("Bool_Event_1_Stage_4"));
    }
}

TEST(HeroStory, LeavingAStageRecordsNothingAndItCanBePlayedAgain) {
    auto game = telling(0, 1, {{"Bool_Event_0_Stage_1", true}, {"Int_Game_Scene_Id", 2}});
    const int last = Scene_Thing_Data::lastStep(0, 1, Branch::Main);
    for (int step = 0; step <= last; ++step) readTo(game, lineKey(1, Branch::Main, step));
    // The touch after the last line brings the question, and the stage is left with that still
    // unanswered.
    game.tap(kAnywhere).wait(1);
    ASSERT_TRUE(game.shows("OptionNode.png"));
    EXPECT_FALSE(game.hasButton("Btn_Break_Skip.png"));
    game.press("Btn_Break_Red.png").wait(1.2);
    EXPECT_EQ(game.scene(), "SceneHouseTop");
    for (const int stage : {3, 4}) EXPECT_FALSE(game.savedBool(fill("Bool_Event_0_Stage_%d", stage))) << stage;
    // The panel comes a moment after the rooftop, hence the further wait before the button for
    // hero 0's stage 1 is pressed.
    game.wait(1.3).press("Name_0_Section_1").wait(1.5);
    EXPECT_EQ(game.scene(), "Scene_Thing");
}

}  // namespace

// Every branch of every stage that the pack tells, as a player reads it: stage by stage, each reply after its
// question. The driver fails the test for any picture, figure or text that the pack lacks.
struct Told {
    int hero, stage;
    Branch reply;  // Main for an ending
};

// A stage with a question is listed twice, once for each reply, and its main line is played both
// times; an ending is listed once. Hero 0's stage 0 gives A and B, stage 3 just Main. Stages
// without a readable main line are passed over, so unwritten heroes cause no failure.
std::vector<Told> toldBranches() {
    std::vector<Told> told;
    for (int hero = 0; hero < Scene_Thing_Data::kHeroes; ++hero) {
        for (int stage = 0; stage < Scene_Thing_Data::kStages; ++stage) {
            if (!SceneStoryData::readHeroBranch(hero, stage, Branch::Main)) continue;
            if (!Scene_Thing_Data::asks(stage)) told.push_back({hero, stage, Branch::Main});
            for (const Branch reply : {Branch::A, Branch::B}) {
                if (Scene_Thing_Data::asks(stage)) told.push_back({hero, stage, reply});
            }
        }
    }
    return told;
}

// The label is found by its key; the dictionary serves the failure message. Both sides must fit
// and an exact fit passes: in a box of 780 by 120, a height of 120 is accepted and 121 is not.
void expectInside(const DialogueLine& line, Size box) {
    const Label* label = sight::label(line.key);
    ASSERT_TRUE(label) << line.key;
    const Size size = label->box().size;
    EXPECT_TRUE(size.width <= box.width && size.height <= box.height) << line.dictionary << " " << line.key;
}

class ToldHeroStory : public testing::TestWithParam<int> {};  // the language

TEST_P(ToldHeroStory, PlaysEveryStageAndReplyWithEveryLineAndOptionInsideItsBox) {
    // No asset folder is named, so the default pack is told and not the fixture's. One game plays
    // all the branches in turn, which is why hero and stage are set again before each opening.
    auto game = Driver::loaded({.language = GetParam()});
    for (const auto& [hero, stage, reply] : toldBranches()) {
        SCOPED_TRACE(fill("hero %d stage %d", hero, stage));
        DataSceneInfo.EventId = hero;
        DataSceneInfo.EventStage = stage;
        game.open(Scene_Thing::scene());
        const std::string dictionary = fill("Thing_ID_%d", hero);
        // Each line is measured as soon as it has been typed, while its label is on screen,
        // because the next touch replaces it.
        const auto read = [&](Branch branch) {
            for (int step = 0; step <= Scene_Thing_Data::lastStep(hero, stage, branch); ++step) {
                readTo(game, lineKey(stage, branch, step));
                expectInside({dictionary, lineKey(stage, branch, step)}, {780, 120});
            }
        };
        read(Branch::Main);
        if (reply != Branch::Main) {
            // Brings up the question, whose two options must be on screen to be measured before
            // one is chosen.
            game.tap(kAnywhere).wait(1);
            for (const int option : {0, 1})
                expectInside({dictionary, fill("Selete_Stage_%d_Name_%d", stage, option)}, {480, 90});
            game.tap(reply == Branch::A ? kOptionA : kOptionB);
            read(reply);
        }
        // Whether a reply or an ending was read last, one more touch leads back to the rooftop.
        game.tap(kAnywhere).wait(1.2);
        EXPECT_EQ(game.scene(), "SceneHouseTop");
    }
}

INSTANTIATE_TEST_SUITE_P(HeroStory, ToldHeroStory, testing::Values(0, 1));
