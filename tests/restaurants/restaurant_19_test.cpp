// The trading town's own rules: the three stocks refilled by a tap with no bubble, an egg and rice mixed in either
// order, the pork cut for every plate, and the porridge bowls.
#include <gtest/gtest.h>

#include "restaurants/restaurant_19.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant19;

namespace {

// The picture of the bubble that asks for a refill. The test of the stocks looks for it each time
// one of them is empty.
constexpr std::string_view kBubble = "RepleniNode.png";

// A tap on a stock has two meanings here: on an empty one it starts a refill, on a filled one it
// takes a portion. The helpers are built around that, and so are the tests, which look at the
// count before they tap. Egg and rice meet in a mixing bowl and move on to a serving bowl, pork
// goes from board to wok to plate, and porridge is ladled into a bowl set out beforehand.
class TradingTown : public KitchenTest<19> {
protected:
    // Taps an empty stock and waits for its refill.
    Driver& refill(int station) {
        // Call it on an empty stock only: on a filled one the tap would take a portion, and the
        // wait would end at once.
        game.tap(slot(station));
        return game.waitUntil([this, station] { return stockOf(station) > 0; }, 10);
    }
    // This and the two below give the first place of their station, which is the one that fills
    // first while it is free.
    Slot& mixer() { return at(slot(MixingBowls)); }
    Slot& riceBowl() { return at(slot(RiceBowls)); }
    Slot& porridgeBowl() { return at(slot(Bowls)); }
    // A mixed bowl moved on to the first serving bowl.
    void plainRiceBowl() {
        // A stock that still has portions is left alone, since a tap would use one up.
        for (const int stock : {EggPan, RiceBucket})
            if (stockOf(stock) == 0) refill(stock);
        tapEach({slot(EggPan), slot(RiceBucket)});
        game.waitUntil([this] { return mixer().is(SlotState::Ripe); }, 10);
        // With no serving bowl free this last tap moves nothing, and the ripe mix stays in the
        // mixing bowl.
        tapEach({slot(MixingBowls)});
    }
};

TEST_F(TradingTown, EachStockStartsEmptyAndIsRefilledByATapWithNoBubbleEverShown) {
    struct Case {
        Appliance stock;
        std::string_view picture;  // with the count in its name
        bool greysWhileRefilled;
        bool glintsWhenFull;  // its animation's "Complete"; the egg pan only comes to rest
    };
    const Case cases[] = {{EggPan, "Egg_{}.png", false, false},
                          {RiceBucket, "Mi_{}.png", true, true},
                          {PorridgePot, "Zhou_{}.png", true, true}};
    // The pattern comes from the table and is not known when compiling, so fmt has to be told to
    // check it at run time.
    const auto pictureOf = [](const Case& each, int count) { return fmt::format(fmt::runtime(each.picture), count); };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        GoodsInfoStruct& stock = kitchen.item(each.stock);
        const int full = stock.capacity;
        // A full stock shows the picture numbered 3 whatever it holds. With a capacity of 3 the
        // two picture checks for a full stock would contradict each other.
        ASSERT_GT(full, 3) << "the full picture must differ from the count";
        EXPECT_EQ(stockOf(each.stock), 0);
        EXPECT_FALSE(game.shows(kBubble)) << "an empty stock hides its bubble";

        tapEach({slot(each.stock)});
        EXPECT_FALSE(stock.idle()) << "a tap on the empty stock refills it";
        // Touched while the refill runs, since the answer for an idle stock may be another.
        EXPECT_EQ(greysUnderFinger(game, stock.slots[0]), each.greysWhileRefilled);
        tapEach({slot(each.stock)});
        EXPECT_EQ(stockOf(each.stock), 0) << "a tap while it refills does nothing";
        game.waitUntil([&] { return stock.idle(); }, 10);
        EXPECT_FALSE(bouncing(stock.slots[0].SlotNode)) << "a refill ends in its animation alone";
        // A few steps on, the animation has reached its last part, where the glint appears for the
        // stocks that have one.
        EXPECT_EQ(game.step(5).shows("Glint.png"), each.glintsWhenFull);
        EXPECT_EQ(stockOf(each.stock), full);
        EXPECT_TRUE(game.shows(pictureOf(each, 3))) << "full, it shows three portions";
        EXPECT_FALSE(game.shows(pictureOf(each, full)));

        // One portion taken, the count shows; emptied again, the stock still shows no bubble.
        if (each.stock == PorridgePot) tapEach({pile(SmallBowls)});
        tapEach({slot(each.stock)});
        EXPECT_EQ(stockOf(each.stock), full - 1);
        // Below full the picture carries the true count. At a capacity of 4 one portion taken
        // shows 3, the same picture as full.
        EXPECT_TRUE(game.shows(pictureOf(each, full - 1)));
        // Sets the count straight to the last portion, so that the emptying does not depend on the
        // capacity. The porridge needs another bowl first, because the earlier ladle filled the
        // one before.
        stock.StockSum = 1;
        if (each.stock == PorridgePot) tapEach({pile(SmallBowls)});
        tapEach({slot(each.stock)});
        EXPECT_EQ(stockOf(each.stock), 0);
        EXPECT_FALSE(game.shows(kBubble));
    }
}

TEST_F(TradingTown, AnEggAndRiceMixInEitherOrderAndTheSecondCoversTheFirst) {
    struct Case {
        Appliance first, second;
        std::string_view alone;  // what the first shows
        // The mix covers the egg's picture completely, but the rice's stays visible beneath it, so
        // the two orders end with different pictures.
        bool aloneStays;         // under the egg and rice
    };
    const Case cases[] = {
        {EggPan, RiceBucket, "BanFan_Egg.png", false},
        {RiceBucket, EggPan, "BanFan_Mi.png", true},
    };
    // Filled once before the loop: each case takes one portion of either.
    refill(EggPan);
    refill(RiceBucket);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.alone);
        tapEach({slot(each.first)});
        EXPECT_TRUE(game.shows(each.alone));
        EXPECT_FALSE(mixer().is(SlotState::Cooking)) << "one alone does not mix";

        tapEach({slot(each.second)});
        EXPECT_TRUE(mixer().is(SlotState::Cooking)) << "the second starts the mixing";
        EXPECT_TRUE(game.shows("BanFan_EM.png"));
        EXPECT_EQ(game.shows(each.alone), each.aloneStays);
        // The tap comes during the mixing and must be ignored; the same tap moves the bowl on once
        // it is ripe.
        tapEach({slot(MixingBowls)});
        EXPECT_TRUE(riceBowl().vacant()) << "a bowl that is mixing stays where it is";

        game.waitUntil([this] { return mixer().is(SlotState::Ripe); }, 10);
        EXPECT_TRUE(game.shows("BanFan_End.png"));
        EXPECT_FALSE(game.shows("BanFan_EM.png"));
        tapEach({slot(MixingBowls)});
        EXPECT_TRUE(mixer().vacant());
        EXPECT_EQ(riceBowl().SlotFoodId, PlainRice);
        // Frees the first serving bowl, which the next case looks at again.
        throwAway(game, riceBowl());
    }
}

TEST_F(TradingTown, AMixedBowlWaitsForAFreeServingBowl) {
    // Runs once for each serving bowl and fills one each time. The loop variable only counts.
    for (Slot& bowl : kitchen.item(RiceBowls).slots) {
        (void)bowl;
        plainRiceBowl();
    }
    // One bowl more than there are places, so the tap that should move it on finds no room.
    plainRiceBowl();
    EXPECT_TRUE(mixer().is(SlotState::Ripe)) << "no serving bowl was free";
    throwAway(game, riceBowl());
    // The waiting mix does not move by itself when a place is freed; it takes another tap.
    tapEach({slot(MixingBowls)});
    EXPECT_TRUE(mixer().vacant());
    EXPECT_EQ(riceBowl().SlotFoodId, PlainRice);
}

// The numbers list single toppings first, then pairs, and are not sums: 3 is sausage alone, while
// pickles and scallions, 2 and 1, make 4. A topping given twice counts once.
TEST_F(TradingTown, ToppingsMakeTheRiceBowlsInAnyOrderEachOnce) {
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0},
        {{Scallions}, 1},
        {{Pickles}, 2},
        {{Sausage}, 3},
        {{Pickles, Scallions}, 4},
        {{Sausage, Scallions, Sausage}, 5},
        {{Sausage, Pickles}, 6},
        {{Sausage, Pickles, Scallions, Pickles}, RiceWithAll},
    };
    // Tapped with no rice in any bowl, the scallions must not claim a place of their own.
    tapPiles({Scallions});
    EXPECT_TRUE(riceBowl().vacant()) << "no topping before the rice";
    for (const auto& [piles, dish] : cases) {
        SCOPED_TRACE(dish);
        plainRiceBowl();
        for (const int food : piles) tapEach({pile(food)});
        EXPECT_EQ(riceBowl().SlotFoodId, dish);
        throwAway(game, riceBowl());
    }
}

TEST_F(TradingTown, ACutLaysOutAPortionForEachPlateInPlaceOfThoseLeft) {
    const int plates = kitchen.item(PorkPlates).capacity;
    // With a single plate, taking one portion would leave none, and the second cut could not show
    // that it replaces what is left.
    ASSERT_GT(plates, 1);
    tapEach({slot(PorkPortions)});
    EXPECT_TRUE(at(slot(Woks)).vacant()) << "no portion, no frying";

    const auto cut = [this] {
        // The cut lays out as many portions as there are plates, and the board is idle again once
        // they are there.
        game.tap(slot(Board));
        game.waitUntil([this] { return kitchen.item(Board).idle(); }, 10);
    };
    cut();
    const GoodsInfoStruct& portions = kitchen.item(PorkPortions);
    EXPECT_TRUE(bouncing(portions.stockPicture)) << "the cut pork lands, and its place stands still";
    EXPECT_FALSE(bouncing(portions.slots[0].SlotNode));
    EXPECT_EQ(stockOf(PorkPortions), plates);
    EXPECT_TRUE(game.shows(fmt::format("P_R_{}.png", plates)));
    // Takes one portion into the first wok, where it goes on frying through the second cut below.
    tapEach({slot(PorkPortions)});
    EXPECT_EQ(stockOf(PorkPortions), plates - 1);
    EXPECT_TRUE(game.shows(fmt::format("P_R_{}.png", plates - 1)));
    cut();
    // With 3 plates, 2 portions are left before this cut and 3 after it, not 5.
    EXPECT_EQ(stockOf(PorkPortions), plates) << "a cut is not added to what was left";

    const Slot& wok = at(slot(Woks));
    // This is the pork from the portion taken before the second cut; no other has been put in.
    game.waitUntil([&] { return wok.is(SlotState::Ripe); }, 10);
    tapEach({slot(Woks)});
    EXPECT_EQ(at(slot(PorkPlates)).SlotFoodId, SweetAndSourPork);
    EXPECT_TRUE(wok.vacant());
}

// Pork that the scorch rescue starts over smokes over the middle of its wok, not where frying pork smokes.
TEST_F(TradingTown, TheScorchRescueRestartsTheWokWithItsSmokeOverTheMiddle) {
    const Slot& wok = at(slot(Woks));
    game.tap(slot(Board)).waitUntil([this] { return kitchen.item(Board).idle(); }, 10);
    tapEach({slot(PorkPortions)});
    game.waitUntil([&] { return wok.is(SlotState::Ripe); }, 10);
    // Stops the test before the null pointer of a wok without smoke could be followed.
    ASSERT_TRUE(wok.SmokeNode);
    // The usual place of the smoke, offset from where the wok stands. It is checked first, so that
    // the other place after the rescue is seen to be a change.
    EXPECT_EQ(wok.SmokeNode->position(), (wok.home.at + Point{2, 2}));
    kitchen.OverUsePropId(Rescue::Scorch);
    // The rescue turns the ripe pork back to cooking, so the next wait sees it ripen a second
    // time.
    ASSERT_TRUE(wok.is(SlotState::Cooking));
    game.waitUntil([&] { return wok.is(SlotState::Ripe); }, 10);
    ASSERT_TRUE(wok.SmokeNode);
    EXPECT_EQ(wok.SmokeNode->position(), (wok.home.at + kOverThePan));
}

// A bowl comes first, then porridge and toppings in either order. Dates and beans tapped onto a
// large bowl leave it a plain large porridge. A small bowl with dates but no porridge stands there
// with kNone as its dish, and without a bowl neither dates nor porridge land anywhere.
TEST_F(TradingTown, PorridgeBowlsTakeTheirToppingsOnlyWhenSmallAndAreServedOnlyWithPorridge) {
    const std::pair<std::vector<Spot>, int> cases[] = {
        {{pile(LargeBowls), slot(PorridgePot)}, LargePorridge},
        {{pile(LargeBowls), pile(Dates), pile(Beans), slot(PorridgePot)}, LargePorridge},
        {{pile(SmallBowls), slot(PorridgePot)}, SmallPorridge},
        {{pile(SmallBowls), slot(PorridgePot), pile(Dates)}, WithDates},
        {{pile(SmallBowls), pile(Beans), slot(PorridgePot)}, WithBeans},
        {{pile(SmallBowls), pile(Beans), pile(Dates), pile(Dates), slot(PorridgePot)}, WithBoth},
        {{pile(SmallBowls), pile(Dates)}, kNone},
        {{pile(Dates), slot(PorridgePot)}, kNone},
    };
    for (const auto& [taps, dish] : cases) {
        SCOPED_TRACE(dish);
        // Only when empty, as a tap on a filled pot would ladle porridge out.
        if (stockOf(PorridgePot) == 0) refill(PorridgePot);
        tapEach(taps);
        EXPECT_EQ(porridgeBowl().SlotFoodId, dish);
        // A bowl without porridge has no dish and yet takes up its place, so vacancy is asked here
        // and not the food id. The last case has set out no bowl at all.
        if (!porridgeBowl().vacant()) throwAway(game, porridgeBowl());
        EXPECT_TRUE(porridgeBowl().vacant()) << "any bowl can be thrown away";
    }

    // With every place holding a bowl, neither pile of bowls finds one.
    for (Slot& place : kitchen.item(Bowls).slots) {
        (void)place;
        // One small bowl for each place, so the large one tapped next finds none free and the tap
        // is refused.
        tapEach({pile(SmallBowls)});
    }
    tapEach({pile(LargeBowls)});
    EXPECT_TRUE(std::ranges::none_of(kitchen.item(Bowls).slots, [](const Slot& s) { return s.has(LargeBowls); }));
    EXPECT_TRUE(refused());
}

}  // namespace
