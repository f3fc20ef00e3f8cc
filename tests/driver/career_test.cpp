/*
 * Plays from two saves, an empty one and one past the campaign's end, and checks what the game has
 * saved or replied.
 */
#include "tests/driver/career.h"

#include <gtest/gtest.h>

#include "data/scene_info.h"
#include "tests/driver/commands.h"
#include "tests/driver/driver.h"

namespace {

TEST(Career, ANewPlayerGetsThroughStoriesRepairsAndLevelsAndBuysUpgrades) {
    auto game = Driver::launched();
    EXPECT_EQ(playCareer(game, 4).won, 4);
    enterNextLevel(game);
    EXPECT_EQ(game.scene(), "SceneGame");
    // Levels count from 0, so after four wins the saved level is 4.
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), 4);
    EXPECT_EQ(game.savedInt("Int_Fix_Cat_Id"), 2);
    EXPECT_FALSE(game.savedBool("Bool_Play_Story", true));
    EXPECT_GT(game.savedInt("Int_Scene_0_Foods_ID_0_Lv"), 0);
}

TEST(Career, EnterSaysSoWhenTheCampaignIsOver) {
    // The walk throws at the level entry, and runCommand puts the message into its reply.
    auto game = Driver::launched({.save = {{"Int_Game_Scene_Id", 32}, {"Bool_Play_Story", false}}});
    EXPECT_NE(runCommand(game, "enter").find("no level to play"), std::string::npos);
}

}  // namespace
