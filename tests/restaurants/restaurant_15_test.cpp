// The autumn fair's own rules: the toppings that make a bowl ready, the pull that the cooking speed leaves alone,
// cabbage stewed by a ladle of broth, and a batch of lotus pastries for every empty plate.
#include <gtest/gtest.h>

#include "data/records.h"
#include "restaurants/restaurant_15.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant15;

namespace {

class AutumnFair : public KitchenTest<15> {
protected:
    Slot& bowl() { return at(slot(Bowls)); }

    // Boils one pot of noodles and scoops them into the first bowl.
    Driver& noodlesInABowl() {
        // The first bowl has to be free, as the tests look at that one. The first tap on the pot
        // starts the boiling, and the second scoops.
        const Slot& pot = at(slot(NoodlePots));
        game.tap(slot(NoodlePots));
        game.waitUntil([&] { return pot.is(SlotState::Ripe); }, 10);
        return tapEach({slot(NoodlePots)});
    }
};

TEST_F(AutumnFair, BeefOrChilliOilMakesABowlReadyAndThePullGivesItsDish) {
    struct Case {
        std::vector<int> piles;
        std::vector<int> inBowl;
        int dish;  // once pulled; none where the bowl is not ready
    };
    // Beef and chilli oil shut each other out, and a topping goes on once. Chilli oil, scallions,
    // beef, scallions therefore leave the noodles, the oil and one portion of scallions, in the
    // order tapped. Scallions alone do not make a bowl ready.
    const Case cases[] = {
        {{}, {Dough}, kNone},
        {{Scallions, Scallions}, {Dough, Scallions}, kNone},
        {{Beef}, {Dough, Beef}, BeefNoodles},
        {{Beef, ChilliOil, Beef}, {Dough, Beef}, BeefNoodles},
        {{Scallions, Beef}, {Dough, Scallions, Beef}, BeefWithScallions},
        {{ChilliOil}, {Dough, ChilliOil}, ChilliNoodles},
        {{ChilliOil, Scallions, Beef, Scallions}, {Dough, ChilliOil, Scallions}, ChilliWithScallions},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.piles));
        noodlesInABowl();
        for (const int food : each.piles) tapEach({pile(food)});
        EXPECT_EQ(bowl().SlotAddId, each.inBowl);
        EXPECT_EQ(bowl().is(SlotState::Waiting), each.dish != kNone);
        EXPECT_EQ(game.shows("logo_True.png"), each.dish != kNone);

        // A bowl that is not ready ignores this tap and keeps kNone; a ready one is done pulling
        // within the 1.2 seconds.
        tapEach({slot(Bowls)}).wait(1.2);
        EXPECT_EQ(bowl().SlotFoodId, each.dish);
        EXPECT_EQ(game.count(fmt::format("Lm_Menu_{}.png", each.dish)), each.dish == kNone ? 0 : 1);
        if (each.dish != kNone) {
            EXPECT_FALSE(tapEach({pile(Scallions)}).shows("Add_Lm_2.png")) << "nothing goes on once it is pulled";
        }
        throwAway(game, bowl());
        EXPECT_TRUE(bowl().vacant());
        EXPECT_FALSE(game.shows("logo_True.png"));
    }
    // In the loop, ready bowls were pulled before being thrown away. This one still has its mark
    // when it goes.
    noodlesInABowl().tap(pile(Beef));
    throwAway(game, bowl());
    EXPECT_FALSE(game.wait(0.5).shows("logo_True.png")) << "a ready bowl thrown away takes its mark with it";
}

TEST_F(AutumnFair, ThePullTakesItsOwnSecondWhateverTheCookingSpeedAndTheNoodlesDoNot) {
    for (const float speed : {1.0F, 2.0F}) {
        SCOPED_TRACE(speed);
        DataSceneInfo.CookSpeed = speed;
        const Slot& pot = at(slot(NoodlePots));
        // The speed divides the cooking time but not the settling time, so boiling at speed 2
        // takes more than half as long as at speed 1. The checks fall 0.1 seconds before this
        // moment and 0.05 after it.
        const double boiling = kitchen.item(NoodlePots).cookTime / speed + GameSceneCommon::kSettleSeconds;
        game.tap(slot(NoodlePots)).wait(boiling - 0.1);
        EXPECT_TRUE(pot.is(SlotState::Cooking));
        game.wait(0.15);
        EXPECT_TRUE(pot.is(SlotState::Ripe));
        tapEach({slot(NoodlePots), pile(Beef)});

        game.tap(slot(Bowls));
        EXPECT_TRUE(bowl().is(SlotState::Cooking));
        EXPECT_TRUE(game.wait(0.5).shows("pro_green.png"));
        EXPECT_FALSE(tapEach({pile(Scallions)}).shows("Add_Lm_2.png")) << "no scallions during the pull either";
        // Of the 1.1 seconds, 0.8 are counted as gone: 0.5 waited for the bar and the rest in the
        // tap on the scallions. The next check falls at 1.22, so the pull has to end between the
        // two at either speed.
        game.wait(1.1 - 0.8);
        EXPECT_TRUE(bowl().is(SlotState::Cooking)) << "the clock is full, and settles for a moment";
        game.wait(0.12);
        EXPECT_TRUE(bowl().is(SlotState::Ripe));
        EXPECT_EQ(bowl().SlotFoodId, BeefNoodles);
        EXPECT_FALSE(game.shows("pro_green.png"));
        throwAway(game, bowl());
    }
}

TEST_F(AutumnFair, CabbageNeedsItsPotBeforeTheBrothIsLadledAndAnEmptyBrothPotIsRefilledByATap) {
    const int full = stockOf(BrothPot);
    const Slot& pot = at(slot(CabbagePots));
    tapEach({slot(BrothPot)});
    EXPECT_EQ(stockOf(BrothPot), full) << "no pot holds cabbage";
    EXPECT_TRUE(pot.vacant());

    // One ladle serves one pot: the first starts to stew, while the second keeps its raw cabbage
    // and waits for broth.
    tapEach({pile(Cabbage), pile(Cabbage), pile(Cabbage), slot(BrothPot)});
    EXPECT_TRUE(pot.is(SlotState::Cooking));
    EXPECT_EQ(stockOf(BrothPot), full - 1);
    EXPECT_TRUE(at(slot(CabbagePots, 1)).SlotFull);
    game.waitUntil([&] { return pot.is(SlotState::Ripe); }, 10);
    tapEach({slot(CabbagePots)});
    EXPECT_EQ(at(slot(CabbageBowls)).SlotFoodId, StewedCabbage);
    EXPECT_TRUE(pot.vacant());

    // One ladle is gone, so full - 1 passes empty the pot. The bowl is cleared each time to make
    // room. With the second pot still filled, the new cabbage goes into the first, which is also
    // the one the broth reaches.
    for (int ladle = 1; ladle < full; ++ladle) {
        throwAway(game, at(slot(CabbageBowls)));
        tapEach({pile(Cabbage), slot(BrothPot)});
        game.waitUntil([&] { return pot.is(SlotState::Ripe); }, 10);
        tapEach({slot(CabbagePots)});
    }
    EXPECT_EQ(stockOf(BrothPot), 0);
    EXPECT_TRUE(game.shows("Rep_8.png"));
    tapEach({slot(BrothPot)});
    EXPECT_FALSE(game.shows("Rep_8.png"));
    game.waitUntil([&] { return stockOf(BrothPot) == full; }, 10);
}

TEST_F(AutumnFair, OneBatchOfPastriesFillsEveryEmptyPlateAndWaitsWhileNoneIsFree) {
    const Slot& fryer = at(slot(Fryer));
    const auto fry = [&] {
        game.tap(pile(Pastry));
        game.waitUntil([&] { return fryer.is(SlotState::Ripe); }, 10);
    };
    fry();
    tapEach({slot(Fryer)});
    EXPECT_EQ(kitchen.item(PastryPlates).holding(PlainPastry), 3);
    EXPECT_TRUE(fryer.vacant());

    // Each topping goes to the first pastry still plain, so the three taps cover plates 0, 1 and 2
    // in turn, and the red bean below finds none left.
    tapEach({pile(Sesame), pile(Sesame), pile(Osmanthus)});
    EXPECT_EQ(at(slot(PastryPlates, 0)).SlotFoodId, SesamePastry);
    EXPECT_EQ(at(slot(PastryPlates, 1)).SlotFoodId, SesamePastry);
    EXPECT_EQ(at(slot(PastryPlates, 2)).SlotFoodId, OsmanthusPastry);
    EXPECT_FALSE(tapEach({pile(RedBean)}).shows("Add_Ls_9.png")) << "one topping a pastry";

    fry();
    tapEach({pile(Pastry)});
    EXPECT_TRUE(refused());
    EXPECT_TRUE(fryer.is(SlotState::Ripe)) << "the batch stays, and may burn";
    throwAway(game, at(slot(PastryPlates, 1)));
    // One free plate is enough to empty the fryer: that plate gets its pastry, the rest of the
    // batch is gone, and the topped pastry on the first plate stays as it was.
    tapEach({slot(Fryer)});
    EXPECT_EQ(at(slot(PastryPlates, 1)).SlotFoodId, PlainPastry);
    EXPECT_EQ(at(slot(PastryPlates, 0)).SlotFoodId, SesamePastry);
    EXPECT_TRUE(fryer.vacant());
}

}  // namespace
