// The hill inn's own rules: slices laid out by the steamer's grade, the cakes that three slices make, the jelly's
// pot, cutter and plates, and the order in which a bowl of noodles is built.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_17.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant17;

namespace {

// The three piles that one steaming fills together, gathered here so that a test can check them in
// one loop.
constexpr int kSlicePiles[] = {ChestnutSlices, SugarSlices, OsmanthusSlices};

// Two chains end on plates here, and the helpers cover their slow first halves: steam() fills the
// slice piles, and cutJelly() stops with a finished batch still in the cutter. The tests then tap
// piles and stations and compare the dish numbers on the plates. Helpers that read a station do so
// through the fixture's `kitchen`, so a test that rebuilds the kitchen reads the one it is handed
// instead.
class CloudInn : public KitchenTest<17> {
protected:
    Slot& plate(int index) { return at(other(CakePlates, index)); }
    int slicesOn(int food) { return kitchen.item(pile(food)).StockSum; }
    Driver& steam() {
        // The tap makes the steamer busy at once, so waiting for it to be idle means waiting for
        // this steaming to end. The short wait after it lets the slices settle.
        game.tap(slot(Steamer));
        return game.waitUntil([this] { return kitchen.item(Steamer).idle(); }, 15).wait(0.3);
    }
    // The jelly boiled and cut, waiting in the cutter.
    Driver& cutJelly() {
        // Needs an idle pot and an empty cutter, since a batch in the cutter blocks the pot.
        // Plates need not be free, because nothing is poured here.
        game.tap(slot(JellyPot));
        return game.waitUntil([this] { return kitchen.item(Cutter).MainState == MachineState::Done; }, 20);
    }
};

TEST_F(CloudInn, EachSteamingLaysThreeSlicesAndOneMoreForEachGradeInPlaceOfThoseLeft) {
    int& steamerGrade = DataSceneInfo.StationLevel[17][Steamer];
    // The grade lives in shared data and not in the kitchen, so it is kept here and put back at
    // the end. The checks between are all EXPECTs, which do not leave the test early.
    const int bought = steamerGrade;
    for (int grade = 0; grade < kUpgradeLevels; ++grade) {
        SCOPED_TRACE(grade);
        steamerGrade = grade;
        // A new kitchen for each grade, so that it is built with that grade and with bare piles.
        // From here on `inn` is used, not the fixture's `kitchen`.
        KitchenFrame& inn = rebuildKitchen(game, 17);
        for (const int food : kSlicePiles) EXPECT_EQ(inn.item(pile(food)).StockSum, 0) << "the piles start bare";
        game.tap(slot(Steamer)).waitUntil([&] { return inn.item(Steamer).idle(); }, 15).wait(0.3);
        // Each grade adds one slice to every pile, so grade 2 lays two more than grade 0.
        const int slices = kSlicesAtGradeZero + grade;
        for (const int food : kSlicePiles) EXPECT_EQ(inn.item(pile(food)).StockSum, slices);
        EXPECT_TRUE(game.shows(fmt::format("Tg_2_{}.png", slices)));

        game.tap(pile(SugarSlices)).wait(0.3).tap(pile(SugarSlices)).wait(0.3);
        EXPECT_EQ(inn.item(pile(SugarSlices)).StockSum, slices - 2);
        EXPECT_TRUE(game.shows(fmt::format("Tg_1_{}.png", slices - 2)));
        game.tap(slot(Steamer)).waitUntil([&] { return inn.item(Steamer).idle(); }, 15).wait(0.3);
        // With 3 laid and 2 taken, 1 is left; the next steaming brings the pile to 3, not to 4.
        EXPECT_EQ(inn.item(pile(SugarSlices)).StockSum, slices) << "a steaming replaces, and does not add";
        EXPECT_EQ(inn.item(pile(ChestnutSlices)).StockSum, slices);
    }
    steamerGrade = bought;
}

// The dish depends on how many slices of each flavour lie there, not on their order: dish 17 is
// reached from two different orders. Numbers 10 to 12 are cakes of one flavour, 13 to 18 have two
// slices of one and one of another, and 19 has all three. Which flavour is doubled matters: two
// sugar and one chestnut make 13, two chestnut and one sugar make 15.
TEST_F(CloudInn, ThreeSlicesMakeTheCakeOfTheirFlavoursInWhateverOrderTheyWereLaid) {
    struct Case {
        std::vector<int> laid;
        int dish;
    };
    const Case cases[] = {
        {{ChestnutSlices, ChestnutSlices, ChestnutSlices}, 10},
        {{SugarSlices, SugarSlices, SugarSlices}, 11},
        {{OsmanthusSlices, OsmanthusSlices, OsmanthusSlices}, 12},
        {{SugarSlices, ChestnutSlices, SugarSlices}, 13},
        {{OsmanthusSlices, ChestnutSlices, OsmanthusSlices}, 14},
        {{ChestnutSlices, SugarSlices, ChestnutSlices}, 15},
        {{OsmanthusSlices, SugarSlices, OsmanthusSlices}, 16},
        {{OsmanthusSlices, ChestnutSlices, ChestnutSlices}, 17},
        {{ChestnutSlices, OsmanthusSlices, ChestnutSlices}, 17},
        {{SugarSlices, OsmanthusSlices, SugarSlices}, 18},
        {{OsmanthusSlices, SugarSlices, ChestnutSlices}, 19},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dish);
        // Steaming before every case tops the piles up, so three slices of one flavour are there
        // whatever the case before took.
        steam();
        for (size_t layer = 0; layer < each.laid.size(); ++layer) {
            // Checked ahead of each of the three slices, so a plate with one or two of them still
            // counts as no dish.
            EXPECT_EQ(plate(0).SlotFoodId, kNone) << "not a cake before its third slice";
            tapEach({pile(each.laid[layer])});
            // The picture's name holds the flavour, counted from the chestnut slices, and then the
            // layer, counted from 0.
            EXPECT_TRUE(game.shows(fmt::format("T_{}_{}.png", each.laid[layer] - ChestnutSlices, layer)));
        }
        EXPECT_EQ(plate(0).SlotFoodId, each.dish);
        // Clears the first plate, or the next case would start on the second.
        throwAway(game, plate(0));
        EXPECT_TRUE(plate(0).vacant());
    }
}

TEST_F(CloudInn, SlicesGoToTheSecondPlateOnceTheFirstIsFullAndStayOnTheirPileWhenBothAre) {
    tapEach({pile(ChestnutSlices)});
    EXPECT_TRUE(plate(0).vacant()) << "a bare pile gives nothing";
    steam();
    const int full = slicesOn(ChestnutSlices);
    tapEach({pile(ChestnutSlices), pile(ChestnutSlices), pile(ChestnutSlices)});
    tapEach({pile(SugarSlices), pile(SugarSlices), pile(SugarSlices)});
    EXPECT_EQ(plate(0).SlotFoodId, 10);
    EXPECT_EQ(plate(1).SlotFoodId, 11);
    // Both plates hold a finished cake, so this slice has nowhere to go and its pile must stay
    // whole.
    tapEach({pile(OsmanthusSlices)});
    EXPECT_EQ(slicesOn(OsmanthusSlices), full) << "no plate had room";

    // Dish 11 is the sugar cake on the second plate, while the first holds a cake that nobody
    // ordered.
    const auto order = seatGuest(game, 11);
    tapEach({other(CakePlates, 1)});
    EXPECT_TRUE(order->openDishes().empty()) << "the second plate serves while the first is not wanted";
    EXPECT_EQ(plate(0).SlotFoodId, 10);
    EXPECT_TRUE(plate(1).vacant());
}

TEST_F(CloudInn, TheCutterHoldsItsBatchUntilItIsPouredOntoEveryFreePlate) {
    const GoodsInfoStruct& pot = kitchen.item(JellyPot);
    const GoodsInfoStruct& cutter = kitchen.item(Cutter);
    game.tap(slot(JellyPot));
    EXPECT_FALSE(pot.idle());
    game.waitUntil([&] { return pot.idle(); }, 15);
    EXPECT_EQ(cutter.MainState, MachineState::Busy) << "the cutter takes over by itself";
    // The pot is refused in both states of the cutter, Busy and Done. Were it to boil again, a
    // second batch would arrive with no room for it.
    game.tap(slot(JellyPot)).wait(0.3);
    EXPECT_TRUE(pot.idle()) << "no boiling while the cutter cuts";
    game.waitUntil([&] { return cutter.MainState == MachineState::Done; }, 15);
    game.tap(slot(JellyPot)).wait(0.3);
    EXPECT_TRUE(pot.idle()) << "nor while it holds a batch";

    game.tap(slot(Cutter)).wait(0.3);
    EXPECT_TRUE(cutter.idle());
    // One tap pours onto all the free plates together, not onto one plate for each tap.
    for (const Slot& each : kitchen.item(JellyPlates).slots) EXPECT_EQ(each.SlotFoodId, PlainJelly);

    // Honey and mint go each onto the first plate without them.
    tapEach({pile(Honey), pile(Mint), pile(Honey)});
    const auto& plates = kitchen.item(JellyPlates).slots;
    // The checks below index the second plate, so the test stops here if there is none.
    ASSERT_GE(plates.size(), 2U);
    // Traced: honey goes to plate 0, mint joins it there, and the second honey skips plate 0,
    // which has some, and lands on plate 1.
    EXPECT_EQ(plates[0].SlotFoodId, JellyWithBoth);
    EXPECT_EQ(plates[1].SlotFoodId, HoneyJelly);
    EXPECT_TRUE(game.shows("Glg_Main_Mg.png"));
    EXPECT_TRUE(game.shows("Glg_Bhc.png"));

    // All plates are still full from the first pour, so this batch has to stay in the cutter.
    cutJelly();
    game.tap(slot(Cutter)).wait(0.3);
    EXPECT_EQ(cutter.MainState, MachineState::Done) << "with no free plate the batch waits";
    throwAway(game, plates[1]);
    game.tap(slot(Cutter)).wait(0.3);
    // One free plate is enough to empty the cutter: the batch is used up, however few plates it
    // filled.
    EXPECT_TRUE(cutter.idle());
    EXPECT_EQ(plates[1].SlotFoodId, PlainJelly);
    EXPECT_EQ(plates[0].SlotFoodId, JellyWithBoth);
}

TEST_F(CloudInn, ABowlTakesNoodlesThenSnailsThenSeasoningThenOneTopping) {
    const Slot& noodles = at(slot(NoodlePot));
    const Slot& snails = at(slot(SnailPot));
    const Slot& bowl = at(slot(Bowls));
    tapPiles({Noodles, Snails});
    game.waitUntil([&] { return noodles.is(SlotState::Ripe) && snails.is(SlotState::Ripe); }, 10);
    // With the bowl still empty, both taps must do nothing, and the ripe snails stay in their pot
    // to be used below.
    tapEach({pile(Seasoning), slot(SnailPot)});
    EXPECT_TRUE(bowl.vacant());
    EXPECT_TRUE(snails.is(SlotState::Ripe)) << "snails wait for a bowl of noodles";

    // The peanuts come between the noodles and the snails and are refused, so the bowl ends with
    // two layers, not three.
    tapEach({slot(NoodlePot), pile(Peanuts), slot(SnailPot)});
    EXPECT_EQ(bowl.SlotFoodId, NoodlesWithSnails) << "no topping before the seasoning";
    EXPECT_TRUE(noodles.vacant());
    EXPECT_TRUE(snails.vacant());
    // The egg takes the place for a topping, and the peanuts after it are refused.
    tapEach({pile(Seasoning), pile(Egg), pile(Peanuts)});
    EXPECT_EQ(bowl.SlotFoodId, EggNoodles);
    EXPECT_TRUE(game.shows("M_Foods_2.png"));
    EXPECT_FALSE(game.shows("M_Foods_0.png")) << "one topping to a bowl";
}

TEST_F(CloudInn, TheBoilingSoundStartsAtMostOnceInAThirdOfASecond) {
    // The pairs cover two starts from one pile, from two piles and from two machines, so the limit
    // is shown to be shared and not kept by each station.
    const std::pair<Spot, Spot> starts[] = {
        {pile(Noodles), pile(Noodles)}, {pile(Noodles), pile(Snails)}, {slot(JellyPot), slot(Steamer)}};
    for (const auto& [first, second] : starts) {
        rebuildKitchen(game, 17);
        sounds();
        game.tap(first).wait(0.05).tap(second).wait(0.05);
        EXPECT_EQ(heard(Sound::Boil), 1) << "two starts close together";
        // This start comes about 0.4 s after the first and 0.35 s after the second, both more than
        // a third of a second.
        game.wait(0.3).tap(pile(Snails)).wait(0.05);
        EXPECT_EQ(heard(Sound::Boil), 1) << "one after a pause";
    }
}

TEST_F(CloudInn, TheSteamerAndTheCutterEachEndWithOneSoundAndTheJellyPotWithNone) {
    sounds();
    steam();
    EXPECT_EQ(heard(Sound::Ready), 1) << "the steamer";
    game.tap(slot(JellyPot)).waitUntil([this] { return kitchen.item(JellyPot).idle(); }, 20).wait(0.1);
    // A count covers only what was heard since the count before, so the steamer's chime is not
    // found again here.
    EXPECT_EQ(heard(Sound::Ready), 0) << "the jelly pot";
    game.waitUntil([this] { return kitchen.item(Cutter).MainState == MachineState::Done; }, 20).wait(0.1);
    EXPECT_EQ(heard(Sound::Ready), 1) << "the cutter";
}

// The jelly pot and the steamer stay as they are under a finger; the rest grey.
TEST_F(CloudInn, OnlyTheJellyPotAndTheSteamerStayUngreyedUnderAFinger) {
    const std::pair<int, bool> cases[] = {{NoodlePot, true}, {SnailPot, true},    {Bowls, true},   {JellyPot, false},
                                          {Cutter, true},    {JellyPlates, true}, {Steamer, false}};
    for (const auto& [station, greys] : cases) EXPECT_EQ(greysUnderFinger(game, at(slot(station))), greys) << station;
}

TEST_F(CloudInn, TheScorchRescueDropsRipeFoodBackIntoItsPotWithABounce) {
    tapPiles({Noodles, Snails});
    const Slot& noodles = at(slot(NoodlePot));
    const Slot& snails = at(slot(SnailPot));
    game.waitUntil([&] { return noodles.is(SlotState::Ripe) && snails.is(SlotState::Ripe); }, 10);
    kitchen.OverUsePropId(Rescue::Scorch);
    // A few steps only, so that the pots are looked at while the bounce is still under way.
    game.step(6);
    for (const Slot* pot : {&noodles, &snails}) {
        ASSERT_TRUE(pot->is(SlotState::Cooking));
        EXPECT_NE(pot->SlotFoodSprite->scale().x, pot->vesselHome.scale) << "it lands with a bounce";
    }
}

}  // namespace
