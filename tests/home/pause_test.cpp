/*
 * Plays the pause popup inside a level: resuming, starting again and going home. Each test gets
 * its game from one helper that enters a level and pauses it, then presses the popup's buttons and
 * reads back the saved values, the global records and the running scene. Need_Bg.png serves as the
 * sign that the level runs, since it stays away while the popup is open.
 */
#include <gtest/gtest.h>

#include "data/records.h"
#include "home/pause_popup.h"
#include "home/scene_home.h"
#include "play/scene_game.h"
#include "tests/driver/driver.h"

namespace {

Driver paused(Mode mode, std::vector<SavedValue> save = {}) {
    save.emplace_back("Int_Game_Scene_Id", 0);  // so that one kitchen is all that is needed
    auto game = Driver::inLevel({.restaurant = 0, .level = 8, .mode = mode, .save = std::move(save)});
    game.press("Btn_Pause.png").wait(1);
    return game;
}

TEST(Pause, TheLevelStandsStillUntilItIsResumed) {
    for (const char* resume : {"Pause_Name_2", "Btn_Clear.png"}) {
        auto game = paused(Mode::Campaign);
        // Restaurant and level count from 0 in the code and from 1 on screen, so restaurant 0,
        // level 8 reads 1-9.
        EXPECT_EQ(game.text("PauseGame_Level_Lang"), "Level 1-9");
        game.tap(game.picture("Btn_Off_Trash3.png"));
        EXPECT_FALSE(game.wait(30).shows("Need_Bg.png"));

        game.press(resume).waitUntil([&] { return game.shows("Need_Bg.png"); });
        EXPECT_FALSE(game.has<UI_Layer_Pause>());
        EXPECT_TRUE(game.savedBool("Bool_Setting_3_Function"));
    }
}

TEST(Pause, StartingAgainCostsWhatEnteringDoes) {
    // A normal challenge takes 500 coins (1200 to 700) and a top one 800, so 799 is one short; a
    // money level takes one vitality instead.
    const struct {
        Mode mode;
        Difficulty difficulty;
        int coins, vitality, coinsLeft, vitalityLeft;
        const char* refusal = nullptr;
    } cases[] = {
        {Mode::Campaign, Difficulty::Normal, 0, 0, 0, 0},
        {Mode::HardCampaign, Difficulty::Normal, 900, 5, 900, 5},
        {Mode::Money, Difficulty::Normal, 900, 1, 900, 0},
        {Mode::Money, Difficulty::Normal, 900, 0, 900, 0, "Need_More_Vit"},
        {Mode::Challenge, Difficulty::Normal, 1200, 5, 700, 5},
        {Mode::Challenge, Difficulty::Top, 800, 5, 0, 5},
        {Mode::Challenge, Difficulty::Top, 799, 5, 799, 5, "Need_More_Value"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        auto game = paused(each.mode, {{"Int_Level_Kind_1_Diff", toInt(each.difficulty)},
                                       {"Int_Game_Money_Value", each.coins},
                                       {"Int_Game_Vit_Value", each.vitality},
                                       {"Int_Game_Vit_Time_Value", 300}});
        const Handle<SceneGame> first = game.find<SceneGame>();

        const Button* restart = game.button("Pause_Name_1");
        // Read before the first tap, so that the second goes to the same spot whatever has become
        // of the button by then.
        const Point where = restart->worldPosition();
        game.tap(where).tap(where);  // an impatient second tap pays nothing
        EXPECT_TRUE(!each.refusal || game.showsText(each.refusal));
        game.wait(1.5);
        EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), each.coinsLeft);
        EXPECT_EQ(game.savedInt("Int_Game_Vit_Value"), each.vitalityLeft);
        // A refusal keeps the very same scene, while an accepted restart puts a new one in its
        // place.
        EXPECT_EQ(game.find<SceneGame>() == first, each.refusal != nullptr);
        // A refused restart leaves the level paused, so it has to be resumed before Need_Bg.png
        // can show.
        if (each.refusal) game.press("Pause_Name_2");
        game.waitUntil([&] { return game.shows("Need_Bg.png"); });
    }
}

TEST(Pause, LeavingGoesHomeWithoutAResult) {
    auto game = paused(Mode::Campaign);
    const int coins = DataSceneInfo.Coins;
    game.press("Pause_Name_0").waitFor<SceneHome>();
    EXPECT_EQ(DataSceneInfo.StoryLevel, 8);
    EXPECT_EQ(DataSceneInfo.Coins, coins);
    EXPECT_FALSE(DataServerData.LevelRunning);
}

}  // namespace
