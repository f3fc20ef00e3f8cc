/*
 * Plays the repair of the home and the cat's quiz line by line: a step is put into the save, the
 * screen opened, the lines heard out and an answer pressed, and then the tokens, the saved step
 * and the scene are checked. Steps 0 to 8 each mend something, step 9 asks a last question, and at
 * 10 the quiz takes over. atStep scripts the dice before it opens the screen, and the tests built
 * on it count on question 0.
 */
#include <gtest/gtest.h>

#include "custom/cat_bubble.h"
#include "data/calendar.h"
#include "data/pet_tables.h"
#include "data/records.h"
#include "engine/base/fill.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

using engine::fill;

namespace {

constexpr engine::Point kAnywhere{100, 400};

Driver atStep(int step, std::vector<SavedValue> save = {}) {
    save.insert(save.end(), {{"Int_Fix_Cat_Id", step}, {"Bool_Play_FixCat", step < 10}});
    auto game = Driver::loaded({.save = std::move(save)});
    game.dice().script({0});
    game.open(Screens::repair(step, false)).step();
    return game;
}

// Waits until the line is typed out, and moves on.
void hear(Driver& game, const std::string& key) {
    // A tap before the arrow shows would only finish the typing, so the wait is for the text and
    // the arrow together.
    game.waitUntil([&] { return game.showsText(key) && game.shows("chat_next.png"); }).step();
    game.tap(kAnywhere);
}

TEST(Repair, EachStepMendsItsPartAndIsSavedAfterTheTalk) {
    const struct {
        int lines;
        const char* mended;
    } steps[] = {{6, "7_0"}, {2, "4_0"},  {3, "6_0"}, {3, "13_0"}, {3, "14_0"},
                 {2, "5_0"}, {2, "12_0"}, {2, "1_0"}, {2, "0_0"}};
    for (int step = 0; step < 9; ++step) {
        auto game = atStep(step);
        const std::string mended = fill("Adron_ID_%s.png", steps[step].mended);
        for (int line = 0; line < steps[step].lines; ++line) {
            // Step 0 talks for three lines before its mending and goes on with the fourth; the
            // other steps mend first and then talk.
            if (line == (step == 0 ? 3 : 0)) {
                EXPECT_FALSE(game.wait(1).shows(mended)) << step;
                game.press("FixLogo.png");
            }
            EXPECT_EQ(game.savedInt("Int_Fix_Cat_Id"), step);
            hear(game, fill("Story_Cat_Fix_ID_%d_Step_%d", step, line));
        }
        EXPECT_TRUE(game.shows(mended)) << step;
        // The saved step moves on only once the last line has been heard; the loop above finds the
        // old number before each line.
        EXPECT_EQ(game.savedInt("Int_Fix_Cat_Id"), step + 1);
        EXPECT_FALSE(game.savedBool("Bool_Play_FixCat"));
        EXPECT_EQ(game.wait(1.5).scene(), "SceneHome");
    }
}

TEST(Repair, TheTablesJustMendedShowThroughTheCatsBubble) {
    auto game = atStep(0);
    for (int line = 0; line < 3; ++line) hear(game, fill("Story_Cat_Fix_ID_0_Step_%d", line));
    game.wait(1).press("FixLogo.png");
    game.waitUntil([&] { return game.showsText("Story_Cat_Fix_ID_0_Step_3"); });
    const engine::Sprite* bubble = game.picture("Chat_ID_0.png");
    ASSERT_TRUE(bubble);
    for (const char* table : {"Adron_ID_7_0.png", "Adron_ID_8_0.png"}) {
        const engine::Sprite* mended = game.picture(table);
        ASSERT_TRUE(mended) << table;
        const engine::Point middle = mended->worldBox().centre();
        // The table has to lie behind the bubble, or the alpha read at its centre would prove
        // nothing. At 180 of 255 the bubble still lets it through.
        ASSERT_TRUE(bubble->worldBox().contains(middle)) << table << " stands under the bubble";
        EXPECT_LE(sight::pictureAt(*bubble, middle).a, 180) << table << " shows through it";
    }
}

TEST(Repair, TheLastQuestionPaysOnlyForTheRightAnswer) {
    // A wrong answer and a skip pay nothing, yet they too move the save on to step 10.
    for (const auto& [button, tokens] :
         {std::pair{"Cat_Question_A_0", 3}, {"Cat_Question_Q_0", 0}, {"Btn_Break_Skip.png", 0}}) {
        auto game = atStep(9);
        const int before = DataSceneInfo.PlumTokens;
        game.press("CatNode.png");
        hear(game, "Cat_Question_ID_0_Step_0");
        hear(game, "Cat_Question_ID_0_Step_1");
        game.wait(1).press(button);
        EXPECT_EQ(DataSceneInfo.PlumTokens, before + tokens) << button;
        EXPECT_EQ(game.savedInt("Int_Fix_Cat_Id"), 10);
    }
}

TEST(CatQuiz, TheReplyFollowsTheOptionAndTheRewardTheKey) {
    for (const bool right : {true, false}) {
        auto game = atStep(10);
        game.set("Bool_Cat_Day_Question", true);
        const int before = DataSceneInfo.PlumTokens;
        hear(game, "Cat_Q_Info_0");
        game.wait(1);
        // For question 0 B is the right option and A the wrong one. Either answer uses up the
        // day's question and counts for the task; the 3 tokens and the reply are what differ.
        game.press(right ? "Cat_Sele_B_0" : "Cat_Sele_A_0");
        EXPECT_EQ(DataSceneInfo.PlumTokens, before + (right ? 3 : 0));
        EXPECT_FALSE(game.savedBool("Bool_Cat_Day_Question"));
        EXPECT_EQ(game.savedInt("Int_Task_0_Plan"), 1);
        hear(game, right ? "Cat_End_BB_0" : "Cat_End_AA_0");
        EXPECT_EQ(game.wait(1.5).scene(), "SceneHome");
    }
}

// The quiz brings on the pet kept at home, drawn as that pet and never as a person of the stories.
TEST(CatQuiz, ThePetAtHomeComesOnInItsOwnFigure) {
    // The save names the pet by series and skin, while storyFigure is the number in its picture's
    // name, so the Pet_ and Hero_ pictures differ by their prefix alone.
    for (int id = 0; id < kPets; ++id) {
        const PetInfoData::Pet& pet = PetInfoData::pet(id);
        auto game = atStep(10, {{"Int_Pet_Home_Id", pet.series}, {"Int_Pet_Skin_Home_Id", pet.skin}});
        game.wait(2);
        EXPECT_TRUE(game.shows(fill("Pet_%d.png", pet.storyFigure))) << id;
        EXPECT_FALSE(game.shows(fill("Hero_%d.png", pet.storyFigure))) << id;
    }
}

TEST(CatQuiz, ATapHurriesTheTypingButNeverReopensAFinishedQuestion) {
    for (const bool hurried : {true, false}) {
        auto game = atStep(10);
        if (hurried) {
            EXPECT_TRUE(game.wait(1.4).tap(kAnywhere).shows("chat_next.png"));
        }
        // The tap at 1.4 s has completed the line, so 0.6 s more will do; without it the line gets
        // 4 s to type itself out. The three further taps must add neither options nor a second
        // arrow.
        game.wait(hurried ? 0.6 : 4).tap(kAnywhere);
        for (int tap = 0; tap < 3; ++tap) game.wait(1).tap(kAnywhere);
        EXPECT_EQ(game.count("OptionNode.png"), 2);
        EXPECT_EQ(game.count("chat_next.png"), 1);
    }
}

// On the screen the next step after a reply is a fade, through which no tap arrives, so the bubble is told of the
// taps itself: each touch of the screen reaches it.
TEST(CatQuiz, AReplyTypedOutByItselfMovesOnOnceHoweverOftenItIsTapped) {
    auto game = Driver::loaded();
    const auto bubble = game.add(engine::make<CatBubble>());
    bubble->setPosition({780, 146});
    int movedOn = 0;
    bubble->say({.dictionary = "Cat_Info", .key = "Cat_End_AA_0", .canHurry = true}, [&] { ++movedOn; });
    game.waitUntil([&] { return game.shows("chat_next.png"); }).wait(1);
    for (int tap = 0; tap < 4; ++tap) {
        bubble->touched();
        game.wait(0.6);
        // The first touch moves on, and the three after it must leave the count at 1.
        EXPECT_EQ(movedOn, 1) << tap;
        EXPECT_EQ(game.count("chat_next.png"), 1) << tap;
        EXPECT_EQ(std::ranges::count(game.findAll<engine::Label>(), "Cat_End_AA_0", &engine::Label::key), 1) << tap;
    }
}

TEST(CatQuiz, FestivalQuestionsComeInTurnAndLeaveTheDailyOneOpen) {
    auto game = Driver::loaded({.date = "2026-02-20T12:00:00"});
    GameControl::TimeBoolNewDay();
    DataServerData.ActivityId = 2;  // the spring festival
    game.set("Bool_Cat_Day_Question", true);
    // With three questions a day, the five days before took 0 to 14, so the sixth begins at 15.
    const int first = 15;  // of the sixth day
    for (int asked = 0; asked < 3; ++asked) {
        game.open(Screens::repair(10, true));
        hear(game, fill("Cat_Q_Info_%d", first + asked));
        game.wait(1).press(fill("Cat_Sele_A_%d", first + asked)).wait(1);
    }
    EXPECT_EQ(game.savedInt("Int_Cat_Xn_Question_Sum"), 3);
    // An answer in the daily quiz clears this flag; a festival answer counts in its own sum and
    // leaves it set.
    EXPECT_TRUE(game.savedBool("Bool_Cat_Day_Question"));
}

}  // namespace
