// The breakfast stall's own rules: ladles and refills, the serving place, the pan's two stages, and counted buns.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_14.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant14;

namespace {

class BreakfastStall : public KitchenTest<14> {
protected:
    // The pan has to be empty. The first wait lets the buns set, the tap on the pan starts the
    // frying, and the second tap on it moves the six done buns to the tray.
    Driver& fryBuns() { return game.tap(pile(Buns)).wait(2).tap(slot(Pan)).wait(4).tap(slot(Pan)); }
};

TEST_F(BreakfastStall, TwoLadlesMakeABowlAndAFullRackCostsNone) {
    // The order within a bowl does not matter: the first two pairs both give the mixed bowl. The
    // third gets tofu twice, dish 4, and the last soup finds the rack full, so two of six ladles
    // of soup are spent and 4 remain.
    tapEach({slot(TofuPot), slot(SoupPot), slot(SoupPot), slot(TofuPot), slot(TofuPot), slot(TofuPot), slot(SoupPot)});
    EXPECT_EQ(game.count("Hlt_M_L.png"), 2);
    EXPECT_EQ(at(slot(Rack, 2)).SlotFoodId, 4);
    EXPECT_FALSE(game.shows("Hlt_B_D.png"));
    EXPECT_EQ(stockOf(SoupPot), 4);
    EXPECT_TRUE(refused());
}

TEST_F(BreakfastStall, APotOfSixShowsItsBubbleWhenEmptyAndIsRefilledByATap) {
    tapEach(std::vector(6, slot(SoupPot)));
    EXPECT_TRUE(game.shows("Rep_6.png"));
    throwAway(game, at(slot(Rack)));
    // The first tap starts the refill and the second comes while it runs, so nothing is ladled
    // although the rack has room.
    EXPECT_FALSE(tapEach({slot(SoupPot), slot(SoupPot)}).shows("Rep_6.png"));
    EXPECT_TRUE(at(slot(Rack)).vacant());
    EXPECT_TRUE(game.wait(3).shows("Hlt_4.png"));
    EXPECT_EQ(stockOf(SoupPot), 6);
    EXPECT_EQ(kitchen.item(SoupPot).slots.size(), 4U);
}

TEST_F(BreakfastStall, ABowlIsServedFromTheRackIfWantedAndOtherwiseMovesOnForItsToppings) {
    EXPECT_FALSE(tapEach({pile(Chilli), slot(TofuPot), slot(Rack)}).shows("Hlt_M_LJ.png"));
    EXPECT_TRUE(at(kServingBowl).vacant()) << "half a bowl stays on the rack";

    // The half bowl takes a second tofu and becomes dish 4, and the two soups make dish 0. The
    // first bowl takes the serving place, so the second stays; herbs and chilli raise the first to
    // 7, the second herbs adding nothing.
    tapEach({slot(TofuPot), slot(SoupPot), slot(SoupPot), slot(Rack, 0), slot(Rack, 1)});
    tapEach({pile(Herbs), pile(Herbs), pile(Chilli)});
    EXPECT_EQ(at(kServingBowl).SlotFoodId, 7);
    EXPECT_EQ(at(slot(Rack, 1)).SlotFoodId, 0);

    throwAway(game, at(kServingBowl));
    const auto order = seatGuest(game, 0);
    game.tap(slot(Rack, 1)).wait(0.5);
    EXPECT_TRUE(order->openDishes().empty());
    EXPECT_TRUE(at(kServingBowl).vacant());
}

TEST_F(BreakfastStall, BunsAreSetWaitForATapAndOnlyThenFry) {
    const Slot& pan = at(slot(Pan));
    game.tap(pile(Buns)).tap(slot(Pan)).tap(pile(Buns));
    EXPECT_EQ(pan.SlotState, SlotState::Cooking);
    EXPECT_TRUE(game.wait(30).shows("Ves_Foods_4_Again_Ripe.png"));
    EXPECT_EQ(pan.SlotState, SlotState::Staged);
    EXPECT_FALSE(game.tap(slot(Pan)).shows("Ves_Foods_4_Again_Ripe.png"));
    EXPECT_EQ(pan.SlotState, SlotState::Cooking);
    EXPECT_EQ(game.wait(4).count("Ves_Foods_4_Ripe.png"), 1);
    EXPECT_TRUE(game.tap(slot(Pan)).shows("Add_Sjb_6.png"));
    const GoodsInfoStruct& tray = kitchen.item(BunTray);
    EXPECT_TRUE(bouncing(tray.stockPicture)) << "the buns land, and the tray stands still";
    EXPECT_FALSE(bouncing(tray.slots[0].SlotNode));
}

TEST_F(BreakfastStall, PlatesFillOneAfterTheOtherAndANewBatchOnlyTopsUpTheTray) {
    fryBuns();
    tapEach(std::vector(4, slot(BunTray)));
    EXPECT_EQ(at(other(BunPlates, 0)).SlotFoodId, ThreeBuns);
    EXPECT_TRUE(game.shows("Sjb_1.png"));
    EXPECT_EQ(kitchen.ClickPeoplGoods(at(other(BunPlates, 1))), kNone);

    fryBuns();
    // The first batch left 6 - 4 = 2 buns on the tray and one on the second plate. The new batch
    // fills the tray to 6, not 8; two buns complete that plate and the third tap finds no room, so
    // 4 stay.
    tapEach(std::vector(3, slot(BunTray)));
    EXPECT_EQ(stockOf(BunTray), 4);
}

TEST(BreakfastStallAtFirst, OvensThatAreNotYetBoughtShowLocks) {
    EXPECT_EQ(Driver::inLevel({.restaurant = 14, .level = 1}).count("Lock_Logo_Light.png"), 3);
    EXPECT_EQ(Driver::inLevel({.restaurant = 14, .level = 15}).count("Lock_Logo_Light.png"), 2);
}

}  // namespace
