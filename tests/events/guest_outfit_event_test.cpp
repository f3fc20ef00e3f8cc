// The guest-outfit activity beside the clothing activity, as a player unlocks its two outfits.
#include "events/guest_outfit_event.h"

#include <gtest/gtest.h>

#include "tests/home/at_home.h"

namespace {

constexpr std::string_view kLuxury = "Int_Game_Cloth_Luxury_Value";
// A stored 0 means locked. Both 1 and 2 count as owned, and unlocking stores 2.
constexpr std::string_view kFirst = "Cloth_Hero_3_Kind_6", kSecond = "Cloth_Hero_3_Kind_7";

// On the home screen on a day of the summer fair, with the activity open.
Driver atGuestOutfits(std::vector<SavedValue> save = {}) {
    save.emplace_back("Bool_Clear_Home_Func_0", true);
    auto game = atHome({.save = std::move(save), .date = "2026-05-20"});
    game.press("Name_Limit").wait(1.5);
    return game;
}

Driver& select(Driver& game, int index) {
    const auto cells = game.findAll<Button>();
    // The list is found by position: index 0 at y 410, index 1 at 270. If nothing matches, the
    // test is marked as failed but goes on without a tap.
    for (const Button* cell : cells)
        if (cell->position() == Point{154, 410.0f - 140 * index}) return game.tap(cell).wait(0.5);
    ADD_FAILURE() << "no cell " << index;
    return game;
}

// Adds up the pictures of both outfits, so a figure left behind by an earlier choice makes the sum
// 2.
int figures(const Driver& game) { return game.count("Guest_3_6_happy.png") + game.count("Guest_3_7_happy.png"); }

}  // namespace

TEST(GuestOutfitEvent, UnlockingWithExactlyThePriceLeavesNoLuxuryAndTheOutfitToWear) {
    auto game = atGuestOutfits({{kLuxury, 45}});
    ASSERT_TRUE(game.has<UI_Layer_GuestAct>());
    EXPECT_EQ(game.find<UI_Layer_GuestAct>()->selected(), 0);
    EXPECT_TRUE(game.showsWords("45"));
    EXPECT_FALSE(game.showsText("Name_UnClear"));
    // The unlock button is found by the luxury picture on it; 45 is the whole price of the first
    // outfit.
    game.tap(game.button("Logo_SheHua.png")).wait(1);
    EXPECT_EQ(game.savedInt(kFirst), 2);
    EXPECT_EQ(game.savedInt(kLuxury), 0);
    EXPECT_TRUE(game.showsWords("0")) << "the bar";
    EXPECT_TRUE(game.showsText("Name_UnClear"));

    select(game, 1);
    EXPECT_TRUE(game.showsWords("60"));
    // Nothing is left after the first unlock, so the 60 cannot be paid: the outfit stays locked
    // and the luxury does not go below zero.
    game.tap(game.button("Logo_SheHua.png")).wait(1);
    EXPECT_EQ(game.savedInt(kSecond), 0) << "too little luxury";
    EXPECT_EQ(game.savedInt(kLuxury), 0);
}

TEST(GuestOutfitEvent, BothOwnedShowsTheWordForEitherAndTheSameSelectionChangesNothing) {
    auto game = atGuestOutfits({{kFirst, 1}, {kSecond, 2}});
    EXPECT_GE(game.count("Label_Node.png"), 2) << "both list tags";
    EXPECT_FALSE(game.hasButton("Logo_SheHua.png"));
    select(game, 1);
    EXPECT_FALSE(game.hasButton("Logo_SheHua.png"));
    EXPECT_TRUE(game.showsText("Name_UnClear"));
    // Chooses the outfit that is already selected, then waits long enough for a second figure to
    // show itself.
    select(game, 1).wait(6);
    EXPECT_EQ(figures(game), 1) << "one figure however often it is chosen";
    select(game, 0);
    EXPECT_EQ(figures(game), 1);
}

TEST(GuestOutfitEvent, ItHidesTheActivityMoneyWhileOpenAndLeavesNoBarBehind) {
    auto game = atGuestOutfits({{kLuxury, 7}});
    // The bar exists only while the activity is open: one now, none after closing.
    EXPECT_EQ(game.count("PublicRes/Status_Short.png"), 1);
    EXPECT_EQ(game.savedInt("Int_Activity_Hint_Cloth_Id"), 0);
    game.press("Btn_Clear.png").wait(1.5);
    EXPECT_FALSE(game.has<UI_Layer_GuestAct>());
    EXPECT_EQ(game.count("PublicRes/Status_Short.png"), 0);
    EXPECT_TRUE(game.shows("Home_Bar_Act_9.png")) << "the activity's money is back";
}
