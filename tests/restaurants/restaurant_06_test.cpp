// The market tea house's own rules: boards that run empty, the kettle's pouring, and a knife that stops.
#include <gtest/gtest.h>

#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_06.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant06;

namespace {

using MarketTeaHouse = KitchenTest<6>;

TEST_F(MarketTeaHouse, ABoardGivesThreePortionsAndIsThenChoppedFullAgain) {
    EXPECT_EQ(game.tap(slot(CarrotBoard)).count("Pile_Foods_7.png"), 3) << "no bowl can take one yet";
    for (int left = 2; left >= 0; --left) {
        // A fresh meatball bowl takes one portion per round, leaving 2, 1 and 0. The refill sign
        // is checked before the tap, so it must not appear while a portion is left.
        cook.make(food(Bowls, Meatball));
        EXPECT_FALSE(game.shows("Rep_1.png"));
        EXPECT_EQ(game.tap(slot(CarrotBoard)).count("Pile_Foods_7.png"), left);
    }
    EXPECT_EQ(kitchen.item(Bowls).holding(WithCarrot), 3);
    EXPECT_TRUE(game.shows("Rep_1.png"));

    const float chopping = KitchenFrame::cookSeconds(kitchen.item(CarrotBoard));
    // The second tap falls 1 second before the chopping ends. The wait of 1.3 below covers that
    // remainder but not a fresh start, so a full board there proves the tap was ignored.
    game.tap(slot(CarrotBoard)).wait(chopping - 1).tap(slot(CarrotBoard));
    EXPECT_TRUE(game.shows("Pile_Qie_7.png") && game.shows("Cleaver.png"));
    EXPECT_EQ(game.wait(1.3).count("Pile_Foods_7.png"), 3) << "the second tap must not start it over";
    EXPECT_FALSE(game.shows("Pile_Qie_7.png") || game.shows("Cleaver.png") || game.shows("Rep_1.png"));
}

TEST_F(MarketTeaHouse, TheKettleIsAwayWhileItPoursAndTeaIsNeverThrownAway) {
    const Slot& cup = kitchen.item(Kettle).slots[0];
    // Waiting for the node to disappear places the next tap in the middle of the pouring, where it
    // must neither start the kettle again nor fill the cup early.
    game.tap(slot(Kettle)).waitUntil([&] { return !cup.SlotNode->visible(); });
    game.tap(slot(Kettle));
    EXPECT_TRUE(kitchen.item(Kettle).idle());
    EXPECT_EQ(cup.SlotFoodId, kNone);

    throwAway(game.wait(1.5), cup);
    EXPECT_TRUE(cup.SlotNode->visible());
    // The trash took none of the three cups. After one is served 2 remain, even after a wait of 5,
    // so the kettle does not refill by itself.
    EXPECT_EQ(game.count("Vessel_ID_7_Add.png"), 3);
    seatGuest(game, CupOfTea);
    // The tap aims at the cup's own touch area, because a tap on slot(Kettle) works the kettle.
    game.tap(cup.dishTouch()->worldBox().centre()).wait(5);
    EXPECT_EQ(game.count("Vessel_ID_7_Add.png"), 2);
}

TEST_F(MarketTeaHouse, ThePotFillsOnlyThePlacesThatAreEmpty) {
    // One portion gets shrimp, then plain portion 1 is trashed, which leaves 2. The next batch
    // brings the count back to 3 and must not overwrite the shrimp one, hence 1 topped and 2
    // plain.
    cook.make(food(Pot, ThreadsWithShrimp));
    throwAway(game, kitchen.item(Pot).slots[1]);
    EXPECT_EQ(game.count("Ves_Foods_ID_3.png"), 2);
    EXPECT_EQ(game.tap(slot(Pot)).wait(6).count("Ves_Foods_ID_3.png"), 3);
    EXPECT_EQ(kitchen.item(Pot).holding(ThreadsWithShrimp), 1);
    EXPECT_EQ(kitchen.item(Pot).holding(TofuThreads), 2);
}

TEST_F(MarketTeaHouse, TheKnifeWorksUntilTheTerrineIsSlicedAndAgainAfterTheScorchRescue) {
    EXPECT_TRUE(game.tap(pile(Terrine)).wait(1).shows("Cleaver.png"));
    // The knife stops once the slicing is done, although the terrine has not been taken.
    EXPECT_FALSE(game.wait(4).shows("Cleaver.png"));
    // The rescue turns the sliced terrine raw again, so the knife has to come back without a new
    // tap on the pile.
    kitchen.OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(game.wait(1).shows("Cleaver.png"));
    EXPECT_TRUE(game.shows("Ves_Foods_5_Raw.png"));
}

}  // namespace
