// The ferry inn's own rules: rice from the tray, and toppings that pass on to the next dish.
#include <gtest/gtest.h>

#include "restaurants/restaurant_02.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant02;

namespace {

using FerryInn = KitchenTest<2>;

TEST_F(FerryInn, RiceMustBeCookedAndIsTakenFromTheEndOfTheTrayOnlyForPork) {
    // The reference follows one bowl through the test, so its dish can be read again after each
    // tap on the tray.
    const Slot& bowl = cook.make(food(PorkBowls, PlainPork));
    game.tap(kRiceTray);
    EXPECT_EQ(bowl.SlotFoodId, PlainPork);

    game.tap(slot(RiceCooker)).wait(6).tap(kRiceTray);
    EXPECT_EQ(bowl.SlotFoodId, PorkWithRice);
    // The last slot must be the empty one, as rice is taken from the end of the tray.
    EXPECT_FALSE(kitchen.item(RiceCooker).slots.back().SlotFull);
    // The only pork already has its rice, so two more taps take nothing, and the next cooking
    // fills just the one gap.
    EXPECT_EQ(game.tap(kRiceTray).tap(kRiceTray).count("Vessel_ID_4.png"), 2) << "neither used up nor thrown away";
    EXPECT_EQ(game.tap(slot(RiceCooker)).wait(6).count("Vessel_ID_4.png"), 3);
}

TEST_F(FerryInn, ASecondHelpingOfSauceGoesToTheNextFish) {
    game.tap(pile(Fish)).tap(pile(Fish)).wait(5).tap(slot(FishPots, 0)).tap(slot(FishPots, 1));
    // The scallion and the first sauce complete fish 0, the second sauce passes on to fish 1, and
    // the third finds no fish without sauce.
    game.tap(pile(Scallion)).tap(pile(SweetSauce)).tap(pile(SweetSauce)).tap(pile(SweetSauce));
    EXPECT_EQ(kitchen.item(FishPlates).slots[0].SlotFoodId, FishWithBoth);
    EXPECT_EQ(kitchen.item(FishPlates).slots[1].SlotFoodId, SaucedFish);
    EXPECT_EQ(game.count("Vessel_ID_1.png"), 2);
}

TEST_F(FerryInn, ANoodlePlateStaysWhenItIsEmptiedAndTakesNoToppingUntilItIsFilled) {
    const Slot& plate = cook.make(food(NoodlePot, PlainNoodles));
    // Throwing the noodles away leaves the three plates standing. An egg tapped now is not laid on
    // an empty plate, but the same tap works once the pot has filled them again.
    for (const Slot& each : kitchen.item(NoodlePot).slots) throwAway(game, each);
    EXPECT_EQ(game.count("Vessel_ID_5.png"), 3);
    EXPECT_FALSE(game.tap(pile(Egg)).shows("Add_Foods_ID_8.png"));
    EXPECT_TRUE(game.tap(slot(NoodlePot)).wait(6).tap(pile(Egg)).shows("Add_Foods_ID_8.png"));
    EXPECT_FALSE(plate.vacant());
}

}  // namespace
