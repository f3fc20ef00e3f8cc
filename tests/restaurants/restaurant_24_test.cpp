// The oasis inn's own rules: platters named by the order of their fruits, piles that refill by themselves, plates of
// cut fruit that are filled anew, the cake sliced by what the guests want, and the drinks with their toppings.
#include <gtest/gtest.h>

#include "data/level_records.h"
#include "data/scene_info.h"
#include "restaurants/restaurant_24.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant24;

namespace {

// One fruit id serves for the pile, the board and the plate of that fruit, so a test can loop over
// the fruits. A fruit goes from pile to board to plate, and from there in portions to the
// platters.
class OasisInn : public KitchenTest<24> {
protected:
    Slot& board(int fruit) { return at(slot(fruit)); }
    Slot& plate(int fruit) { return at(fruitPlate(fruit)); }
    Slot& platter(int i = 0) { return at(slot(Platters, i)); }
    Slot& cup(int i = 0) { return at(slot(Cups, i)); }
    Slot& cakePlate(int i) { return at(other(CakePlates, i)); }

    // Cuts the fruit and lays it on its plate; the pile has fruit again afterwards.
    void cut(int fruit) {
        // A pile that is still refilling starts nothing, so the wait comes before the tap. It lets
        // a test cut the same fruit twice in a row.
        game.waitUntil([this, fruit] { return kitchen.item(pile(fruit)).idle(); }, 10);
        tapEach({pile(fruit)});
        game.waitUntil([this, fruit] { return board(fruit).is(SlotState::Ripe); }, 10);
        tapEach({slot(fruit)});
    }
    // A whole cake on its stand.
    void turnOutACake() {
        // Both ingredients are needed before the steamer's result can be tapped out. The cake then
        // takes a while to reach its stand, hence the second wait, on its stock.
        tapEach({pile(DriedFruit), pile(Honey)});
        game.waitUntil([this] { return at(slot(Steamer)).is(SlotState::Ripe); }, 15);
        tapEach({slot(Steamer)});
        game.waitUntil([this] { return stockOf(Cake) > 0; }, 15);
    }
};

TEST_F(OasisInn, TheFirstFruitLaidNamesThePlatterAndNoFruitGoesOnOneTwice) {
    for (int fruit = 0; fruit < kFruits; ++fruit) cut(fruit);
    // The first watermelon opens platter 0 and the second, not allowed there twice, opens platter
    // 1. The grapes go to the first platter they fit, platter 0, and the melon tapped later finds
    // that one complete and joins platter 1.
    tapEach({fruitPlate(Watermelon), fruitPlate(Watermelon), fruitPlate(Grapes)});
    EXPECT_EQ(platter(0).SlotFoodId, WatermelonAndGrapes);
    EXPECT_EQ(platter(1).SlotAddId, std::vector{int{Watermelon}}) << "the second watermelon goes to the next platter";
    tapEach({fruitPlate(HamiMelon)});
    EXPECT_EQ(platter(1).SlotFoodId, WatermelonAndMelon);

    // All ordered pairs are tried: the same fruit twice makes no dish, and any other pair must
    // fall within the range of platter ids. Order counts, so grapes before watermelon is a
    // different dish from watermelon before grapes.
    for (int first = 0; first < kFruits; ++first)
        for (int second = 0; second < kFruits; ++second) {
            const int dish = platterOf(first, second);
            if (first == second) {
                EXPECT_EQ(dish, kNone);
            } else {
                EXPECT_GE(dish, WatermelonAndGrapes);
                EXPECT_LE(dish, MelonAndGrapes);
            }
        }
    EXPECT_EQ(platterOf(Grapes, Watermelon), GrapesAndWatermelon);
    EXPECT_EQ(platterOf(HamiMelon, Grapes), MelonAndGrapes);
}

TEST_F(OasisInn, APileIsEmptyOnceItsFruitIsTakenAndRefillsSoonerAtAHigherGrade) {
    // This local hides the helper of the same name, which is why the test writes `::pile` from
    // here on.
    GoodsInfoStruct& pile = kitchen.item(::pile(Grapes));
    for (const int grade : {0, 2}) {
        SCOPED_TRACE(grade);
        DataSceneInfo.DishLevel[24][Grapes] = grade;
        game.waitUntil([&] { return pile.idle(); }, 10);
        // The refill runs from the moment the fruit is taken, so the time is noted just before
        // that tap.
        const double tapped = game.seconds();
        tapEach({::pile(Grapes)});
        ASSERT_FALSE(pile.idle()) << "the fruit went to the board";
        game.waitUntil([this] { return board(Grapes).is(SlotState::Ripe); }, 10);
        // The first tap clears the board, so only the lack of fruit in the pile can keep it empty
        // after the second.
        tapEach({slot(Grapes), ::pile(Grapes)});
        EXPECT_TRUE(board(Grapes).vacant()) << "a pile without fruit starts nothing";
        game.waitUntil([&] { return pile.idle(); }, 10);
        // Each grade takes one off the base of 8: grade 0 gives secondsFor(8), grade 2 gives
        // secondsFor(6).
        const float expected = GameSceneCommon::secondsFor(8.0F - static_cast<float>(grade));
        EXPECT_NEAR(game.seconds() - tapped, expected, 0.6);
    }
}

TEST_F(OasisInn, ACutReplacesWhatWasLeftOnItsPlate) {
    const int portions = kitchen.item(Watermelon).capacity;
    // With at least two portions, taking one still leaves some on the plate for the second cut to
    // replace.
    ASSERT_GE(portions, 2);
    cut(Watermelon);
    EXPECT_EQ(plate(Watermelon).SlotPortionSum, portions);
    tapEach({fruitPlate(Watermelon)});
    EXPECT_EQ(plate(Watermelon).SlotPortionSum, portions - 1);
    cut(Watermelon);
    EXPECT_EQ(plate(Watermelon).SlotPortionSum, portions) << "leftovers are not added to";
    EXPECT_TRUE(game.shows(fmt::format("Ves_0_{}.png", portions)));
}

// The choice depends on nothing but the numbers passed in, so no kitchen is started.
TEST(OasisCake, EachSliceGoesWhereTheWaitingGuestsWantIt) {
    struct Case {
        std::string_view what;
        CakeDemand now;
        SliceChoice expected;
    };
    // The numbers of CakeDemand stand for plates of two wanted, plates of three wanted, twos
    // ready, threes ready, and the slices on each plate. In the third case two threes are wanted
    // and one is ready, so the slice goes to plate 1, meant to hold 3.
    const Case cases[] = {
        {"a plate of three is begun", {0, 2, 0, 0, {0, 0}}, {0, 3}},
        {"and built up", {0, 2, 0, 0, {2, 0}}, {0, 3}},
        {"then the other", {0, 2, 0, 1, {3, 0}}, {1, 3}},
        {"a plate of two takes a third", {0, 1, 1, 0, {2, 0}}, {0, 3}},
        {"the fuller plate first", {0, 1, 0, 0, {0, 1}}, {1, 3}},
        {"a tie goes to the first", {1, 0, 0, 0, {1, 1}}, {0, 2}},
        {"a plate of two", {1, 0, 0, 0, {0, 0}}, {0, 2}},
        {"nothing wanted: the first plate", {0, 0, 0, 0, {1, 0}}, {0, 2}},
        {"then the second", {0, 0, 1, 0, {2, 0}}, {1, 2}},
        {"and then none", {0, 0, 2, 0, {2, 2}}, {kNone, 2}},
        {"as many ready as wanted", {1, 1, 1, 1, {2, 3}}, {kNone, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const SliceChoice choice = sliceFor(each.now);
        EXPECT_EQ(choice.plate, each.expected.plate);
        // Without a plate the target has no meaning, so the 2 listed beside kNone is not compared.
        if (choice.plate != kNone) {
            EXPECT_EQ(choice.target, each.expected.target);
        }
    }
}

TEST_F(OasisInn, TwoGuestsForThreeSlicesGetAPlateOfThreeEach) {
    // The guests come before the slicing because their orders decide where slices go. With nothing
    // wanted a plate is held to two, and the third slice would start the second plate.
    seatGuest(game, ThreeSlices);
    seatGuest(game, ThreeSlices);
    turnOutACake();
    EXPECT_EQ(stockOf(Cake), kitchen.item(Cake).capacity);
    EXPECT_TRUE(game.shows("Qie_Gao_Max.png")) << "whole, until the first slice is cut";
    tapEach({slot(Cake), slot(Cake), slot(Cake)});
    EXPECT_FALSE(game.shows("Qie_Gao_Max.png"));
    EXPECT_TRUE(game.shows(fmt::format("Qie_Gao_{}.png", stockOf(Cake))));
    EXPECT_EQ(cakePlate(0).SlotFoodId, ThreeSlices);
    EXPECT_TRUE(cakePlate(1).vacant());
    // The fourth slice finds plate 0 complete at three and begins plate 1. It is recorded among
    // the slices there, but the plate has no dish id yet.
    tapEach({slot(Cake)});
    EXPECT_EQ(cakePlate(1).SlotAddId.size(), 1U) << "a single slice is no dish";
    EXPECT_EQ(cakePlate(1).SlotFoodId, kNone);
}

TEST_F(OasisInn, EachToppingFitsOneDrinkOnlyAndACupServesOnlyOnceFull) {
    // The drinks fill cups 0, 1 and 2 in the order of the taps.
    for (const int base : {Yoghurt, MelonJuice, MilkTea}) tapEach({pile(base)});
    EXPECT_EQ(cup(0).SlotFoodId, YoghurtDrink) << "known as soon as it pours";
    EXPECT_EQ(kitchen.ClickPeoplGoods(cup(0)), kNone) << "but not served before it is full";
    game.waitUntil([this] { return cup(2).is(SlotState::Ripe); }, 10);
    EXPECT_EQ(kitchen.ClickPeoplGoods(cup(0)), YoghurtDrink);
    // Ice passes over the yoghurt and goes to the juice in cup 1; raisins go to cup 0. The second
    // raisins and ice then find only the milk tea without a topping, and it stays as it was.
    tapEach({pile(Ice), pile(Raisins), pile(Raisins), pile(Ice)});
    EXPECT_EQ(cup(0).SlotFoodId, YoghurtWithRaisins);
    EXPECT_EQ(cup(1).SlotFoodId, IcedJuice);
    EXPECT_EQ(cup(2).SlotFoodId, HotMilkTea) << "milk tea takes neither";
}

TEST_F(OasisInn, WithoutTheSteamerAndTheCakeTheirPilesAndPlatesDoNothing) {
    for (const int station : {Steamer, Cake}) GoodsData.StationRecords[station].SlotCount = 0;
    // The slot counts take effect when a kitchen is built, so it has to be rebuilt after they are
    // set to 0, and the checks ask the frame returned here.
    KitchenFrame& inn = rebuildKitchen(game, 24);
    ASSERT_FALSE(inn.item(Steamer).built());
    tapEach({pile(DriedFruit), pile(Honey), other(CakePlates, 0)});
    EXPECT_TRUE(inn.find(other(CakePlates, 0))->vacant());
}

TEST_F(OasisInn, TheCakeAndEachCupAreDoneWithOneSound) {
    tapEach({pile(DriedFruit), pile(Honey)});
    game.waitUntil([this] { return at(slot(Steamer)).is(SlotState::Ripe); }, 15);
    tapEach({slot(Steamer)});
    // Dropping the sounds so far makes the count below start after the steamer has been emptied.
    sounds();
    // The extra 0.1 leaves time for a second sound to be caught, should one follow the first.
    game.waitUntil([this] { return stockOf(Cake) > 0; }, 15).wait(0.1);
    EXPECT_EQ(heard(Sound::Ready), 1) << "the cake is turned out";
    tapEach({pile(Yoghurt)});
    sounds();
    game.waitUntil([this] { return cup(0).is(SlotState::Ripe); }, 10).wait(0.1);
    EXPECT_EQ(heard(Sound::Ready), 1) << "the cup is full";
}

}  // namespace
