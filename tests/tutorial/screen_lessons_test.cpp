// The lessons outside the levels: on the home screen, and on the level entry.
#include <gtest/gtest.h>

#include "data/scene_info.h"
#include "home/entry/level_entry.h"
#include "home/entry/upgrade_card.h"
#include "tests/driver/driver.h"
#include "tutorial/teach_scene_com.h"
#include "ui/screens.h"

namespace {

// One wide window and one of 4:3, so that the places pointed at are checked in two layouts.
constexpr Size kWindows[] = {{1560, 720}, {1024, 768}};

// As after a level, when the level entry would open by itself.
Driver arriveHome(int restaurant, int level, Size window, int coins = 0) {
    auto game = Driver::loaded({.save = {{"Int_Game_Scene_Id", restaurant},
                                         {"Int_Game_Scene_Level", level},
                                         {"Int_Game_Money_Value", coins},
                                         {"Bool_Clear_Home_Func_0", restaurant > 0},
                                         {"Bool_Play_Story", false}},
                                .size = window});
    game.open(Screens::home(Screens::Reopen::LevelEntry));
    return game;
}

// Throws when the lesson points at nothing, which fails the test at that spot.
Point shownPoint(const Driver& game) { return game.find<TeachSceneCom>()->shownPoint().value(); }

TEST(HomeLessons, LeadToTheMoneyModeAndOnTheNextVisitBackToTheCampaign) {
    for (const Size window : kWindows) {
        auto game = arriveHome(1, 2, window);
        // The first press is on the right button but comes after only half a second, and the
        // second is on the wrong one. Neither may open the level entry or turn the lesson's switch
        // off.
        game.wait(0.5).press("Btn_Info_0.png").wait(1.5).press("Btn_main.png").wait(1);
        EXPECT_FALSE(game.has<UI_Layer_Main>()) << "too early, and the wrong button";
        EXPECT_TRUE(game.savedBool("Bool_Teach_Id_0", true));
        EXPECT_TRUE(game.showsText("Home_Teach_Clear_0"));
        EXPECT_TRUE(game.button("Btn_Info_0.png")->worldBox().contains(shownPoint(game)));

        // Two presses in a row must still open a single level entry.
        game.press("Btn_Info_0.png").press("Btn_Info_0.png").wait(1);
        EXPECT_EQ(game.findAll<UI_Layer_Main>().size(), 1u);
        EXPECT_EQ(DataSceneInfo.PlayMode, Mode::Money);
        // The entry can be closed again, so the lesson no longer holds back touches meant for
        // other buttons.
        EXPECT_FALSE(game.press("Btn_Clear.png").wait(1).has<UI_Layer_Main>()) << "touches pass again";

        // The restart keeps the save, in which the first lesson is done, so this visit brings the
        // second. After that one, a third visit shows none.
        game.restart().open(Screens::home()).wait(2);
        EXPECT_TRUE(game.showsText("Home_Teach_Clear_1"));
        EXPECT_TRUE(game.press("Btn_main.png").wait(1).has<UI_Layer_Main>());
        EXPECT_EQ(DataSceneInfo.PlayMode, Mode::Campaign);

        EXPECT_FALSE(game.restart().open(Screens::home()).wait(2).has<TeachSceneCom>());
    }
}

TEST(HomeLessons, TheWordOnChallengesGoesAtAnyTouchAndTakesOneMore) {
    auto game = arriveHome(3, 0, kWindows[0]);
    EXPECT_TRUE(game.wait(2).showsText("Home_Teach_Clear_2"));
    // The touch lands on no particular button, yet it closes the text and turns the switch off for
    // good.
    EXPECT_FALSE(game.tap(Point{700, 500}).wait(1).showsText("Home_Teach_Clear_2"));
    EXPECT_FALSE(game.savedBool("Bool_Teach_Id_1", true));
    // The first press after the text has gone is still swallowed, and only the second opens the
    // settings.
    EXPECT_FALSE(game.press("Btn_Map_4.png").wait(1).hasLayer("UI_Layer_Setting"));
    EXPECT_TRUE(game.press("Btn_Map_4.png").wait(1).hasLayer("UI_Layer_Setting"));
}

TEST(UpgradeLesson, TakesOnlyTheTapOnItsCardsButtonAndBuysOnce) {
    constexpr int kCoins = 5000;
    int lessons = 0;
    // The test does not fix which level brings the lesson: it tries three, skips those without one
    // and asks at the end for at least one. Levels 1 and 3 use the 4:3 window, level 2 the wide
    // one.
    for (const int level : {1, 2, 3}) {
        auto game = arriveHome(0, level, kWindows[level % 2], kCoins);
        ASSERT_TRUE(game.wait(4).has<UI_Layer_Main>());
        const UI_Layer_Main& entry = *game.find<UI_Layer_Main>();
        if (!entry.lessonUpgrade()) continue;
        ++lessons;
        const UpgradeCard& card = *entry.card(*entry.lessonUpgrade());
        // Taken before the purchase, so the later sum does not depend on what the card offers by
        // then.
        const int price = card.offer()->price;
        EXPECT_TRUE(card.buyButton()->worldBox().contains(shownPoint(game)));

        // Neither starting the level nor closing the entry may work during the lesson: the scene
        // stays the same and the coins stay at 5000.
        game.press("Level_Begin").press("Btn_Clear.png").wait(2);
        ASSERT_EQ(game.scene(), "SceneHome");
        EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), kCoins);

        // One tap on the shown point takes the price exactly once: a price of 300 would leave
        // 4700.
        game.tap(shownPoint(game)).wait(1);
        EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), kCoins - price);
        // The button that did nothing during the lesson now starts the level.
        EXPECT_EQ(game.press("Level_Begin").wait(4).scene(), "SceneGame");
    }
    EXPECT_GT(lessons, 0);
}

}  // namespace
