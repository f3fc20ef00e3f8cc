// The pancake stall's own rules: what goes on a wrapper, what counts as a swipe, and where a pancake goes then.
#include <gtest/gtest.h>

#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_07.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant07;

namespace {

// Builds pancakes on one station: taps lay a wrapper and fillings, an upward swipe rolls them, and
// the food id of the station tells which dish came out. A tap on the finished pancake then sends
// it to a guest who ordered it or else to a plate. The swipe helpers measure from the centre of
// the station, and the tests clear the station before they reuse it. The tofu pot and the first
// level's lesson are tested apart from this.
class PancakeStall : public KitchenTest<7> {
protected:
    Slot& station = at(kStation);
    // Members are initialised in the order they are declared, so this has to stay below station.
    const Point board = station.SlotTouchNode->worldBox().centre();

    // Press, move and release each get a step of their own, so the game handles them one after
    // another as it would a real finger.
    void swipe(Point from, Point to) { game.down(0, from).step().move(0, to).step().up(0, to).step(); }
    // The swipe starts 40 below the centre and ends height - 40 above it, so it travels exactly
    // height: 100 runs from -40 to +60.
    void swipeUp(double height = 100) { swipe(board - Point{0, 40}, board + Point{0, height - 40}); }
};

TEST_F(PancakeStall, TheFillingsDecideWhatIsRolled) {
    // Fillings may follow the wrapper in different orders, and a set that matches no dish rolls
    // into MixedPancake. Without sauce nothing rolls. Scallion tapped before the wrapper is lost,
    // which leaves wrapper and sauce, and that is not enough either.
    const std::pair<std::vector<int>, int> cases[] = {
        {{Wrapper, Sauce, Scallion}, 0},       {{Wrapper, Egg, Scallion, Sauce}, 1},
        {{Wrapper, Sauce, Egg, Egg, Ham}, 2},  {{Wrapper, Sauce, Cabbage, Ham, Scallion}, 3},
        {{Wrapper, Sauce, Egg}, MixedPancake}, {{Wrapper, Sauce, Scallion, Ham}, MixedPancake},
        {{Wrapper, Scallion}, kNone},          {{Scallion, Wrapper, Sauce}, kNone},
    };
    for (const auto& [foods, dish] : cases) {
        SCOPED_TRACE(testing::PrintToString(foods));
        tapPiles(foods);
        swipeUp();
        game.wait(1);
        EXPECT_EQ(station.SlotFoodId, dish);
        // The flat wrapper stays in view exactly when the swipe rolled nothing.
        EXPECT_EQ(game.shows("Table_Foods_0.png"), dish == kNone);
        throwAway(game, station);
        // Anything left on the station would become part of the next case, so the test stops here
        // if the trash failed.
        ASSERT_TRUE(station.vacant());
        game.wait(1);
    }
}

TEST_F(PancakeStall, OnlyASwipeOfEightyPointsUpwardsRolls) {
    tapPiles({Wrapper, Sauce, Scallion});
    // One point short of the limit; the swipe of 80 further down is the smallest that rolls.
    swipeUp(79);
    game.wait(1);
    // This one is long enough at 120 points but goes down. The next goes up and ends above the
    // station but starts on the scallion pile. Both must leave the wrapper flat.
    swipe(board + Point{0, 60}, board - Point{0, 60});
    game.wait(1);
    swipe(kitchen.find(pile(Scallion))->SlotTouchNode->worldBox().centre(), board + Point{0, 120});
    EXPECT_TRUE(game.wait(1).shows("Table_Foods_0.png"));
    swipeUp(80);
    EXPECT_TRUE(game.wait(0.4).shows("Menu_Foods_0.png"));
}

TEST_F(PancakeStall, ARollingPancakeTakesNoFillingAndCannotBeTrashed) {
    tapPiles({Wrapper, Sauce, Scallion});
    swipeUp();
    EXPECT_TRUE(game.shows("Table_Act_Top.png"));
    throwAway(game, station);
    // The egg is tapped during the rolling, then egg and wrapper once more on the finished
    // pancake. The dish must stay 0, and no new wrapper may appear under it.
    game.tap(pile(Egg)).wait(1);
    tapPiles({Egg, Wrapper});
    EXPECT_EQ(station.SlotFoodId, 0);
    EXPECT_FALSE(game.shows("Table_Act_Top.png") || game.shows("Table_Foods_0.png") || game.shows("Table_Foods_3.png"));
}

TEST_F(PancakeStall, PancakesThatNobodyWantsFillThePlatesAndAreServedFromThere) {
    const GoodsInfoStruct& plates = kitchen.item(Plates);
    // Three pancakes fill the three plates; the fourth tap finds no room and leaves its pancake on
    // the station.
    for (int i = 0; i < 4; ++i) {
        cook.make(food(kStation, 1));
        game.wait(0.5).tap(kStation).wait(0.5);
    }
    EXPECT_EQ(plates.holding(1), 3);
    EXPECT_EQ(station.SlotFoodId, 1) << "there is no plate for the fourth";

    const auto first = seatGuest(game, 1);
    game.tap(slot(Plates, 1));
    EXPECT_TRUE(first->openDishes().empty());
    // The handle turns false once the guest is gone, so the second order is the only one open when
    // the station is tapped.
    game.waitUntil([&] { return !first; });
    const auto second = seatGuest(game, 1);
    // Serving the first guest freed a plate, so this pancake could go either way. The order must
    // win, and the plates stay at 2.
    game.tap(kStation);
    EXPECT_TRUE(second->openDishes().empty());
    EXPECT_TRUE(station.vacant());
    EXPECT_EQ(plates.holding(1), 2) << "a served pancake does not go to the free plate as well";
}

TEST_F(PancakeStall, TheNextPotReplacesTrashedTofuAndLeavesTheRest) {
    const GoodsInfoStruct& pot = kitchen.item(TofuPot);
    cook.make(food(TofuPot, HotTofu));
    throwAway(game, pot.slots[1]);
    EXPECT_EQ(game.step().count("Ves_Foods_ID_1.png"), 3);
    // The new batch fills the one empty place, 3 to 4, and the portion already made into HotTofu
    // keeps its topping.
    EXPECT_EQ(game.tap(slot(TofuPot)).wait(6).count("Ves_Foods_ID_1.png"), 4);
    EXPECT_EQ(pot.holding(HotTofu), 1);
}

TEST(PancakeStallAtFirst, TheLessonEndsWithOneDishListHoweverLongItsButtonIsHeld) {
    // A quick tap and a long press, because the press that ends the lesson also lands on the
    // button itself; were both to open a list, the count would be 2.
    for (const double held : {0.05, 1.0}) {
        SCOPED_TRACE(held);
        auto game = Driver::inLevel({.restaurant = 7});
        const SceneGame& host = *game.find<SceneGame>();
        Autoplayer cook(game);
        cook.playUntil([&] { return host.BoolTeachMenu; });
        // The position is read while the lesson still runs, since its pointer is what marks the
        // button.
        const Point button = cook.kitchen().runningLesson()->pointer()->at;
        const auto dishLists = [] { return std::ranges::count(sight::layerNames(), "UI_Layer_Menu"); };

        game.down(0, button).wait(held).up(0, button).wait(1);
        EXPECT_EQ(dishLists(), 1);
        EXPECT_TRUE(cook.kitchen().paused());
        // A tap in the corner, outside the list, closes it; the kitchen must then run again with
        // the lesson over.
        game.tap(Point{8, 8}).wait(1);
        EXPECT_EQ(dishLists(), 0);
        EXPECT_FALSE(cook.kitchen().paused() || host.BoolTeach);

        EXPECT_TRUE(game.tap(button).wait(1).shows("Menu_Scene_7.png")) << "and from then on the button opens it";
        EXPECT_TRUE(cook.play().won);
    }
}

}  // namespace
