/*
 * Plays the rooftop's monthly popup, whose two buttons each open a page through the host and pay
 * five jade the first time, and the rooftop's help sheet. The reward test is one long visit in
 * which every step builds on the save and the screen left by the one before, so its order and its
 * waits matter. The host's messages tell which page was opened, the saved values what was paid,
 * and the bubbles which rewards are still to be had.
 */
#include <gtest/gtest.h>

#include "tests/driver/driver.h"
#include "tests/rooftop/up_on_the_roof.h"
#include "ui/panels/reward_popup.h"

namespace {

Driver upWithSomeJade() { return upOnTheRoof({.save = {{"Int_Game_Ys_BaoYu_Value", 35}}, .date = kRooftopNoon}); }

int bubblesShown() { return static_cast<int>(sight::pictures("Win_Pop.png").size()); }

// The host opens the page and the visit pays: 1.5 s later the jade is shown, a second after that a touch collects it.
TEST(FollowRewards, EachPagePaysFiveJadeOnceAndSeeingThemClearsTheDot) {
    auto game = upWithSomeJade();
    EXPECT_TRUE(game.shows("Hint_Red.png"));
    game.press("Btn_Top_Monthly").wait(1);
    EXPECT_FALSE(game.shows("Hint_Red.png")) << "cleared as the popup opens";
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_8_Id", true));
    EXPECT_EQ(bubblesShown(), 2);

    game.host().takeEvents();
    // Stops 0.1 s short of the reward. The next press falls inside that gap, and its wait ends at
    // 1.7 s, when the popup is up.
    game.press("Name_Monthly_0").wait(1.4);
    EXPECT_EQ(game.host().takeEvents().messages, std::vector<int>{8});
    EXPECT_FALSE(game.has<RewardPopup>());
    game.press("Name_Monthly_1").wait(0.3);
    EXPECT_TRUE(game.host().takeEvents().messages.empty()) << "the reward on its way takes every touch";
    ASSERT_TRUE(game.has<RewardPopup>());
    game.tap(Point{700, 300}).wait(0.3);
    EXPECT_TRUE(game.has<RewardPopup>()) << "it cannot be collected in its first second";
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 35);

    // The touch comes 2.6 s after the press, just past the 2.5 s at which the reward can be
    // collected; the one before came at 1.7 s.
    game.wait(0.6).tap(Point{700, 300}).wait(1);
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 40);
    EXPECT_TRUE(game.showsWords("40")) << "on the hub's balance";
    EXPECT_FALSE(game.savedBool("Bool_Concern_Awary_Id_0", true));
    EXPECT_FALSE(game.savedBool("Bool_Concern_Awary_Id_1", false));
    EXPECT_EQ(bubblesShown(), 1);

    // Three seconds is twice the delay of a first reward, so a second payment would have shown by
    // now.
    game.press("Name_Monthly_0").wait(3);
    EXPECT_EQ(game.host().takeEvents().messages, std::vector<int>{8}) << "the page still opens";
    EXPECT_FALSE(game.has<RewardPopup>());
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 40);

    game.press("Name_Monthly_1").wait(2.6).tap(Point{700, 300}).wait(1);
    EXPECT_EQ(game.host().takeEvents().messages, std::vector<int>{9});
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 45);
    EXPECT_EQ(bubblesShown(), 0);

    // Goes down to the home screen and up again, so the dot's absence has to come from the save
    // and not from the scene that cleared it.
    game.press("Btn_Clear.png").wait(1).press("Btn_Break_Red.png").wait(1.5).press("Btn_Info_Id_5").wait(1.5);
    EXPECT_FALSE(game.shows("Hint_Red.png")) << "for good";
    game.press("Btn_Top_Monthly").wait(1);
    EXPECT_EQ(bubblesShown(), 0);
}

TEST(RooftopHelp, ItExplainsTheWardrobePlumTokensAndJade) {
    auto game = upWithSomeJade();
    game.press("Btn_Break_Help.png").wait(1);
    ASSERT_TRUE(game.hasLayer("UI_Layer_HouseTopHelp"));
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(game.text(fill("HouseTop_Help_%d", row)).empty()) << row;
    // Each icon stands on the sheet with room above it: the sheet is what lies a little above its top.
    const engine::Sprite* sheet = game.picture("Updata_Node.png");
    // The colour is read from the sheet's own picture, so the icons lying over it do not disturb
    // the comparison.
    const engine::Color paper = sight::pictureAt(*sheet, sheet->worldBox().centre());
    for (const char* icon : {"Logo_Top_3.png", "House_Top_0.png", "House_Top_1.png"}) {
        const auto drawn = sight::inkOnScreen(*game.picture(icon));
        ASSERT_TRUE(drawn) << icon;
        EXPECT_EQ(sight::pictureAt(*sheet, {drawn->centre().x, drawn->top() + 14}), paper) << icon;
    }
    game.press("Name_True").wait(1);
    EXPECT_FALSE(game.hasLayer("UI_Layer_HouseTopHelp"));
}

}  // namespace
