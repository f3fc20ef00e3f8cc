// The flatbread inn's own rules, and through them those of the frame: the clock of burning, trash taps, fingers.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_00.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant00;

namespace {

class FlatbreadInn : public KitchenTest<0> {
protected:
    // Gives a point by value, which stays usable after the picture it was taken from has gone.
    static Point middleOf(const Node* area) { return area->worldBox().centre(); }
};

// Cooking takes 6 / 1.2 = 5 seconds. Burning then takes 10 * 1 = 10 more, unaffected by the
// cooking speed, with the warning halfway: 5, 10 and 15 seconds. The same 0.18 is added to all
// three, so it is spent once and does not grow from stage to stage.
TEST_F(FlatbreadInn, BreadRipensWarnsAndBurnsByTheLevelsFactors) {
    DataSceneInfo.CookSpeed = 1.2F;
    DataSceneInfo.BurnFactor = 1;
    kitchen.item(Oven).cookTime = 6;
    kitchen.item(Oven).burnTime = 10;
    const double start = game.seconds();
    game.tap(pile(Dough));
    for (const auto& [picture, seconds] :
         {std::pair{"Ves_Foods_0_Ripe.png", 5.18}, {"pro_red.png", 10.18}, {"Ves_Foods_0_Bad.png", 15.18}}) {
        game.waitUntil([&, picture = picture] { return game.shows(picture); });
        EXPECT_NEAR(game.seconds() - start, seconds, 0.06) << picture;
    }
}

TEST_F(FlatbreadInn, OnlyQuickTapsTrashAndOnlyWhatIsBurnt) {
    game.tap(pile(Dough));
    // Bread that is still cooking must survive the full number of trash taps.
    throwAway(game, at(slot(Oven)));
    EXPECT_TRUE(at(slot(Oven)).is(SlotState::Cooking));

    // The bread is burnt by now, but these two taps are too far apart to throw it away.
    game.wait(30).tap(slot(Oven)).wait(0.3).tap(slot(Oven)).wait(1);
    EXPECT_TRUE(game.shows("Ves_Foods_0_Bad.png"));
    // Three taps 0.2 seconds apart do count together: two leave the bread and the third removes
    // it. The second of waiting before them matters, for if the earlier taps still counted, the
    // first of these would already be enough.
    PublicDataBase.TrashTapCount = 3;
    game.tap(slot(Oven)).wait(0.2).tap(slot(Oven)).wait(0.2);
    EXPECT_TRUE(game.shows("Ves_Foods_0_Bad.png"));
    game.tap(slot(Oven));
    EXPECT_FALSE(game.shows("Ves_Foods_0_Bad.png"));
}

TEST_F(FlatbreadInn, AFullTrayLeavesTheBreadInTheOvenWhereItBurns) {
    for (int i = 0; i < 4; ++i) game.tap(pile(YamDough));
    game.wait(4);
    // All four breads are ripe, but the tray has room for three. The last tap is refused and its
    // bread stays in the oven, where the long wait burns it.
    for (int i = 0; i < 4; ++i) game.tap(slot(Oven, i));
    EXPECT_EQ(game.count("Other_Foods_1.png"), 3);
    EXPECT_TRUE(refused());
    EXPECT_EQ(game.wait(30).count("Ves_Foods_1_Bad.png"), 1);
}

TEST_F(FlatbreadInn, TheBoardTakesOneBreadAndTwoToppingsInAnyOrder) {
    const Spot tray = other(Dough), yamTray = other(YamDough);
    // Each row holds the taps and the dish they must leave on the board. A topping may come before
    // the bread, a repeated topping changes nothing, and neither a third topping nor a second
    // bread is taken. Toppings without bread are no dish yet.
    const std::pair<std::vector<Spot>, int> cases[] = {
        {{yamTray, pile(Chilli), pile(Greens)}, 9},
        {{pile(Egg), tray}, 6},
        {{tray, pile(Greens), pile(Greens)}, 2},
        {{tray, pile(Greens), pile(Chilli), pile(Egg)}, 8},
        {{tray, yamTray}, 0},
        {{pile(Greens), pile(Egg)}, kNone},
    };
    for (const auto& [taps, dish] : cases) {
        // Both trays are stocked anew for each row, since the row before may have used a bread.
        cook.make(portion(tray));
        cook.make(portion(yamTray));
        for (const Spot spot : taps) game.tap(spot);
        EXPECT_EQ(at(kBoard).SlotFoodId, dish);
        throwAway(game.wait(1), at(kBoard));
        // Later rows start from an empty board, so the test stops here if this one was not
        // cleared.
        ASSERT_TRUE(at(kBoard).vacant());
    }
}

TEST_F(FlatbreadInn, TwoFingersOnOnePileBakeOneBread) {
    const Point dough = middleOf(at(pile(Dough)).SlotTouchNode);
    // Both fingers land before the step, so the pile gets two presses in one frame and must answer
    // only one.
    game.down(0, dough).down(1, dough).step();
    EXPECT_EQ(game.count("Ves_Foods_0_Raw.png"), 1);
    EXPECT_NE(at(pile(Dough)).SlotNode->color(), kWhite);
    game.up(0, dough).up(1, dough).step();
    EXPECT_EQ(at(pile(Dough)).SlotNode->color(), kWhite);
    // After both fingers lift the pile works again, and this tap adds the second raw bread to the
    // first.
    EXPECT_EQ(game.tap(dough).count("Ves_Foods_0_Raw.png"), 2);
}

TEST_F(FlatbreadInn, BeefStaysUntilItIsWantedAndItsPlateMayGoBeforeTheFingerLifts) {
    // The point is kept and not the slot's picture, because the plate may be gone by the time the
    // finger lifts.
    const Point plate = middleOf(cook.make(food(BeefBlock, PlateOfBeef)).dishTouch());
    game.tap(plate).wait(1);
    EXPECT_EQ(kitchen.item(BeefBlock).holding(PlateOfBeef), 3);

    const auto order = seatGuest(game, PlateOfBeef);
    // The press serves the guest, and the finger rests there while the plate leaves. Lifting it
    // must not serve again, so the stock goes from 3 to 2 and no further.
    game.down(0, plate).wait(0.6).up(0, plate).step();
    EXPECT_TRUE(order->openDishes().empty());
    EXPECT_EQ(kitchen.item(BeefBlock).holding(PlateOfBeef), 2);
    EXPECT_EQ(game.tap(slot(BeefBlock)).wait(5).count("Vessel_ID_2.png"), 3);
}

TEST_F(FlatbreadInn, AJarThatBrewsFasterThanItPoursIsStillFilled) {
    constexpr int kJugOfWine = 14;
    game.wait(10);
    // Cooking time is divided by this speed, so the brew is over before the pouring is. The jar
    // must still end up full and not be left waiting for a signal that came too early.
    DataSceneInfo.CookSpeed = 100;
    seatGuest(game, kJugOfWine);
    game.tap(slot(Jars)).wait(3);
    EXPECT_EQ(at(slot(Jars)).SlotFoodId, kJugOfWine);
    EXPECT_EQ(game.count("Vessel_ID_1.png"), 3);
}

TEST_F(FlatbreadInn, TheScorchRescueBakesRipeBreadAgainAndTheTrashRescueLeavesIt) {
    for (const auto& [rescue, after] :
         {std::pair{Rescue::Trash, SlotState::Ripe}, {Rescue::Scorch, SlotState::Cooking}}) {
        // The second bread goes in 5 seconds after the first, so when the first burns the second
        // is ripe but not yet burnt. That is the state in which the two rescues differ.
        game.tap(pile(Dough)).wait(5).tap(pile(YamDough)).waitUntil([this] {
            return at(slot(Oven)).is(SlotState::Burnt);
        });
        kitchen.OverUsePropId(rescue);
        EXPECT_TRUE(at(slot(Oven, 0)).vacant());
        EXPECT_EQ(at(slot(Oven, 1)).SlotState, after);
        EXPECT_EQ(at(slot(Oven, 1)).SlotFoodId, YamDough);
        // Bread baked again is ripe after these 4 seconds, and bread left ripe has not burnt,
        // being 5 seconds behind the first. Either way the tap takes it out, and the next round
        // finds both ovens empty.
        game.wait(4).tap(slot(Oven, 1));
    }
}

TEST(FlatbreadInnAtFirst, WhatIsNotYetBoughtIsCoveredOrAway) {
    auto game = Driver::inLevel({.restaurant = 0, .level = 3});
    EXPECT_EQ(game.count("Kitchens_ID_0_Top.png"), 2);
    EXPECT_EQ(game.count("Lock_Logo.png"), 2);  // two jars; the beef block and its plates are not marked
    EXPECT_FALSE(game.shows("Kitchens_ID_2.png"));
    // Two ovens are still covered, so only two breads go in and the third tap finds no place.
    for (int i = 0; i < 3; ++i) game.tap(pile(Dough));
    EXPECT_EQ(game.count("Ves_Foods_0_Raw.png"), 2);
}

TEST(FlatbreadInnAtFirst, TheBoardLessonLaysItsBreadOutWithoutAPop) {
    auto game = Driver::inLevel({.restaurant = 0, .level = 2});
    game.waitUntil([&] { return game.shows("Com_ID_0.png"); });
    // The wait ends as soon as the bread is seen, so a pop would still be running on it here.
    EXPECT_EQ(game.picture("Com_ID_0.png")->actionCount(), 0);
}

TEST(FlatbreadInnAtFirst, AFoodIsAnnouncedOnlyInTheLevelThatBringsIt) {
    // Levels are counted from 0. Both are read after the same 1.3 seconds, so the second result
    // cannot come from looking too early.
    EXPECT_TRUE(Driver::inLevel({.restaurant = 0, .level = 8}).wait(1.3).showsText("Name_New_Clear"));
    EXPECT_FALSE(Driver::inLevel({.restaurant = 0, .level = 9}).wait(1.3).showsText("Name_New_Clear"));
}

}  // namespace
