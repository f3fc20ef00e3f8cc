// A running level: who is served, and what the status bar counts.
#include "play/scene_game.h"

#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "play/scene_game_status.h"
#include "tests/driver/autoplayer.h"

namespace {

// Patience is compared without its fraction. 7.9 and 7.2 both count as 7, and the tie goes to the
// guest at the lower index; 6.9 counts as 6, so the second guest comes first.
TEST(Serving, TheLeastPatientGuestIsServedCountingWholeSeconds) {
    for (const auto& [secondPatience, served] : {std::pair{7.2f, 0}, {6.9f, 1}}) {
        auto game = Driver::inLevel({.level = 3});
        // Both guests want one portion of food 0, so a single serving settles one of them and
        // leaves the other waiting.
        GoodsData.OrderRing.fill(0);
        GoodsData.OrderSizes.fill(1);
        SceneGame& level = *game.find<SceneGame>();
        game.waitUntil([&] { return level.BoolPeopleNeedFoodSumAll(0) == 2; });
        level.PeopleNeedNode[0]->WaitTime = 7.9f;
        level.PeopleNeedNode[1]->WaitTime = secondPatience;
        // An empty Point means that no guest took the food: nobody ordered food 1.
        EXPECT_EQ(level.PostPeopleShortTimeFood(1), Point());
        EXPECT_NE(level.PostPeopleShortTimeFood(0), Point());
        EXPECT_FALSE(level.PeopleNeedNode[served]->BoolPeopleFoodTrue(0));
        EXPECT_TRUE(level.PeopleNeedNode[1 - served]->BoolPeopleFoodTrue(0));
    }
}

TEST(StatusBar, QuickDishesBuildAComboThatPaysTipsAndThenStartsOver) {
    auto game = Driver::inLevel({.level = 3});
    SceneGameStatus& status = *game.find<SceneGameStatus>();
    // Tips are running totals: the third, fourth and fifth dishes add 5, 5 and 10. The sixth
    // starts again at 1 and adds nothing to the 20.
    for (const auto& [combo, tips] : {std::pair{1, 0}, {2, 0}, {3, 5}, {4, 10}, {5, 20}, {1, 20}}) {
        status.ComboFoodProBar();
        status.ComboFoodTextShow({780, 500});
        game.wait(2.9);
        EXPECT_EQ(status.combo(), combo);
        EXPECT_EQ(DataSceneInfo.LevelTips, tips);
        EXPECT_EQ(game.shows("Combo_Bar_Max.png"), combo == 5);
    }
    // The combo still stood 2.9 seconds after the last dish and is gone at 3.1.
    game.wait(0.2);
    EXPECT_EQ(status.combo(), 0);
}

TEST(StatusBar, CoinsBlockTheirTableUntilASwipeOrTheEndCollectsThem) {
    auto game = Driver::inLevel(
        {.level = 10, .mode = Mode::Money, .save = {{"Bool_Game_Scene_Play_Kind_2_Ys", true}}, .size = {1024, 768}});
    SceneGame& level = *game.find<SceneGame>();
    level.StatusNode->AddMoneyProBar(30, bubblePosition(1), 1);
    level.StatusNode->AddMoneyProBar(12, bubblePosition(2), 2);
    game.wait(10);
    // Contrary to what the name suggests, an entry is false while coins lie on its table and turns
    // true once they are collected.
    EXPECT_EQ(level.TableBusy, (std::array{true, false, false, false}));
    EXPECT_EQ(DataSceneInfo.GoalProgress, 0);

    // The swipe crosses only the coins of table 1, so the goal gains 30 and the 12 on table 2
    // stay.
    game.drag(level.PlayLayer->worldPoint({797, 650}), level.PlayLayer->worldPoint({797, 360}), 0).wait(1.6);
    EXPECT_TRUE(level.TableBusy[1]);
    EXPECT_EQ(DataSceneInfo.GoalProgress, 30);

    game.waitUntil([&] { return level.BoolGameOverRun; }, 120).wait(2);
    // The end of the level brings in the remaining 12, giving 30 + 12 = 42.
    EXPECT_EQ(DataSceneInfo.GoalProgress, 42);
}

TEST(StatusBar, TheEarlyFinishingPetEndsTheLevelAtItsGoal) {
    auto game = Driver::inLevel({.level = 10, .mode = Mode::Money, .save = {{"Int_Pet_Game_Id_Ys", 15}}});
    // The coins match the goal exactly and nobody swipes them up, yet the win text must show after
    // seven seconds.
    game.find<SceneGameStatus>()->AddMoneyProBar(DataSceneInfo.GoalTarget, bubblePosition(0), 0);
    EXPECT_TRUE(game.wait(7).showsText("Level_Win_Info"));
}

}  // namespace
