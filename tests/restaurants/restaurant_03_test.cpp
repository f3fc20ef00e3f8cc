// The canal-side kitchen's own rules.
#include <gtest/gtest.h>

#include "restaurants/restaurant_03.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant03;

namespace {

using CanalKitchen = KitchenTest<3>;

TEST_F(CanalKitchen, NoodlesNeedABowlAndAreADishOnlyWithOil) {
    game.tap(pile(Noodles)).wait(4).tap(slot(Pots));
    // With no bowl set out the ripe noodles stay in the pot and the tap is refused.
    EXPECT_TRUE(at(slot(Pots)).is(SlotState::Ripe));
    EXPECT_TRUE(refused());

    const Slot& bowl = at(slot(BowlPlaces));
    game.tap(pile(Bowl)).tap(pile(Oil)).tap(pile(Greens));
    EXPECT_TRUE(bowl.SlotAddId.empty()) << "nothing goes in before the noodles";
    // Pork and greens are taken once the noodles are in, but the bowl has no dish number until the
    // oil below, which makes it noodles with both.
    game.tap(slot(Pots)).tap(pile(Pork)).tap(pile(Greens));
    EXPECT_EQ(bowl.SlotFoodId, kNone);
    EXPECT_EQ(game.count("Water.png"), 3);
    EXPECT_TRUE(game.tap(pile(Oil)).wait(1).shows("Foods_Id_2.png"));
    EXPECT_EQ(bowl.SlotFoodId, NoodlesWithBoth);

    game.tap(pile(Bowl));
    // The empty bowl set out last is thrown away along with the full one, so no bowl picture may
    // remain.
    for (const Slot& place : kitchen.item(BowlPlaces).slots) throwAway(game, place);
    EXPECT_FALSE(game.shows("Foods_Id_1.png"));
}

TEST_F(CanalKitchen, FruitWaitsForJellyAndGoesToTheFirstCupThatLacksIt) {
    // The melon is cut before there is any jelly, so tapping its bowl must leave all of it there.
    game.tap(slot(MelonBoard)).tap(slot(MangoBoard)).wait(4).tap(kMelonBowl);
    EXPECT_TRUE(game.shows("XiGua_2.png"));

    cook.make(food(JellyPot, PlainJelly));
    // The two melon taps go to cups 0 and 1, and the mango goes back to cup 0, the first without
    // it. Two of three portions are used, so the melon bowl shows its lowest picture and the next
    // cutting brings the stock to 3.
    game.tap(kMelonBowl).tap(kMelonBowl).tap(kMangoBowl);
    EXPECT_EQ(at(slot(JellyPot, 0)).SlotFoodId, JellyWithBoth);
    EXPECT_EQ(at(slot(JellyPot, 1)).SlotFoodId, JellyWithMelon);
    EXPECT_EQ(at(slot(JellyPot, 2)).SlotFoodId, PlainJelly);
    EXPECT_TRUE(game.shows("XiGua_0.png") && !game.shows("XiGua_1.png"));
    EXPECT_EQ(game.tap(slot(MelonBoard)).wait(4).find<KitchenFrame>()->item(MelonBoard).StockSum, 3);

    throwAway(game, at(slot(JellyPot)));
    EXPECT_EQ(game.count("Add_Foods_ID_5.png"), 2);
    EXPECT_EQ(game.count("Vessel_ID_2.png"), 3);
}

TEST_F(CanalKitchen, TheKettleIsAwayWhileItPoursAndTeaIsNeverThrownAway) {
    GoodsInfoStruct& kettle = kitchen.item(Kettle);
    // The second tap falls at the moment the kettle turns idle and is still pouring. It must not
    // start another boil, and the cups are not in stock yet.
    game.tap(slot(Kettle)).waitUntil([&] { return kettle.idle(); }).tap(slot(Kettle));
    EXPECT_TRUE(kettle.idle());
    EXPECT_EQ(kettle.holding(CupOfTea), 0);

    // After the pouring the three cups are there, and the trash taps take none of them.
    throwAway(game.wait(1.3), at(slot(Kettle)));
    EXPECT_EQ(kettle.holding(CupOfTea), 3);
    EXPECT_FALSE(game.tap(slot(Kettle)).find<KitchenFrame>()->item(Kettle).idle());
}

TEST_F(CanalKitchen, SauceGoesOnceOnEachPlateOfShrimp) {
    EXPECT_FALSE(game.tap(pile(Sauce)).shows("Add_Foods_ID_10.png"));
    cook.make(food(Steamer, PlainShrimp));
    // There are three plates for four taps, so the last sauce has nowhere to go and no plate gets
    // two.
    for (int i = 0; i < 4; ++i) game.tap(pile(Sauce));
    EXPECT_EQ(game.count("Add_Foods_ID_10.png"), 3);
    // The sauce leaves with its plate, and the other two keep theirs.
    throwAway(game, at(slot(Steamer, 1)));
    EXPECT_EQ(game.count("Add_Foods_ID_9.png"), 2);
}

}  // namespace
