// The plum garden's own rules: the ten threes of the combination plate, in whatever order their kinds come, and the
// plates that make none; a full plate that goes to a guest or else to a serving plate; chili and chives by demand; the
// steamer that fills every plate set out; stacks of six; and a jelly pot that must be built before it sets.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_28.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant28;

namespace {

// A test stocks or cooks through these helpers, acts by tapping and then reads slots and stocks.
// They all read the fixture's own kitchen, so a test that rebuilds it must go on with the frame
// that rebuildKitchen returns.
class PlumKitchen : public KitchenTest<28> {
protected:
    Slot& plate() { return at(kPlate); }
    Slot& servingPlate(int i) { return kitchen.item(ServingPlates).slots.at(i); }
    Slot& rollPlate(int i) { return kitchen.item(RollPlates).slots.at(i); }

    // Every source of a kind stocked, so that one tap on it lays the kind on the plate.
    void stockEverything() {
        // The count is set directly and no cooking takes place, so a test of the plate does not
        // depend on the ovens or bowls.
        for (const auto [kind, station] : kSources) {
            GoodsInfoStruct& source = kitchen.item(station);
            source.StockSum = source.capacity;
        }
    }
    // A kind is tapped at its pile unless kSources names a station for it, and then at that
    // station's first slot. The taps follow the order given, which matters for a plate that makes
    // no dish.
    void lay(std::initializer_list<int> kinds) {
        for (const int kind : kinds) {
            Spot from = pile(kind);
            for (const auto [each, station] : kSources)
                if (each == kind) from = slot(station);
            tapEach({from});
        }
    }
    // The picture is found by the kind's number and used without a null check, so the kind must be
    // lying on the plate.
    Point placeOf(int kind) { return game.picture(fmt::format("Menu_Foods_{}.png", kind))->position(); }
};

TEST_F(PlumKitchen, ThreeKindsMakeTheDishOfTheirThreeInAnyOrderAndAreLaidOutLowestFirst) {
    struct Case {
        std::vector<int> kinds;
        int dish;
        std::vector<int> stored;
    };
    // The first two cases lay the same three kinds in different orders, and both end as dish 11
    // stored as Pork, Duck, Egg. Only a three that makes a dish is sorted.
    const Case cases[] = {
        {{Egg, Pork, Duck}, 11, {Pork, Duck, Egg}},
        {{Duck, Egg, Pork}, 11, {Pork, Duck, Egg}},
        {{Mushrooms, Greens, Egg}, 2, {Greens, Egg, Mushrooms}},
        {{Tofu, Pork, Duck}, 10, {Pork, Duck, Tofu}},
        {{Mushrooms, Tofu, Pork}, 6, {Pork, Tofu, Mushrooms}},
        {{Mushrooms, Greens, Pork}, kNone, {Mushrooms, Greens, Pork}},  // no dish: left as it came
        {{Duck, Pickles, Greens}, kNone, {Duck, Pickles, Greens}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::PrintToString(each.kinds));
        // Each kind laid uses up a piece of its stock, so the sources are filled again for every
        // case.
        stockEverything();
        for (const int kind : each.kinds) lay({kind});
        EXPECT_EQ(plate().SlotFoodId, each.dish);
        EXPECT_EQ(plate().SlotAddId, each.stored);
        // A place belongs to the position in the stored order and not to the kind. In the first
        // case Egg is laid first but ends third, at 73, 43.
        const Point places[kOnAPlate] = {{49, 80}, {103, 68}, {73, 43}};
        for (int n = 0; n < kOnAPlate; ++n) EXPECT_EQ(placeOf(each.stored[n]), places[n]) << "kind " << each.stored[n];
        throwAway(game, plate());
        game.wait(0.5);
        // Kinds left over from one case would be counted among the next one's three, so the test
        // stops here if the plate is not empty.
        ASSERT_TRUE(plate().vacant());
    }
}

TEST_F(PlumKitchen, APlateTakesNoKindTwiceAndNoFourthKind) {
    stockEverything();
    lay({Greens, Greens});
    EXPECT_EQ(plate().SlotAddId, std::vector<int>{Greens}) << "a kind already there is refused";
    EXPECT_EQ(game.count("Menu_Foods_4.png"), 1);
    // Pork and Mushrooms fill the two places left, and Egg comes too late. Greens, Pork and
    // Mushrooms make no dish, so they stay in the order they came.
    lay({Pork, Mushrooms, Egg});
    EXPECT_EQ(plate().SlotAddId, (std::vector<int>{Greens, Pork, Mushrooms}));
    EXPECT_EQ(plate().SlotFoodId, kNone);
    EXPECT_EQ(stockOf(PorkStack), kitchen.item(PorkStack).capacity - 1);
    EXPECT_FALSE(game.shows("Menu_Foods_5.png")) << "a full plate takes no fourth kind";
}

// The same tap serves a finished plate to a guest who waits for it, and otherwise moves it on.
TEST_F(PlumKitchen, AFullPlateGoesToItsGuestOrElseToTheFirstFreeServingPlate) {
    stockEverything();
    const Handle<PeopleNeedFood> guest = seatGuest(game, 5);
    lay({Greens, Pickles, Pork});
    tapEach({kPlate});
    EXPECT_TRUE(plate().vacant());
    EXPECT_FALSE(servingPlate(0).SlotFull) << "served straight from the combination plate";
    // The guest's wish for dish 5 is no longer open, which shows that the dish reached them and
    // was not just cleared away.
    EXPECT_FALSE(guest->BoolPeopleFoodTrue(5));

    // The same three again, but now nobody waits for dish 5, so the tap moves the plate on with
    // its sorted kinds.
    lay({Greens, Pickles, Pork});
    tapEach({kPlate});
    EXPECT_TRUE(plate().vacant());
    EXPECT_EQ(servingPlate(0).SlotFoodId, 5);
    EXPECT_EQ(servingPlate(0).SlotAddId, (std::vector<int>{Pork, Pickles, Greens}));

    // A three without a dish still takes up a serving plate. SlotFull tells that the place is
    // taken, since SlotFoodId is kNone there. Plate 0 still holds dish 5, so this one goes to
    // plate 1.
    lay({Greens, Egg, Pork});  // no dish
    tapEach({kPlate});
    EXPECT_TRUE(servingPlate(1).SlotFull);
    EXPECT_EQ(servingPlate(1).SlotFoodId, kNone);
    EXPECT_TRUE(kitchen.trashable(servingPlate(1))) << "it can only be thrown away";
    throwAway(game, servingPlate(1));
    EXPECT_FALSE(servingPlate(1).SlotFull);

    seatGuest(game, 5);
    tapEach({slot(ServingPlates, 0)});
    EXPECT_FALSE(servingPlate(0).SlotFull) << "the waiting plate is served later";
}

TEST_F(PlumKitchen, ChiliAndChivesGoWhereASeatedGuestStillLacksThem) {
    struct Case {
        std::string_view what;
        int pile;
        std::vector<int> arriving;  // who sits down, with the roll each wants, beside those of the cases before
        std::vector<int> before;    // what the roll plates hold, from the first
        std::vector<int> after;
    };
    // The guests stay from case to case, so the order of the cases matters: the fourth seats
    // nobody and relies on the third's guest for a FullRoll. In the fifth a ChivesRoll already
    // stands for the guest who wants one, so the chives pass over the sauced roll and complete the
    // ChiliRoll.
    const Case cases[] = {
        {"nobody asks: the first that takes it", Chili, {}, {SaucedRoll, ChivesRoll}, {ChiliRoll, ChivesRoll}},
        {"one wants chili alone", Chili, {ChiliRoll}, {ChivesRoll, SaucedRoll}, {ChivesRoll, ChiliRoll}},
        {"all three before chili alone", Chili, {FullRoll}, {SaucedRoll, ChivesRoll}, {SaucedRoll, FullRoll}},
        {"chives for all three first", Chives, {}, {SaucedRoll, ChiliRoll}, {SaucedRoll, FullRoll}},
        {"the chives roll stands ready",
         Chives,
         {ChivesRoll},
         {ChivesRoll, SaucedRoll, ChiliRoll},
         {ChivesRoll, SaucedRoll, FullRoll}},
        {"no roll is sauced", Chives, {}, {PlainRoll, EmptyPlate}, {PlainRoll, EmptyPlate}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (const int dish : each.arriving) seatGuest(game, dish);
        for (int i = 0; i < std::ssize(each.before); ++i) {
            // Both fields are set, because a plate that is set out counts as full even while it is
            // empty of food.
            rollPlate(i).SlotFull = true;
            rollPlate(i).SlotFoodId = each.before[i];
        }
        tapEach({pile(each.pile)});
        for (int i = 0; i < std::ssize(each.after); ++i)
            EXPECT_EQ(rollPlate(i).SlotFoodId, each.after[i]) << "plate " << i;
        // All plates are cleared, not just those the case used, because a finished roll left
        // standing would count towards a guest's wish in the next case.
        for (Slot& roll : kitchen.item(RollPlates).slots) {
            roll.SlotFull = false;
            roll.SlotFoodId = kNone;
        }
    }
}

TEST_F(PlumKitchen, TheSteamerFillsEveryPlateSetOutBeforeItIsDoneAndNoneAfter) {
    // The batch ends with no plate to fill. The steamer is idle again and its roll is gone, not
    // kept for a later plate.
    tapEach({pile(Batter)});
    game.waitUntil([this] { return kitchen.item(Steamer).idle(); }, 15);
    EXPECT_TRUE(rollPlate(0).vacant()) << "steamed with no plate out";

    // A tap on the steamer sets out a plate, before or during the steaming. The plates are filled
    // at the moment the batch is done, so both get a roll.
    tapEach({slot(Steamer), pile(Batter), slot(Steamer)});
    game.waitUntil([this] { return kitchen.item(Steamer).idle(); }, 15);
    EXPECT_EQ(rollPlate(0).SlotFoodId, PlainRoll);
    EXPECT_EQ(rollPlate(1).SlotFoodId, PlainRoll) << "set out while it steamed";
    // This third plate comes after the batch was done and stays empty.
    tapEach({slot(Steamer)});
    EXPECT_EQ(rollPlate(2).SlotFoodId, EmptyPlate);

    EXPECT_FALSE(kitchen.trashable(rollPlate(2))) << "an empty plate";
    // Reading the sounds also clears them, so that only those of the next tap are counted.
    sounds();
    tapEach({slot(Steamer)});
    EXPECT_EQ(heard(Sound::TakeFood), 1) << "the steamer answers with every place taken";
    EXPECT_TRUE(kitchen.trashable(rollPlate(0)));
    throwAway(game, rollPlate(0));
    EXPECT_TRUE(rollPlate(0).vacant());
    EXPECT_FALSE(rollPlate(0).SlotNode->visible());
}

// A stack holds more pieces than an appliance has slots; a done piece waits in the oven while its stack is full.
TEST_F(PlumKitchen, AStackHoldsSixAndADonePieceWaitsInTheOvenWhileItIsFull) {
    GoodsInfoStruct& stack = kitchen.item(DuckStack);
    ASSERT_EQ(stack.capacity, 6);
    // Pieces one to six move to the stack. The seventh finds it full, so the stock stays at min(7,
    // 6) = 6 and the piece stays ripe in its oven.
    for (int piece = 1; piece <= 7; ++piece) {
        SCOPED_TRACE(piece);
        cook.make(food(Ovens, Duck));
        Slot* oven = kitchen.item(Ovens).first([](const Slot& each) { return each.is(SlotState::Ripe); });
        ASSERT_NE(oven, nullptr);
        tapEach({oven->spot});
        EXPECT_EQ(stack.StockSum, std::min(piece, 6));
        EXPECT_EQ(oven->is(SlotState::Ripe), piece == 7);
    }
    // The stacked pieces and the one in the oven share a picture, hence six and one more.
    EXPECT_EQ(game.count("Ves_Foods_1_Ripe.png"), 6 + 1);
}

TEST_F(PlumKitchen, TheJellyPotSetsOnlyOnceBuiltAndEmptyAndPoursACupATap) {
    GoodsInfoStruct& pot = kitchen.item(JellyPot);
    tapEach({pile(Syrup)});
    game.waitUntil([&] { return pot.StockSum > 0; }, 15);
    // One batch fills the pot to its capacity at once.
    ASSERT_EQ(pot.StockSum, pot.capacity);
    tapEach({pile(Syrup)});
    EXPECT_TRUE(pot.idle()) << "no new batch while jelly is left";
    sounds();
    for (int cup = 0; cup < pot.capacity; ++cup) {
        tapEach({slot(JellyPot)});
        // The sounds are read once for each cup, since a second read would find nothing. This
        // local map hides the fixture's heard(), and a sound missing from it reads as 0.
        std::map<Sound, int> heard = sounds();
        EXPECT_EQ(heard[Sound::Boil], 1) << "each cup is heard as it is poured";
        EXPECT_EQ(heard[Sound::TakeFood], 0);
    }
    tapEach({slot(JellyPot)});
    EXPECT_EQ(sounds(), (std::map<Sound, int>{})) << "an empty pot pours nothing, and says nothing";
    EXPECT_EQ(pot.StockSum, 0);
    EXPECT_FALSE(game.shows("Xh_Max_1.png"));
    // The last cup gets its jelly only some time after the tap. This is waited for before the
    // kitchen is rebuilt.
    game.waitUntil([this] { return kitchen.item(Cups).slots.back().SlotFoodId == Jelly; }, 15);

    // What is available is read when the kitchen is built, so the flag must change before the
    // rebuild. Without Plums there is no jelly pot.
    GoodsData.FoodAvailable[Plums] = false;
    KitchenFrame& unbuilt = rebuildKitchen(game, 28);
    ASSERT_FALSE(unbuilt.item(JellyPot).built());
    // The wait is as long as the limit allowed for a real batch above, so a batch started by
    // mistake would show.
    game.tap(pile(Syrup)).wait(15);
    EXPECT_FALSE(game.shows("Pile_Xh.png"));
    EXPECT_EQ(unbuilt.item(JellyPot).StockSum, 0);
}

TEST_F(PlumKitchen, EachEmptyBowlAsksForItsOwnRefill) {
    EXPECT_TRUE(game.shows("FoodNeed/Rep_19.png")) << "the pickles";
    EXPECT_TRUE(game.shows("FoodNeed/Rep_20.png")) << "the tofu";
    // A tap on an empty bowl refills it after a while. Only its own picture goes, and the tofu
    // keeps asking.
    game.tap(slot(PicklesBowl)).waitUntil([this] { return stockOf(PicklesBowl) > 0; }, 15);
    EXPECT_FALSE(game.shows("FoodNeed/Rep_19.png"));
    EXPECT_TRUE(game.shows("FoodNeed/Rep_20.png"));
}

}  // namespace
