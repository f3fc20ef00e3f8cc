// The porridge stall's own rules: the bun handed out from the dough, the egg that fixes the cake, scallions where they
// are wanted, the taro pieces and the porridge pot.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_101.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant101;

namespace {

// Plays the porridge stall by tapping piles in recipe order, waiting for the food to cook and then
// tapping the pan to move it to a plate, a stock or a bowl. Most tests read the food id of a
// place, and others read a stock, the sounds of a tap or the smoke over a pan. Order matters
// throughout, because the last ingredient starts the cooking and what comes after it is ignored.
class PorridgeStall : public KitchenTest<101> {
protected:
    Driver& cookCake(bool chilli) {
        game.tap(pile(Dough)).wait(0.3);
        // Chilli has to go on before the egg, since the egg starts the cooking and the dough takes
        // nothing more from then on.
        if (chilli) game.tap(pile(Chilli)).wait(0.3);
        return game.tap(pile(Egg)).wait(6).tap(slot(Griddle)).wait(0.3);
    }
};

TEST_F(PorridgeStall, TheDoughHandsOutABunToWhoeverWantsOneAndOtherwiseGoesOnTheGriddle) {
    const auto order = seatGuest(game, Bun);
    // The same pile hands out buns and lays dough. With a bun on order this tap serves the guest,
    // and the next, with nobody waiting, goes to the griddle.
    game.tap(pile(Dough)).wait(0.5);
    EXPECT_TRUE(order->openDishes().empty());
    EXPECT_TRUE(at(slot(Griddle)).vacant()) << "the bun's tap lays no dough";
    game.tap(pile(Dough)).wait(0.3);
    EXPECT_TRUE(at(slot(Griddle)).has(Dough));
}

TEST_F(PorridgeStall, ChilliGoesOnlyOnDoughThatWaitsAndTheEggFixesTheCake) {
    // With no dough on the griddle the chilli has nothing to lie on and must not take the place
    // itself.
    tapEach({pile(Chilli)});
    EXPECT_TRUE(at(slot(Griddle)).vacant());
    cookCake(true);
    EXPECT_EQ(at(slot(CakePlates)).SlotFoodId, ChilliCake);
    // The same three foods as a chilli cake, but with the egg before the chilli. It becomes a
    // plain Cake, on plate 1 because plate 0 still holds the first one.
    tapEach({pile(Dough), pile(Egg), pile(Chilli)});
    EXPECT_FALSE(at(slot(Griddle)).has(Chilli)) << "no chilli on a cake that cooks";
    game.wait(6).tap(slot(Griddle)).wait(0.3);
    EXPECT_EQ(at(slot(CakePlates, 1)).SlotFoodId, Cake);
}

TEST_F(PorridgeStall, ScallionsGoWhereAGuestWantsThem) {
    cookCake(false);
    cookCake(true);
    // Plate 0 must hold the plain cake, or the test could not tell a choice by order from taking
    // the first plate.
    ASSERT_EQ(at(slot(CakePlates, 0)).SlotFoodId, Cake);
    seatGuest(game, FullCake);
    // The scallions skip the plain cake in front and go to the chilli cake, which they turn into
    // the FullCake that was ordered.
    game.tap(pile(Scallions)).wait(0.3);
    EXPECT_EQ(at(slot(CakePlates, 0)).SlotFoodId, Cake);
    EXPECT_EQ(at(slot(CakePlates, 1)).SlotFoodId, FullCake);
}

TEST_F(PorridgeStall, TaroIsCutIntoAStockOfPiecesAndASecondPieceNeedsPeanuts) {
    // The first wait cooks the taro, the tap on the pan starts the cutting, and the second wait
    // lets it finish and fill the stock.
    tapEach({pile(Taro), pile(Batter)}).wait(10).tap(slot(SidePan)).wait(8);
    EXPECT_EQ(stockOf(PieceStock), kitchen.item(PieceStock).capacity);
    tapEach({slot(PieceStock), slot(PieceStock)});
    EXPECT_EQ(at(slot(SidePlate)).SlotFoodId, TwoPieces);

    GoodsData.FoodAvailable[Peanuts] = false;
    // Whether peanuts are available is changed before the kitchen is rebuilt, so that the new one
    // starts without them. The checks after this go through the returned kitchen, because the
    // fixture's own reference belongs to the earlier one.
    KitchenFrame& without = rebuildKitchen(game, 101);
    tapEach({pile(Taro), pile(Batter)}).wait(10).tap(slot(SidePan)).wait(8);
    tapEach({slot(PieceStock), slot(PieceStock)});
    EXPECT_EQ(without.find(slot(SidePlate))->SlotFoodId, OnePiece);
    // The second tap must leave its piece in the stock: with peanuts off one piece is all the
    // plate takes, so the stock is down by 1 and not by 2.
    EXPECT_EQ(without.item(PieceStock).StockSum, without.item(PieceStock).capacity - 1);
}

TEST_F(PorridgeStall, ThePotCooksOnlyWhenEmptyAndFillsTheBowlsWithOrWithoutPeanuts) {
    // Peanuts are tapped while there is one bowl, so that bowl is topped before any porridge is in
    // it and the second stays bare.
    tapEach({pile(Bowls), pile(Peanuts), pile(Bowls), pile(Rice)});
    EXPECT_EQ(at(slot(BowlRow, 0)).SlotFoodId, ToppedBowl);
    game.wait(12);
    const int full = stockOf(PorridgePot);
    EXPECT_EQ(full, kitchen.item(PorridgePot).capacity);
    // The two portions turn the bowls into ToppedPorridge and Porridge. The pot then still holds
    // full - 2, so the rice may not start another batch.
    tapEach({slot(PorridgePot), slot(PorridgePot), pile(Rice)});
    EXPECT_EQ(at(slot(BowlRow, 0)).SlotFoodId, ToppedPorridge);
    EXPECT_EQ(at(slot(BowlRow, 1)).SlotFoodId, Porridge);
    EXPECT_EQ(stockOf(PorridgePot), full - 2);
    EXPECT_NE(kitchen.item(PorridgePot).MainState, MachineState::Busy) << "rice waits for an empty pot";
    // The first tap tops bowl 1; the second finds both bowls topped and changes nothing.
    tapEach({pile(Peanuts), pile(Peanuts)});
    EXPECT_EQ(at(slot(BowlRow, 1)).SlotFoodId, ToppedPorridge);
}

// Done cakes and pork go to an empty plate with sound 3; with none they stay on the pan, with no sound and no shake.
TEST_F(PorridgeStall, DoneFoodGoesToAFreePlateOrWaitsSilently) {
    const struct {
        Appliance pan, plates;
        std::vector<int> piles;
    } pans[] = {{Griddle, CakePlates, {Dough, Egg}}, {PorkPan, PorkPlates, {Pork, Sauce}}};
    for (const auto& [pan, plates, piles] : pans) {
        SCOPED_TRACE(testing::Message() << "pan " << pan);
        // The free plate comes first: in the second pass the plates are marked as taken, and
        // nothing clears them within the loop.
        for (const bool plateFree : {true, false}) {
            // The id is written straight into the slots to make them count as full. PorkPlate
            // serves for the cake plates too, since what matters here is that they are taken.
            if (!plateFree)
                for (Slot& plate : kitchen.item(plates).slots) plate.SlotFoodId = PorkPlate;
            const Slot& cooking = at(slot(pan));
            for (const int food : piles) game.tap(pile(food)).wait(0.3);
            game.waitUntil([&] { return cooking.is(SlotState::Ripe); }, 20);
            // The result is dropped on purpose: reading the sounds here sets aside those of the
            // cooking, so that heard below covers the tap alone.
            sounds();
            game.tap(slot(pan)).wait(0.3);
            auto heard = sounds();
            EXPECT_EQ(heard[Sound::AddFood], plateFree ? 1 : 0);
            EXPECT_EQ(heard[Sound::TakeFood] + heard[Sound::Refused], 0);
            // With a free plate the food has left the pan; without one it is still there and ripe.
            EXPECT_EQ(cooking.is(SlotState::Ripe), !plateFree);
        }
        kitchen.OverUsePropId(Rescue::Scorch);
    }
}

// The griddle and both pans smoke from the tap that starts them, and go on smoking once the food is done.
TEST_F(PorridgeStall, ThePansSmokeFromTheMomentTheyStartToCook) {
    const struct {
        Appliance pan;
        std::vector<int> piles;  // the last starts the cooking
    } pans[] = {{Griddle, {Dough, Egg}}, {PorkPan, {Pork, Sauce}}, {SidePan, {Taro, Batter}}};
    for (const auto& [pan, piles] : pans) {
        SCOPED_TRACE(testing::Message() << "pan " << pan);
        const Slot& cooking = at(slot(pan));
        for (const int food : piles) game.tap(pile(food)).wait(0.3);
        // The smoke is checked right after this, so the test stops if the last food did not start
        // the pan.
        ASSERT_TRUE(cooking.is(SlotState::Cooking));
        EXPECT_NE(cooking.SmokeNode.get(), nullptr);
        game.waitUntil([&] { return cooking.is(SlotState::Ripe); }, 20);
        EXPECT_NE(cooking.SmokeNode.get(), nullptr);
    }
}

}  // namespace
