// The spring fair's own rules: the clay chain from pit to stock, the clay table's parcels, the oven, the moulds' and
// the taro pots' toppings.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_16.h"
#include "tests/restaurants/kitchen_setups.h"
#include "tutorial/teach_scene.h"

using namespace restaurant16;

namespace {

// Each test drives the game by taps, waits on a station's state rather than on a fixed time where
// it can, and then reads slots, stock and shown pictures. Clay goes from pit to heap to stock, two
// portions make a parcel on the table, and a tap on the table sends it to an oven. Most tests
// therefore start with digClay, because the stock starts empty.
class SpringFair : public KitchenTest<16> {
protected:
    Slot& table() { return at(kClayTable); }
    // The pit is dug and the clay heaped into the stock.
    Driver& digClay() {
        // One tap is enough: the heap starts by itself when the pit is done, so the wait covers
        // both machines.
        game.tap(slot(ClayPit));
        return game.waitUntil([this] { return stockOf(ClayStock) > 0; }, 30);
    }
};

TEST_F(SpringFair, ClayIsDugThenHeapedIntoAFullStockAndThePitWaitsForTheHeap) {
    EXPECT_EQ(stockOf(ClayStock), 0) << "the stock starts empty";
    // A tap on the empty stock must leave the table without a layer of clay.
    EXPECT_FALSE(tapEach({slot(ClayStock)}).wait(0.5).shows("Nr_Table_NiBa.png"));

    sounds();
    game.tap(slot(ClayPit));
    EXPECT_FALSE(kitchen.item(ClayPit).idle());
    // The pit falls idle at the moment of the handover, so the heap must already be busy when this
    // wait returns, with no second tap.
    game.waitUntil([this] { return kitchen.item(ClayPit).idle(); }, 10);
    ASSERT_FALSE(kitchen.item(ClayHeap).idle()) << "the heap takes over from the pit";
    game.tap(slot(ClayPit)).wait(0.2);
    EXPECT_TRUE(kitchen.item(ClayPit).idle()) << "no digging while the heap works";

    game.waitUntil([this] { return stockOf(ClayStock) > 0; }, 10);
    EXPECT_EQ(heard(Sound::Ready), 1) << "the heap chimes, and the pit before it is silent";
    const GoodsInfoStruct& stock = kitchen.item(ClayStock);
    // The bounce belongs to the picture of the stock alone. Bouncing the slot's node instead would
    // move the whole place.
    EXPECT_TRUE(bouncing(stock.stockPicture)) << "the clay lands, and its place stands still";
    EXPECT_FALSE(bouncing(stock.slots[0].SlotNode));
    // One heap fills the stock to its capacity at once, not portion by portion.
    EXPECT_EQ(stockOf(ClayStock), kitchen.item(ClayStock).capacity);
    EXPECT_TRUE(kitchen.item(ClayHeap).idle());
    EXPECT_TRUE(game.shows(fmt::format("NiBa_Logo_Max_{}.png", stockOf(ClayStock))));
}

// A wrapping or an extra that does not fit is heard, and the parcel is made up again as it was.
TEST_F(SpringFair, ARefusedDressingStillMakesTheParcelUpAgain) {
    digClay();
    tapEach({slot(ClayStock), slot(ClayStock), pile(LotusLeaf)}).wait(1);
    sounds();
    game.tap(pile(StrawRope));
    // The rope is refused because the leaf already wraps the parcel, yet the tap still has its
    // sound and its bounce. The second's wait before it keeps the leaf's own sound and bounce out
    // of these checks.
    EXPECT_EQ(heard(Sound::TakeFood), 1);
    EXPECT_TRUE(bouncing(table().SlotNode));
    EXPECT_TRUE(game.shows("Nr_Table_1.png"));
    EXPECT_EQ(table().SlotFoodId, PlainParcel + 1) << "still in the leaf";
}

TEST_F(SpringFair, TwoPortionsMakeAParcelAndAThirdIsNotTaken) {
    digClay();
    const int full = stockOf(ClayStock);
    tapEach({slot(ClayStock)});
    // A single layer shows as clay on the table but is not yet a dish, so its food id stays kNone.
    EXPECT_EQ(table().SlotFoodId, kNone);
    EXPECT_TRUE(game.shows("Nr_Table_NiBa.png"));
    EXPECT_FALSE(tapEach({pile(LotusLeaf)}).shows("Nr_Table_1.png")) << "a wrapping needs both layers";

    // One layer already lies there, so the first of these taps completes the parcel and the second
    // is refused. Three taps in all cost two portions, hence full - 2.
    tapEach({slot(ClayStock), slot(ClayStock)});
    EXPECT_EQ(table().SlotFoodId, PlainParcel);
    EXPECT_EQ(stockOf(ClayStock), full - 2);
    EXPECT_FALSE(game.shows("Nr_Table_NiBa.png"));
    EXPECT_TRUE(game.shows("Nr_Table_0.png"));

    throwAway(game, table());
    EXPECT_EQ(at(slot(Ovens)).SlotFoodId, PlainParcel) << "a tap on a parcel bakes it";
    tapEach({slot(ClayStock)});
    throwAway(game, table());
    EXPECT_TRUE(table().vacant()) << "but a single layer is thrown away";
    // Clay thrown away does not return to the stock: two portions went into the parcel and one
    // into the discarded layer.
    EXPECT_EQ(stockOf(ClayStock), full - 3);
}

// A dish number is a sum: the wrapping gives 0 for none, 1 for the leaf and 2 for the rope,
// mushrooms add 3 and chestnuts add 6. Rope, chestnuts and mushrooms make 2 + 6 + 3 = 11. The
// first wrapping stands, and a repeated extra adds nothing.
TEST_F(SpringFair, TheParcelFollowsItsWrappingAndExtrasInAnyOrder) {
    struct Case {
        std::vector<int> piles;
        int dish;
        // Pictures are numbered apart from dishes: the rope counts 2 in the dish but is 3 in the
        // picture's name.
        std::string_view shown;
    };
    const Case cases[] = {
        {{}, 0, "Nr_Table_0.png"},
        {{LotusLeaf}, 1, "Nr_Table_1.png"},
        {{StrawRope}, 2, "Nr_Table_3.png"},
        {{LotusLeaf, StrawRope}, 1, "Nr_Table_1.png"},
        {{StrawRope, LotusLeaf, LotusLeaf}, 2, "Nr_Table_3.png"},
        {{Mushrooms, Mushrooms}, 3, "Nr_Table_0_2.png"},
        {{Chestnuts}, 6, "Nr_Table_0_4.png"},
        {{Chestnuts, Mushrooms, LotusLeaf}, 10, "Nr_Table_1_2.png"},
        {{StrawRope, Chestnuts, Mushrooms, Chestnuts}, 11, "Nr_Table_3_4.png"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dish);
        // The cases share one kitchen, so clay is dug again only when too little is left for a
        // parcel.
        if (stockOf(ClayStock) < 2) digClay();
        tapEach({slot(ClayStock), slot(ClayStock)});
        for (const int food : each.piles) tapEach({pile(food)});
        EXPECT_EQ(table().SlotFoodId, each.dish);
        EXPECT_EQ(game.count(each.shown), 1);
        // Baked, it leaves the table; the ovens are cleared once they are full.
        Slot* oven = kitchen.item(Ovens).firstVacant();
        // The oven is looked up before the tap, since the one that takes the parcel is no longer
        // vacant afterwards.
        ASSERT_TRUE(oven);
        tapEach({kClayTable});
        EXPECT_TRUE(table().vacant());
        EXPECT_EQ(oven->SlotFoodId, each.dish);
        if (kitchen.item(Ovens).firstVacant()) continue;
        // Reached only when the last oven has been filled. The rescue is used once nothing is
        // cooking any more, and it must free an oven for the next case.
        game.waitUntil(
            [this] {
                return std::ranges::none_of(kitchen.item(Ovens).slots,
                                            [](const Slot& each) { return each.is(SlotState::Cooking); });
            },
            10);
        kitchen.OverUsePropId(Rescue::Scorch);
        EXPECT_TRUE(kitchen.item(Ovens).firstVacant());
    }
}

TEST_F(SpringFair, TheTableBakesItsParcelInTheFirstFreeOvenWhichBurnsUnlessTheLevelSparesIt) {
    tapEach({kClayTable});
    EXPECT_TRUE(at(slot(Ovens)).vacant()) << "an empty table bakes nothing";

    digClay();
    tapEach({slot(ClayStock), slot(ClayStock), pile(StrawRope), pile(Chestnuts), kClayTable});
    const Slot& oven = at(slot(Ovens));
    // Rope 2 and chestnuts 6 make dish 8.
    EXPECT_EQ(oven.SlotFoodId, 8);
    EXPECT_TRUE(table().vacant());
    EXPECT_EQ(game.count("Nr_Table_3.png"), 1) << "it has left the table for the oven";
    game.waitUntil([&] { return oven.is(SlotState::Ripe); }, 10);
    EXPECT_TRUE(game.shows("Nr_Table_3_Ripe.png"));
    // The chestnuts keep their picture on the ripe parcel; the wrapping's picture is the one that
    // changes with the state.
    EXPECT_TRUE(game.shows("Nr_Table_3_4.png"));
    game.waitUntil([&] { return oven.is(SlotState::Burnt); }, 30);
    EXPECT_TRUE(game.shows("Nr_Table_3_Bad.png"));

    // The burnt parcel has to go first, so that the next one lands in this same oven.
    throwAway(game, oven);
    GoodsData.BurnFree = true;
    tapEach({slot(ClayStock), slot(ClayStock), kClayTable});
    // The 40 seconds are longer than the 30 within which the parcel above had to burn.
    game.waitUntil([&] { return oven.is(SlotState::Ripe); }, 10).wait(40);
    EXPECT_TRUE(oven.is(SlotState::Ripe)) << "with the level's burn-free flag";
}

TEST_F(SpringFair, FishCakesTakeEachToppingOnceAndTaroBallsOneGlazeOnceSteamed) {
    const Slot& mould = at(slot(FishMoulds));
    // The peanuts are tapped while the batter still cooks. The plain cake found below shows that
    // they were refused and not kept for later.
    tapPiles({FishBatter, Peanuts});
    EXPECT_EQ(mould.SlotFoodId, kNone) << "no topping before it is done";
    game.waitUntil([&] { return mould.is(SlotState::Ripe); }, 10);
    EXPECT_EQ(mould.SlotFoodId, PlainFish);
    // The second helping of petals changes nothing, and the peanuts then still find their place
    // beside the first.
    tapEach({pile(Petals), pile(Petals)});
    EXPECT_EQ(mould.SlotFoodId, 14);
    tapEach({pile(Peanuts)});
    EXPECT_EQ(mould.SlotFoodId, FishWithBoth);

    const Slot& pot = at(slot(TaroPots));
    tapPiles({Taro, Honey});
    game.waitUntil([&] { return pot.is(SlotState::Ripe); }, 10);
    EXPECT_EQ(pot.SlotFoodId, PlainTaro) << "the glaze came too early";
    tapEach({pile(Honey), pile(Haws)});
    // Honey came first, so the haws are refused: a glaze is not replaced by another.
    EXPECT_EQ(pot.SlotFoodId, HoneyTaro);
    EXPECT_TRUE(game.shows("Shu_Glazed_1.png"));
    EXPECT_FALSE(game.shows("Ves_Foods_16_Ripe.png")) << "the glaze took the place of the plain balls";
}

TEST_F(SpringFair, PlainTaroIsNeverServed) {
    const Slot& pot = at(slot(TaroPots));
    game.tap(pile(Taro)).waitUntil([&] { return pot.is(SlotState::Ripe); }, 10);
    // The guest wants the haw glaze. A tap on the bare balls must leave both the order and the pot
    // as they were, and the same tap serves once the haws are on.
    const auto order = seatGuest(game, HawTaro);
    game.tap(slot(TaroPots)).wait(0.5);
    EXPECT_EQ(order->openDishes().size(), 1U);
    EXPECT_EQ(pot.SlotFoodId, PlainTaro);
    tapEach({pile(Haws), slot(TaroPots)});
    EXPECT_TRUE(order->openDishes().empty());
    EXPECT_TRUE(pot.vacant());
}

// Once the first parcel is in the oven the lesson points at the dish list; the parcel being done, as the button's own
// event would, ends the lesson with the dish list open.
TEST(SpringFairLesson, TheFirstParcelDoneOpensTheDishListIfItsButtonWasNotTapped) {
    // A plain TEST has no fixture behind it, so it opens the level itself and finds the scene, the
    // lesson and the kitchen in it.
    auto game = Driver::inLevel({.restaurant = 16, .level = 0});
    const SceneGame& host = *game.find<SceneGame>();
    const TeachScene& lesson = *game.find<TeachScene>();
    KitchenFrame& kitchen = *game.find<KitchenFrame>();
    game.wait(2.5).tap(slot(ClayPit));
    game.waitUntil([&] { return kitchen.item(ClayStock).StockSum > 0; }, 30).wait(0.5);
    game.tap(slot(ClayStock)).wait(0.5).tap(slot(ClayStock)).wait(0.5).tap(kClayTable);
    const Slot& oven = *kitchen.find(slot(Ovens));
    ASSERT_EQ(oven.SlotFoodId, PlainParcel);
    game.wait(1.5);
    // The rest of the test means something only if the lesson is at this step when the parcel gets
    // done, so a failure here stops it.
    ASSERT_EQ(lesson.step(), 13);
    EXPECT_TRUE(lesson.pointer());
    game.waitUntil([&] { return oven.is(SlotState::Ripe); }, 15).wait(1);
    EXPECT_FALSE(host.BoolTeach);
    // Exactly one menu layer: the list has opened, and has not opened twice.
    EXPECT_EQ(std::ranges::count(sight::layerNames(), "UI_Layer_Menu"), 1);
    game.wait(30);
    EXPECT_TRUE(oven.is(SlotState::Ripe)) << "nothing burns in a lesson";
}

}  // namespace
