// The bamboo lodge's own rules: tubes of two scoops, serving ahead of the tray, and leaves that steam.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_09.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant09;

namespace {

using BambooLodge = KitchenTest<9>;

TEST_F(BambooLodge, ScoopsFillTheTubesInPairsAndOnlyAHalfFilledOneCanBeThrownAway) {
    // Scoops pair up in tapping order: purple and white make 0, two corns make 3, and the last
    // purple waits alone in tube 2. Of the three tubes then thrown away, just that half-filled one
    // is emptied.
    for (const int grain : {PurpleRice, WhiteRice, Corn, Corn, PurpleRice}) game.tap(pile(grain));
    for (int i = 0; i < 3; ++i) throwAway(game, at(slot(Oven, i)));
    EXPECT_EQ(at(slot(Oven, 0)).SlotFoodId, 0);
    EXPECT_EQ(at(slot(Oven, 1)).SlotFoodId, 3);
    EXPECT_TRUE(at(slot(Oven, 2)).vacant());

    // Corn and purple fill the emptied tube and make 2. The white scoop finds no room, so each of
    // the three dishes shows exactly once.
    game.tap(pile(Corn)).tap(pile(PurpleRice)).tap(pile(WhiteRice)).wait(5);
    for (const auto* tube : {"Menu_Id_0_Ripe.png", "Menu_Id_3_Ripe.png", "Menu_Id_2_Ripe.png"})
        EXPECT_EQ(game.count(tube), 1) << tube;
}

TEST_F(BambooLodge, AWantedTubeGoesToItsGuestAndAnyOtherToATrayWhereItKeeps) {
    const auto order = seatGuest(game, 1);
    // The tube goes straight from the oven to the guest, so the tray must still be empty
    // afterwards.
    game.tap(cook.make(food(Oven, 1)).spot);
    EXPECT_TRUE(order->openDishes().empty());
    EXPECT_TRUE(at(slot(Trays)).vacant());

    // Three tubes fill the trays and the fourth is refused. Over the next 30 the three on trays
    // stay ripe, while the one left in the oven goes bad.
    for (int i = 0; i < 4; ++i) game.tap(cook.make(food(Oven, 2)).spot);
    EXPECT_TRUE(refused());
    EXPECT_EQ(game.wait(30).count("Menu_Id_2_Ripe.png"), 3);
    EXPECT_EQ(game.count("Menu_Id_2_Bad.png"), 1);
}

TEST_F(BambooLodge, TheScorchRescueBakesADoneTubeAgainFromItsDish) {
    game.tap(pile(Corn)).tap(pile(Corn)).wait(5);
    kitchen.OverUsePropId(Rescue::Scorch);
    // The rescue has to bring back both raw scoops from the finished dish. The corn tapped next
    // must not get into that tube, which bakes to dish 3 again.
    EXPECT_TRUE(game.shows("Zz_Foods_Id_0_0.png") && game.shows("Zz_Foods_Id_0_1.png"));
    EXPECT_TRUE(game.tap(pile(Corn)).wait(5).shows("Menu_Id_3_Ripe.png"));
}

TEST_F(BambooLodge, AFillingNeedsALeafWhichIsNeitherServedNorTrashedWhileItSteams) {
    const auto order = seatGuest(game, ShrimpParcel);
    const Slot& leaf = at(slot(Lotus));
    // Pork is tapped before there is a leaf and is lost. The shrimp lands on the leaf and starts
    // the steaming, during which the trash must not take it.
    game.tap(pile(Pork)).tap(slot(Lotus)).tap(pile(Shrimp));
    throwAway(game, leaf);
    EXPECT_EQ(leaf.SlotFoodId, ShrimpParcel);
    EXPECT_EQ(game.wait(1).count("l2.png"), 2) << "on the counter and in the order";

    game.tap(leaf.dishTouch());
    EXPECT_TRUE(order->openDishes().empty());
    // A served parcel leaves its place free, and the tap lays a new leaf there that must not show
    // the old filling.
    game.wait(5).tap(slot(Lotus)).wait(1);
    EXPECT_TRUE(game.shows("l1.png"));
    EXPECT_FALSE(game.shows("l2.png")) << "the next leaf is bare again";
}

TEST_F(BambooLodge, ALeafFoldsAlsoUnderASecondFinger) {
    const Point leaf = cook.make(food(Lotus, BareLeaf)).dishTouch()->worldBox().centre();
    // A second finger rests on the leaf while pork is tapped and lifts afterwards; neither its
    // press nor its release may keep the leaf from folding.
    game.down(1, leaf).tap(pile(Pork)).up(1, leaf);
    EXPECT_TRUE(game.wait(2).shows("l3.png"));
}

TEST(BambooLodgeAtFirst, TheLeafPlacesAreLocked) {
    EXPECT_EQ(Driver::inLevel({.restaurant = 9, .level = 1}).count("Lock_Logo_Green.png"), 3);
}

}  // namespace
