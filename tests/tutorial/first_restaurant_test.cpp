// What a new player meets: the lessons of restaurant 0 step by step, and the whole way through it.
#include <gtest/gtest.h>

#include "data/scene_info.h"
#include "play/scene_game.h"
#include "restaurants/restaurant_00.h"
#include "tests/driver/autoplayer.h"
#include "tests/driver/career.h"
#include "tutorial/teach_scene.h"

using namespace restaurant00;

namespace {

// Usable only while the game has a lesson, since the result of `find` is followed without a check.
int step(const Driver& game) { return game.find<TeachScene>()->step(); }

// The match is exact, so `number` must be a step at which the lesson can be met. Numbers may jump:
// below, a tap at step 7 leads to 9, and one at 102 to 104.
void playToStep(Driver& game, int number) {
    ASSERT_TRUE(Autoplayer(game).playUntil([&] { return step(game) == number; }));
}

TEST(FirstLesson, TheTouchThatDismissesATextTakesNothing) {
    auto game = Driver::inLevel({});
    game.tap(pile(Dough)).waitUntil([&] { return game.showsText("Game_Teach_0_Step_0"); });
    // This second tap only closes the text: no raw dough may appear. The third, on the same pile,
    // takes it.
    game.tap(pile(Dough)).wait(1);
    EXPECT_FALSE(game.showsText("Game_Teach_0_Step_0"));
    EXPECT_FALSE(game.shows("Ves_Foods_0_Raw.png"));
    EXPECT_TRUE(game.tap(pile(Dough)).wait(1).shows("Ves_Foods_0_Raw.png"));

    // The same rule at the lesson's end: the touch that closes step 21 ends the lesson and still
    // takes no dough.
    playToStep(game, 21);
    game.tap(pile(Dough)).wait(1);
    EXPECT_FALSE(game.find<SceneGame>()->BoolTeach);
    EXPECT_FALSE(game.shows("Ves_Foods_0_Raw.png"));
}

TEST(FirstLesson, BreadWaitsUnburntAndAnEmptyOvenDoesNotPassForIt) {
    auto game = Driver::inLevel({});
    playToStep(game, 7);
    // After a minute's wait, a tap on the empty slot 1 leaves the lesson at step 7. The tap on
    // slot 0 then moves it on, so the bread there was still good.
    game.wait(60).tap(slot(Oven, 1)).wait(1);
    EXPECT_EQ(step(game), 7);
    EXPECT_EQ(step(game.tap(slot(Oven, 0))), 9);
}

TEST(Lessons, AskForAsManyTrashTapsAsThePlayerHasSet) {
    // With these two settings the trash takes three taps: after two the lesson still stands at
    // 102, and the third brings it to 104.
    auto game =
        Driver::inLevel({.level = 1, .save = {{"Bool_Setting_2_Function", false}, {"Bool_Setting_3_Function", true}}});
    playToStep(game, 102);
    EXPECT_TRUE(game.showsText("Game_Teach_0_Step_5"));
    EXPECT_EQ(step(game.tap(slot(Oven)).tap(slot(Oven))), 102);
    EXPECT_EQ(step(game.tap(slot(Oven))), 104);
}

TEST(Lessons, HoldTheClockUntilTheyEnd) {
    auto game = Driver::inLevel({.level = 4});
    const SceneGame& host = *game.find<SceneGame>();
    // Ten seconds beyond the level's whole limit pass here without ending it. After the tap below,
    // the limit plus one second is enough, so none of the time spent in the lesson was counted.
    EXPECT_FALSE(game.wait(DataSceneInfo.LevelLimit + 10).find<SceneGame>()->BoolLevelOver);
    EXPECT_EQ(std::ranges::count(host.TableBusy, true), 0);
    // No table is taken while the lesson lasts, and one is within a second of the tap that ends
    // it.
    EXPECT_EQ(std::ranges::count(game.tap(Point{300, 500}).wait(1).find<SceneGame>()->TableBusy, true), 1);
    EXPECT_TRUE(game.wait(DataSceneInfo.LevelLimit + 1).find<SceneGame>()->BoolLevelOver);
}

TEST(Lessons, AreGivenOnlyInTheNormalCampaign) {
    for (const Mode mode : {Mode::HardCampaign, Mode::Money, Mode::Challenge})
        EXPECT_FALSE(Driver::inLevel({.level = 0, .mode = mode}).has<TeachScene>());
}

TEST(NewPlayer, WinsTheFirstRestaurantAndGoesOnToTheSecond) {
    auto game = Driver::launched();
    const CareerResult career = playCareer(game.start(), 20);
    EXPECT_EQ(career.lost, 0);

    enterNextLevel(game);
    // The move must show in the running game as well as in the save: restaurant 1, with its level
    // counted from 0 again.
    EXPECT_EQ(DataSceneInfo.CurSceneId, 1);
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Id"), 1);
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), 0);
    EXPECT_EQ(game.savedInt("Int_Fix_Cat_Id"), kRepairSteps);
}

}  // namespace
