// The alley stall's own rules: the one skewer bowl, the pots of broth, and wontons that need a bowl set out.
#include <gtest/gtest.h>

#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_08.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant08;

namespace {

using AlleyStall = KitchenTest<8>;

TEST_F(AlleyStall, TheBowlTakesOneBrothAndThenEachSkewerOnce) {
    const Spot red = slot(RedPot), clear = slot(ClearPot);
    // Food tapped before the broth is lost, so the first case counts just the mushroom. The second
    // tofu of case two adds nothing. In case three the red broth comes after the clear one and is
    // ignored, so the dish is still a clear one, 6.
    const std::tuple<std::vector<Spot>, int, std::string_view> cases[] = {
        {{pile(Tofu), red, pile(Mushroom)}, 0, "BB_MG_H.png"},
        {{red, pile(Mushroom), pile(Tofu), pile(Tofu)}, 1, "BB_DF_H.png"},
        {{clear, red, pile(Broccoli), pile(Tofu)}, 6, "BB_Main_1.png"},
        {{clear, pile(Broccoli), pile(Mushroom), pile(Tofu)}, 8, "BB_JZ_Q.png"},
    };
    for (const auto& [taps, dish, picture] : cases) {
        for (const Spot spot : taps) game.tap(spot);
        EXPECT_EQ(at(kSkewerBowl).SlotFoodId, dish);
        EXPECT_EQ(game.count(picture), 1) << picture;
        throwAway(game.wait(1), at(kSkewerBowl));
        ASSERT_FALSE(game.wait(1).shows(picture));
    }
    // The red pot started with 4 and gave one portion in each of the first two cases; the red tap
    // of the third took nothing.
    EXPECT_EQ(kitchen.item(RedPot).StockSum, 2) << "a pot gives nothing while a bowl stands";
}

TEST_F(AlleyStall, APotRunsDryAndATapRefillsIt) {
    // The pictures count down what is left after each tap. The bowl is trashed every time, because
    // a pot gives nothing while one stands, and the sign may not show before the last portion is
    // gone.
    for (const auto* level : {"Tang_H_3.png", "Tang_H_2.png", "Tang_H_1.png", "Tang_H_0.png"}) {
        EXPECT_FALSE(game.shows("Rep_3.png"));
        EXPECT_TRUE(game.tap(slot(RedPot)).shows(level));
        throwAway(game.wait(1), at(kSkewerBowl));
    }
    EXPECT_TRUE(game.shows("Rep_3.png"));
    // The first tap starts the refill and the second, 1 second in, must not draw a bowl from it.
    // After another 2.5 the pot is back at 4.
    game.tap(slot(RedPot)).wait(1).tap(slot(RedPot));
    EXPECT_FALSE(game.shows("Rep_3.png") || game.shows("BB_Main_0.png"));
    EXPECT_TRUE(game.wait(2.5).shows("Tang_H_3.png"));
    EXPECT_EQ(kitchen.item(RedPot).StockSum, 4);
}

TEST_F(AlleyStall, WontonsWaitForABowlWhichTakesOneSauceAndLeavesWithThem) {
    // With no bowl set out the wontons are refused and stay ripe on the stove.
    cook.make(food(Stove, Wontons));
    game.tap(slot(Stove));
    EXPECT_TRUE(at(slot(Stove)).is(SlotState::Ripe));
    EXPECT_TRUE(refused());

    const Slot& bowl = at(slot(WontonBowls));
    // Chilli oil on the empty bowl is lost, and herbs do not stick to wontons that have no sauce
    // yet.
    game.tap(pile(EmptyBowls)).tap(pile(ChilliOil)).tap(slot(Stove)).tap(pile(Herbs));
    EXPECT_EQ(bowl.SlotFoodId, UndressedWontons);
    // Soup comes first and settles the dish as 14; the chilli oil after it is a second sauce and
    // changes nothing.
    game.tap(pile(Soup)).tap(pile(ChilliOil));
    EXPECT_EQ(bowl.SlotFoodId, 14);

    const auto order = seatGuest(game, 14);
    game.tap(slot(WontonBowls)).wait(1);
    // The guest may already have left after the wait, so an empty handle also counts as served.
    EXPECT_TRUE(!order || order->openDishes().empty());
    EXPECT_FALSE(game.shows("Kitchens_ID_3.png"));
}

TEST(AlleyStallAtFirst, TheWontonBowlsThatAreNotThereAreLocked) {
    // Levels count from 0, and the message adds 1. The three locks of the start drop to two at 12
    // and one at 13, and by 29 none is left.
    for (const auto& [level, locks] : {std::pair{0, 3}, {12, 2}, {13, 1}, {29, 0}})
        EXPECT_EQ(upgradedLevel(8, level).count("Lock_Logo_Light.png"), locks) << "level " << level + 1;
}

}  // namespace
