// The breakfast street's own rules: noodle toppings that wait for the bamboo, umbrellas papered and painted on however
// many stands there are, and a steamer that steams as many buns as it holds, one batch at a time.
#include <gtest/gtest.h>

#include "data/records.h"
#include "restaurants/restaurant_13.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant13;

namespace {

class BreakfastStreet : public KitchenTest<13> {
protected:
    // The kitchen again, with so many of the station.
    KitchenFrame& withSlots(int station, int count) {
        // The count has to be set before the rebuild, which makes the stations anew. Tests go on
        // with the frame returned here, not with the kitchen they started with.
        GoodsData.StationRecords[station].SlotCount = count;
        return rebuildKitchen(game, 13);
    }

    int countOn(KitchenFrame& street, int station, const std::function<bool(const Slot&)>& test) {
        return static_cast<int>(std::ranges::count_if(street.item(station).slots, test));
    }

    // The dish number can be set while the slot is still at work, as with wet paint, so the state
    // is checked too.
    static bool holds(const Slot& slot, int dish) { return slot.SlotFoodId == dish && slot.is(SlotState::Ripe); }
};

TEST_F(BreakfastStreet, NoodleToppingsCountOnlyOnceTheBambooIsOn) {
    // Greens and chilli without bamboo lie in the bowl but leave the dish at PlainNoodles. Bamboo
    // tapped last makes those already there count, so chilli, greens and bamboo give 4.
    const struct {
        std::vector<int> piles;
        int dish;
    } cases[] = {
        {{}, PlainNoodles},    {{Greens, Chilli}, PlainNoodles}, {{Bamboo}, BambooNoodles}, {{Greens, Bamboo}, 2},
        {{Chilli, Bamboo}, 3}, {{Chilli, Greens, Bamboo}, 4},
    };
    for (const auto& [piles, dish] : cases) {
        SCOPED_TRACE(testing::Message() << "dish " << dish);
        const Slot& bowl = *rebuildKitchen(game, 13).find(slot(Bowls));
        // The bamboo is tapped while the bowl is still empty and has to leave nothing behind: the
        // count of piles.size() + 1 below has room for just the noodles and the later toppings.
        game.tap(pile(Bamboo)).tap(slot(Pots)).wait(8).tap(slot(Pots));
        ASSERT_TRUE(bowl.has(Noodles));
        tapPiles(piles);
        EXPECT_EQ(bowl.SlotFoodId, dish);
        EXPECT_EQ(bowl.SlotAddId.size(), piles.size() + 1) << "each topping went on once";
    }
}

// The frame pile, the workbench and the paint reach every stand that is built, and no other.
TEST_F(BreakfastStreet, EveryStandThatIsBuiltTakesAFrameIsPaperedAndIsPainted) {
    for (const int stands : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << stands << " stands");
        KitchenFrame& street = withSlots(Stands, stands);
        EXPECT_EQ(game.count("Lock_Logo_Blue.png"), 3 - stands);

        // One tap more than there are stands, here and for the paper and paint below: the surplus
        // tap must neither find nor make another place.
        tapPiles(std::vector(stands + 1, int{Frame}));
        EXPECT_EQ(countOn(street, Stands, [](const Slot& s) { return s.SlotFull; }), stands);
        for (int i = 0; i <= stands; ++i) game.tap(slot(Workbench));
        EXPECT_EQ(countOn(street, Stands, [](const Slot& s) { return s.is(SlotState::Cooking); }), stands);
        game.wait(8);
        EXPECT_EQ(countOn(street, Stands, [](const Slot& s) { return holds(s, PaperedUmbrella); }), stands);

        tapPiles(std::vector(stands + 1, int{GreenPaint})).wait(2);
        EXPECT_EQ(countOn(street, Stands, [](const Slot& s) { return holds(s, GreenUmbrella); }), stands);
        EXPECT_EQ(street.item(Stands).slots.size(), static_cast<std::size_t>(stands));
    }
}

TEST_F(BreakfastStreet, PaintWaitsForAPaperedUmbrellaAndAStandAtWorkCannotBeTrashed) {
    const Slot &first = at(slot(Stands, 0)), &second = at(slot(Stands, 1));
    game.tap(pile(Frame)).tap(slot(Workbench)).tap(pile(WhitePaint));
    EXPECT_EQ(first.SlotFoodId, kNone) << "no paint on wet paste";
    throwAway(game, first);
    EXPECT_TRUE(first.is(SlotState::Cooking));

    // The second frame goes on while the first stand is still being papered, and its own paper
    // only once the first is done. That leaves one stand ripe and one at work when the paint is
    // tapped.
    game.tap(pile(Frame)).waitUntil([&] { return first.is(SlotState::Ripe); }).tap(slot(Workbench));
    game.tap(pile(WhitePaint));
    EXPECT_EQ(first.SlotFoodId, WhiteUmbrella);
    EXPECT_TRUE(game.shows("Add_S_Bai.png"));
    // Neither stand takes this paint: the first already has a colour and the second is not yet
    // papered. It is not kept for later either, as the second comes out as a PaperedUmbrella.
    game.tap(pile(GreenPaint));
    EXPECT_EQ(second.SlotFoodId, kNone) << "the second is still being papered";
    throwAway(game, first);
    EXPECT_EQ(first.SlotFoodId, WhiteUmbrella) << "the paint is still wet";

    game.wait(8);
    EXPECT_EQ(second.SlotFoodId, PaperedUmbrella);
    throwAway(game, first);
    EXPECT_TRUE(first.vacant());
    EXPECT_FALSE(game.shows("Add_S_Bai.png"));
}

// The stove steams as many buns as the steamer holds, and only under an empty steamer; the lid shows what is left.
TEST_F(BreakfastStreet, TheSteamerHoldsItsCountOfBunsAndSteamsAgainOnlyWhenEmpty) {
    for (const int size : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "a steamer of " << size);
        KitchenFrame& street = withSlots(Steamer, size);
        const GoodsInfoStruct& steamer = street.item(Steamer);
        game.tap(slot(Stove));
        EXPECT_EQ(steamer.MainState, MachineState::Busy);
        EXPECT_TRUE(game.shows("Steamer_Lid.png"));
        game.wait(8);
        EXPECT_EQ(steamer.StockSum, size);
        EXPECT_TRUE(game.shows(fmt::format("Steamer_Buns_{}.png", size)));

        game.tap(slot(Steamer));
        EXPECT_EQ(steamer.StockSum, size - 1);
        // The picture follows the stock, and none is shown for zero: a steamer of three goes on to
        // show two buns, while a steamer of one shows no count.
        EXPECT_EQ(game.shows(fmt::format("Steamer_Buns_{}.png", size - 1)), size > 1);
        if (size > 1) {
            game.tap(slot(Stove)).wait(8);
            EXPECT_EQ(steamer.StockSum, size - 1) << "buns are left, so the stove stays cold";
        }

        for (int i = 1; i < size; ++i) game.tap(slot(Steamer));
        EXPECT_FALSE(game.shows("Steamer_Buns_1.png"));
        EXPECT_EQ(countOn(street, BunPlates, [](const Slot& s) { return s.SlotFoodId == PlainBun; }), size);
        game.tap(slot(Stove));
        EXPECT_EQ(steamer.MainState, MachineState::Busy) << "an empty steamer steams again";
    }
}

// A bun lands on its plate, which stands still, and each topping goes onto the bun, which bounces again.
TEST_F(BreakfastStreet, ABunAndItsToppingsBounceTheBunAndNotItsPlate) {
    const Slot& plate = at(slot(BunPlates));
    game.tap(slot(Stove)).waitUntil([this] { return kitchen.item(Steamer).StockSum > 0; }, 15).wait(1);
    // kNone stands for the tap that takes the bun out of the steamer. It has to come first, as the
    // toppings need a bun to lie on.
    for (const int tap : {int{kNone}, int{Sauce}, int{Tomato}}) {
        SCOPED_TRACE(tap);
        if (tap == kNone)
            game.tap(slot(Steamer));
        else
            game.tap(pile(tap));
        const auto buns = sight::pictures("Add_Bao_Main.png");
        ASSERT_EQ(buns.size(), 1U);
        EXPECT_TRUE(bouncing(buns.front()));
        EXPECT_FALSE(bouncing(plate.SlotNode));
        // The bounce has to die down before the next tap, or the next check could be met by the
        // old one.
        game.wait(1);
    }
    ASSERT_TRUE(plate.SlotFoodSprite);
    EXPECT_EQ(plate.SlotFoodSprite->children().size(), 2U) << "the toppings lie on the bun";
    EXPECT_EQ(plate.SlotFoodId, kitchen.kitchenPlan().stations[BunPlates].dishes.back().dish);
}

// The buns are done with the chime of cooked food, not that of a batch, and paint hisses as it goes on.
TEST_F(BreakfastStreet, EachStepIsHeardWithItsOwnSound) {
    const GoodsInfoStruct& steamer = kitchen.item(Steamer);
    // The result is dropped to clear the sounds so far, as each call gives those heard since the
    // call before.
    sounds();
    game.tap(slot(Stove)).waitUntil([&] { return steamer.StockSum > 0; }, 15);
    auto heard = sounds();
    EXPECT_EQ(heard[Sound::Ripe], 1);
    EXPECT_EQ(heard[Sound::Ready], 0);

    const Slot& stand = at(slot(Stands, 0));
    game.tap(pile(Frame)).tap(slot(Workbench)).waitUntil([&] { return stand.is(SlotState::Ripe); }, 15);
    EXPECT_EQ(sounds()[Sound::Ready], 1) << "the papering";
    for (const int paint : {GreenPaint, WhitePaint}) {
        game.tap(pile(paint));
        heard = sounds();
        EXPECT_EQ(heard[Sound::Burnt], 1);
        EXPECT_EQ(heard[Sound::Pour], 0);
        // A stand with wet paint cannot be emptied, so the paint has to dry before the umbrella is
        // thrown away.
        game.wait(1.5);
        throwAway(game, stand);
        // Each paint needs a freshly papered umbrella. The sounds of throwing away and papering
        // fall into the next paint's count, where they add nothing to Burnt or Pour.
        game.tap(pile(Frame)).tap(slot(Workbench)).waitUntil([&] { return stand.is(SlotState::Ripe); }, 15);
    }
}

}  // namespace
