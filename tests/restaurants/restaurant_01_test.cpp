// The noodle shop's own rules.
#include <gtest/gtest.h>

#include "restaurants/restaurant_01.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant01;

namespace {

using NoodleShop = KitchenTest<1>;

TEST_F(NoodleShop, BrothComesBeforeToppingsAndEachGoesToTheFirstBowlThatLacksIt) {
    game.tap(pile(Noodles)).tap(pile(Noodles));
    // Two of the three pots hold noodles, which leaves one picture of plain water; it is back in
    // all three once the noodles are lifted out.
    EXPECT_EQ(game.count("WaterSprite.png"), 1);
    game.wait(4).tap(slot(Pots, 0)).tap(slot(Pots, 1));
    EXPECT_EQ(game.count("WaterSprite.png"), 3);
    EXPECT_EQ(kitchen.ClickPeoplGoods(at(slot(Bowls))), kNone) << "plain noodles are no dish";

    // Nothing may have been refused up to here, or the refusal expected next could be an old one.
    // It comes because the bowls have no broth yet.
    ASSERT_FALSE(refused());
    game.tap(pile(Greens));
    EXPECT_TRUE(refused());
    EXPECT_EQ(kitchen.item(Bowls).holding(PlainNoodles), 2);

    // The clear broth goes to bowl 0 and the red to bowl 1. The first greens go to bowl 0 and the
    // second to bowl 1, then the egg completes bowl 0. The last red broth finds no noodles without
    // broth, so bowl 2 stays empty.
    for (const Food food : {ClearBroth, RedBroth, Greens, Greens, Egg, RedBroth}) game.tap(pile(food));
    EXPECT_EQ(at(slot(Bowls, 0)).SlotFoodId, ClearWithBoth);
    EXPECT_EQ(at(slot(Bowls, 1)).SlotFoodId, RedWithGreens);
    EXPECT_TRUE(at(slot(Bowls, 2)).vacant());

    throwAway(game, at(slot(Bowls, 0)));
    EXPECT_EQ(game.count("Vessel_ID_1_Mian.png"), 1);
    EXPECT_EQ(game.count("Vessel_ID_1_Null.png"), 3);
}

TEST_F(NoodleShop, AChickenLeavesItsFireForAPlateAndTakesItsGarnishAlongToTheTrash) {
    EXPECT_FALSE(game.shows("Jhua_1.png"));
    // The garnish shows only while this cooker is at work, so it must appear with the first tap
    // and go when the chicken is lifted onto a plate.
    EXPECT_TRUE(game.tap(slot(Cookers, 1)).shows("Jhua_1.png"));
    EXPECT_FALSE(game.wait(5).tap(slot(Cookers, 1)).shows("Jhua_1.png"));
    // The second lime has no plain chicken to go on, so one garnish is counted.
    EXPECT_EQ(game.tap(pile(Lime)).tap(pile(Lime)).count("Vessel_ID_3_JL.png"), 1);

    throwAway(game, at(slot(Plates)));
    EXPECT_FALSE(game.shows("Vessel_ID_3_Null.png"));
    // A new chicken on the plate must come without lime, which would show if the old garnish had
    // outlived its dish.
    cook.make(food(Plates, PlainChicken));
    EXPECT_FALSE(game.shows("Vessel_ID_3_JL.png"));
}

TEST_F(NoodleShop, LambIsSeenOnlyOnTheGrillAndCannotBeThrownAway) {
    EXPECT_FALSE(game.shows("Table_ID_8.png"));
    // The second tap comes while the grill is busy and must not start another round, hence a
    // single fan.
    EXPECT_EQ(game.tap(slot(Grill)).wait(1).tap(slot(Grill)).count("Fan.png"), 1);
    EXPECT_TRUE(game.shows("Table_ID_8.png"));
    EXPECT_FALSE(game.wait(4).shows("Table_ID_8.png"));
    throwAway(game, at(slot(Grill)));
    // The trash taps leave all three skewers in stock.
    EXPECT_EQ(kitchen.item(Grill).holding(Skewers), 3);
}

TEST(NoodleShopAtFirst, CookersAndPlatesAreCoveredAndLocked) {
    auto game = Driver::inLevel({.restaurant = 1, .level = 1});
    // The covers are numbered, so each is looked for by its own name, while the three padlocks
    // share one picture and are counted.
    for (const char* cover : {"Hua_0.png", "Hua_1.png", "Hua_2.png"}) EXPECT_TRUE(game.shows(cover));
    EXPECT_EQ(game.count("Lock_Logo_Red.png"), 3);
}

}  // namespace
