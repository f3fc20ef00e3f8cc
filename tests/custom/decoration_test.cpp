/*
 * Plays the decoration editor from a prepared save: items are chosen by their icons, the checkout
 * or the way out is pressed, and money, ownership and placement are then read back from the save.
 * A chosen item shows on the screen at once but reaches the save through the checkout. The waits
 * let dialogs and scene changes finish before the next press.
 */
#include <gtest/gtest.h>

#include "data/decoration_tables.h"
#include "data/scene_info.h"
#include "engine/base/fill.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

namespace {

// Item 0 of every kind is owned from the start, so there is something to go back to when a choice
// is dropped.
Driver inEditor(int coins, std::vector<SavedValue> save = {}) {
    save.insert(save.end(), {{"Int_Game_Money_Value", coins}, {"Int_Fix_Cat_Id", 10}, {"Int_Game_Scene_Id", 2}});
    for (int kind = 0; kind < kDecoKinds; ++kind)
        save.emplace_back(engine::fill("Bool_Deco_Kind_%d_Index_0", kind), true);
    auto game = Driver::loaded({.save = save});
    game.open(Screens::decoration()).step();
    return game;
}

Driver& choose(Driver& game, std::string_view icon) { return game.tap(game.picture(icon)).wait(0.5); }

TEST(Decoration, TickedItemsAreBoughtAndPlacedAndTheOthersGoBack) {
    auto game = inEditor(6000);
    choose(game, "Icon_1_1.png");
    choose(game, "Icon_0_1.png");
    game.press("Btn_Break_Save.png").wait(1).press("Name_Close").wait(0.2);
    EXPECT_TRUE(game.showsText("Need_More_Value"));
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 6000);

    choose(game, "Icon_0_1.png");
    game.press("Name_Close").press("Name_Close").wait(1);
    // Item 1 of kind 1 costs 4500, so 6000 - 4500 leaves 1500. Both items together were too dear,
    // and the second tap on Icon_0_1 took that one out.
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 1500);
    EXPECT_TRUE(game.savedBool("Bool_Deco_Kind_1_Index_1"));
    EXPECT_FALSE(game.savedBool("Bool_Deco_Kind_0_Index_1"));
    EXPECT_EQ(game.savedInt("Int_Deco_Kind_1_Save_Id"), 1);
    EXPECT_EQ(game.savedInt("Int_Deco_Kind_0_Save_Id"), 0);
    EXPECT_TRUE(game.shows("Adron_ID_1_0.png"));

    game.press("Btn_Break_Red.png").wait(2);
    EXPECT_EQ(game.scene(), "SceneHome");
    EXPECT_TRUE(game.shows("Adron_ID_0_1.png"));
}

TEST(Decoration, ASecondFingerCannotSlipAnItemPastTheCheckout) {
    auto game = inEditor(4500);
    choose(game, "Icon_1_1.png");
    const engine::Point dearer = game.picture("Icon_0_1.png")->worldBox().centre();
    // Finger 5 lands on the second icon before the checkout opens and lifts while it is open. The
    // 4500 coins pay for the first item exactly, and the held icon must not join it.
    game.down(5, dearer).press("Btn_Break_Save.png").wait(1).up(5, dearer).press("Name_Close").wait(1);
    EXPECT_EQ(game.savedInt("Int_Deco_Kind_1_Save_Id"), 1);
    EXPECT_EQ(game.savedInt("Int_Deco_Kind_0_Save_Id"), 0);
}

TEST(Decoration, AnUnsavedSuitIsDroppedOnlyAfterAsking) {
    auto game = inEditor(100000);
    game.press("Deco_Kind_ID_7");
    choose(game, "Tz_Icon_2.png");
    EXPECT_TRUE(game.shows("Adron_ID_2_3.png"));
    game.press("Btn_Break_Save.png").wait(1);
    // Name_Break says no twice, first to the purchase and then to leaving, so the editor stays
    // open.
    game.press("Name_Break").wait(1);
    game.press("Btn_Break_Red.png").wait(1);
    game.press("Name_Break").wait(1);
    EXPECT_EQ(game.scene(), "SceneDecoration");

    game.press("Btn_Break_Red.png").wait(1).press("Name_True").wait(2);
    EXPECT_EQ(game.scene(), "SceneHome");
    EXPECT_TRUE(game.shows("Adron_ID_2_0.png"));
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 100000);
}

TEST(Decoration, OnlyABackdropThatWasWonCanBeChosen) {
    auto game = inEditor(0, {{"Bool_GhostCity_Act_0", true}});
    game.press("Deco_Kind_ID_7");
    choose(game, "Tz_Icon_10.png");
    EXPECT_TRUE(game.shows("Adron_ID_2_0.png"));
    choose(game, "Tz_Icon_9.png");
    EXPECT_FALSE(game.shows("Adron_ID_2_0.png"));
    game.press("Btn_Break_Save.png");
    // The default of -1 tells a saved 0 from no value at all.
    EXPECT_EQ(game.savedInt("Int_GhostCity_Save_Id", -1), 0);
}

}  // namespace
