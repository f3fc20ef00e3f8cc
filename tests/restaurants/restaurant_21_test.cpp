// The mountain gate's own rules: the ready piles that the grill fills two at a time, the skewer plates (two kinds and
// a seasoning, three kinds in raised free play), the fish plates in the rack, and the dispenser that ice and balls
// charge together.
#include <gtest/gtest.h>

#include "data/free_play.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "play/orders/orders.h"
#include "restaurants/restaurant_21.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant21;

namespace {

// These tests play one kitchen by taps and game time, then read what its slots, piles and machines
// hold. The helpers bring a station to a known point: skewers are grilled or stocked directly, and
// a machine is run until it is done. Most of them look stations up through one pointer to the
// kitchen in use, which a test must set again after a rebuild. Availability flags, play mode and
// difficulty are changed before such a rebuild. The last two tests start levels of their own,
// without the fixture.
class CraneGate : public KitchenTest<21> {
protected:
    // plate(), pileOf() and waitFor() read through this pointer. A test that calls rebuildKitchen
    // stores the result here, or they would go on looking at the kitchen from before.
    KitchenFrame* current = &kitchen;  // the kitchen that the test has built last

    // The result of find is dereferenced unchecked, and find gives null for a station that is not
    // built, so ask only for plates that exist.
    Slot& plate(int index) { return *current->find(other(SkewerPlates, index)); }
    Slot& rack(int index) { return at(slot(FishRack, index)); }
    Slot& cup(int index) { return at(slot(Cups, index)); }
    GoodsInfoStruct& pileOf(int skewer) { return current->item(readyPile(skewer)); }

    // A skewer of each kind grilled and waiting on the grill.
    Driver& grill(const std::vector<int>& skewers) {
        // Only the slot of the last skewer is watched: for two skewers that is slot 1. This needs
        // a bare grill at the start, so that the skewers fill it from slot 0, and a list that is
        // not empty, as the index would otherwise be -1.
        tapPiles(skewers);
        return game.waitUntil([&] { return at(slot(Grill, static_cast<int>(skewers.size()) - 1)).is(SlotState::Ripe); },
                              20);
    }
    void stockEveryPile(int count) {
        // Counts through the skewer ids from Lamb to Corn, which must stay consecutive. The stock
        // is written directly, so no grilling is needed.
        for (int skewer = Lamb; skewer <= Corn; ++skewer) pileOf(skewer).StockSum = count;
    }
    Driver& waitFor(int machine) {
        // The driver is returned so that a tap can follow in the same chain.
        return game.waitUntil([&] { return current->item(machine).MainState == MachineState::Done; }, 20);
    }
};

TEST_F(CraneGate, AGrilledSkewerGivesItsPileTwoAsFarAsThereIsRoomAndAFullPileShakes) {
    ASSERT_GE(pileOf(Lamb).capacity, 5) << "the last level's pile holds more than the grill has slots";
    struct Case {
        int before, after;
        bool leavesTheGrill;
    };
    // The pile is full at five here. From 3, both skewers fit and make 5; from 4, one fits and the
    // other is lost, yet the grill is cleared; from 5, nothing fits, so the skewer stays ripe on
    // the grill.
    for (const Case each : {Case{0, 2, true}, Case{3, 5, true}, Case{4, 5, true}, Case{5, 5, false}}) {
        SCOPED_TRACE(each.before);
        pileOf(Lamb).StockSum = each.before;
        grill({Lamb});
        tapEach({slot(Grill)});
        EXPECT_EQ(pileOf(Lamb).StockSum, each.after);
        EXPECT_EQ(at(slot(Grill)).is(SlotState::Ripe), !each.leavesTheGrill);
        if (each.leavesTheGrill) continue;
        // Room is made in the pile so that the refused skewer can leave, and the grill is not left
        // occupied.
        pileOf(Lamb).StockSum = 0;
        tapEach({slot(Grill)});
    }
}

TEST_F(CraneGate, TwoKindsAndOneSeasoningMakeAPlateInWhateverOrderTheSkewersWereLaid) {
    struct Case {
        std::vector<Spot> taps;
        int dish;
    };
    // A plate may hold a mixture that is no dish. Lamb and mushroom give kNone until chilli makes
    // them dish 4, while lamb and chicken are a dish that cumin turns back into kNone.
    const Case cases[] = {
        {{slot(ChickenPile), slot(LambPile)}, LambAndChicken},
        {{slot(CornPile), slot(MushroomPile)}, MushroomAndCorn},
        {{slot(LambPile), slot(MushroomPile)}, kNone},
        {{slot(LambPile), slot(MushroomPile), pile(Chilli)}, 4},
        {{slot(CornPile), slot(ChickenPile), pile(Cumin)}, 7},
        {{slot(LambPile), slot(ChickenPile), pile(Cumin)}, kNone},
        {{pile(Chilli), slot(LambPile)}, kNone},                                // no seasoning on a bare plate
        {{slot(LambPile), slot(LambPile), slot(ChickenPile)}, LambAndChicken},  // the second lamb goes to plate 1
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dish);
        // Refilled for each case, as the taps use the piles up; no case takes more than two of a
        // kind.
        stockEveryPile(3);
        tapEach(each.taps);
        EXPECT_EQ(plate(0).SlotFoodId, each.dish);
        // Ids from Chilli upwards count as seasonings, which relies on the skewers having lower
        // ids.
        EXPECT_LE(std::ranges::count_if(plate(0).SlotAddId, [](int id) { return id >= Chilli; }), 1);
        throwAway(game, plate(0));
        // Plate 1 is used only when plate 0 could not take a skewer, as with the second lamb. It
        // must be emptied too, or the next case would start with food on it.
        if (!plate(1).vacant()) throwAway(game, plate(1));
    }
}

TEST_F(CraneGate, APlateTakesNoThirdSkewerAndNoSecondSeasoningInTheCampaign) {
    stockEveryPile(3);
    // Lamb and chicken fill plate 0, so the mushroom opens plate 1. Chilli goes to plate 0, the
    // first that can take it; cumin then finds that plate seasoned and goes to plate 1.
    tapEach({slot(LambPile), slot(ChickenPile), slot(MushroomPile), pile(Chilli), pile(Cumin)});
    EXPECT_EQ(plate(0).SlotAddId, (std::vector<int>{Lamb, Chicken, Chilli}));
    EXPECT_EQ(plate(0).SlotFoodId, FirstWithChilli);
    EXPECT_EQ(plate(1).SlotAddId, (std::vector<int>{Mushroom, Cumin})) << "what the first could not take";
}

TEST_F(CraneGate, RaisedFreePlayPutsThreeSkewersOnAPlate) {
    // The mode and the difficulty outlive this kitchen, so both are remembered here and put back
    // at the end for the tests that follow.
    const Mode played = DataSceneInfo.PlayMode;
    DataSceneInfo.PlayMode = Mode::Money;
    // A reference, so that the assignment below changes the free play state itself and not a copy.
    Difficulty& difficulty = freePlayState(Mode::Money).difficulty;
    const Difficulty chosen = difficulty;
    difficulty = Difficulty::Hard;
    current = &rebuildKitchen(game, 21);
    struct Case {
        std::vector<Spot> taps;
        int dish;
    };
    // The third skewer is allowed but not required: the last case still makes the plate of two
    // with chilli. Order does not matter here either, as corn, mushroom and chicken show.
    const Case cases[] = {
        {{slot(LambPile), slot(ChickenPile), slot(MushroomPile)}, FirstThree},
        {{slot(CornPile), slot(MushroomPile), slot(ChickenPile)}, 12},
        {{slot(LambPile), slot(ChickenPile), slot(CornPile), pile(Chilli)}, 14},
        {{slot(LambPile), slot(MushroomPile), slot(CornPile), pile(Cumin)}, 19},
        {{slot(LambPile), slot(ChickenPile), pile(Chilli)}, FirstWithChilli},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dish);
        stockEveryPile(3);
        tapEach(each.taps);
        EXPECT_EQ(plate(0).SlotFoodId, each.dish);
        throwAway(game, plate(0));
    }
    difficulty = chosen;
    DataSceneInfo.PlayMode = played;
}

TEST_F(CraneGate, AFishPlateTakesThreePiecesOrRiceAndThenFish) {
    // The fish has no plate to go to, but the tap on the empty cooker still starts it, and the
    // wait below depends on that.
    tapEach({pile(Fish), slot(RiceCooker)});
    EXPECT_TRUE(rack(0).SlotAddId.empty()) << "nothing goes where no plate was set";
    game.waitUntil([&] { return stockOf(RiceCooker) > 0; }, 20);

    // The rice goes on plate 0 and the first fish completes it. The other three pieces then go to
    // plate 1 and make ThreeFish.
    tapEach({pile(FishPlates), pile(FishPlates), slot(RiceCooker), pile(Fish), pile(Fish), pile(Fish), pile(Fish)});
    EXPECT_EQ(rack(0).SlotFoodId, FishOnRice) << "fish on rice at once";
    EXPECT_EQ(rack(1).SlotFoodId, ThreeFish);
    tapEach({slot(RiceCooker)});
    EXPECT_EQ(rack(1).SlotAddId, (std::vector<int>{Fish, Fish, Fish})) << "no rice under fish";

    tapEach({pile(FishPlates)});
    EXPECT_FALSE(cook.kitchen().trashable(rack(2))) << "a bare plate stays in the rack";
    // SlotFull tells whether a plate is set, apart from the food on it. Throwing the food away
    // takes the plate with it.
    throwAway(game, rack(0));
    EXPECT_FALSE(rack(0).SlotFull) << "a new plate must be set";
}

TEST_F(CraneGate, IceAndBallsChargeTheDispenserWhichFillsACupForEachPortion) {
    const int capacity = kitchen.item(Dispenser).capacity;
    ASSERT_GE(capacity, 2);
    tapEach({slot(IceMachine), slot(BallsPot)});
    // Drops the sounds of the two starting taps, so that the counts below hear only the machines.
    sounds();
    waitFor(IceMachine);
    EXPECT_EQ(heard(Sound::Ready), 1) << "the ice is done";
    waitFor(BallsPot);
    EXPECT_EQ(heard(Sound::Ready), 1) << "the balls are done";
    tapEach({slot(IceMachine), slot(Dispenser)});
    EXPECT_EQ(stockOf(Dispenser), 0) << "ice alone charges nothing";
    EXPECT_TRUE(cup(0).vacant());

    // The first ice now sits in the dispenser, so its machine is free for a second batch. That
    // batch stays Done in the machine, because the dispenser still lacks only balls.
    tapEach({slot(IceMachine)});
    waitFor(IceMachine);
    tapEach({slot(IceMachine)});
    EXPECT_EQ(kitchen.item(IceMachine).MainState, MachineState::Done) << "no second ice before the balls";
    tapEach({slot(BallsPot)});
    EXPECT_EQ(stockOf(Dispenser), capacity);

    tapEach({slot(Dispenser), pile(GrassJelly), pile(Mango)});
    EXPECT_EQ(cup(0).SlotFoodId, CupWithBoth);
    // Counts from 1 because the first cup is already filled. The toppings went to that cup alone,
    // so the last one is plain.
    for (int filled = 1; filled < capacity; ++filled) tapEach({slot(Dispenser)});
    EXPECT_EQ(cup(capacity - 1).SlotFoodId, PlainCup);
    EXPECT_EQ(stockOf(Dispenser), 0);
    // This is the second ice, kept in its machine since before the balls. The list holds Ice
    // alone, so the parts of the spent charge are no longer in it.
    tapEach({slot(IceMachine)});
    EXPECT_EQ(kitchen.item(Dispenser).slots[0].SlotAddId, std::vector<int>{Ice})
        << "an empty dispenser waits for both parts again";
}

TEST_F(CraneGate, NothingHappensOnARackOrDispenserThatIsNotBuilt) {
    // Without fish the rack is not built, and without ice the dispenser is not. The flags count
    // only for a kitchen built after they change.
    GoodsData.FoodAvailable[Fish] = false;
    GoodsData.FoodAvailable[Ice] = false;
    current = &rebuildKitchen(game, 21);
    ASSERT_EQ(current->find(slot(FishRack)), nullptr);
    ASSERT_EQ(current->find(slot(Dispenser)), nullptr);
    tapPiles({FishPlates, Mango});
    game.tap(slot(BallsPot));
    waitFor(BallsPot).tap(slot(BallsPot));
    EXPECT_EQ(current->item(BallsPot).MainState, MachineState::Done)
        << "its balls wait, with no dispenser to take them";
}

// Steam rises from the start of the work and stays past its end: over the cooker until its last portion is taken, over
// the balls pot until its balls go into the dispenser.
TEST_F(CraneGate, SteamStaysUntilWhatWasCookedHasGone) {
    const Slot& cooker = at(slot(RiceCooker));
    EXPECT_TRUE(game.shows("Repair_Id_6_Max_0_Sum.png")) << "an empty cooker at the start";
    tapEach({slot(RiceCooker)});
    EXPECT_TRUE(cooker.SmokeNode);
    game.waitUntil([&] { return stockOf(RiceCooker) > 0; }, 20);
    EXPECT_TRUE(game.shows("Repair_Id_6_Max_3_Sum.png")) << "a full cooker is drawn as three";
    const int portions = stockOf(RiceCooker);
    // Each round sets a plate and takes one portion for it. The steam is checked before the
    // taking, so it must still be there with one portion left.
    for (int taken = 1; taken <= portions; ++taken) {
        EXPECT_TRUE(cooker.SmokeNode) << taken - 1 << " taken";
        tapEach({pile(FishPlates), slot(RiceCooker)});
    }
    EXPECT_EQ(stockOf(RiceCooker), 0);
    EXPECT_FALSE(cooker.SmokeNode) << "once it is empty";
    // Checked straight after the last tap, while the fade is still under way.
    EXPECT_LT(kitchen.item(RiceCooker).stockPicture->opacity(), 255) << "the empty cooker fades in";

    const Slot& pot = at(slot(BallsPot));
    tapEach({slot(BallsPot)});
    waitFor(BallsPot);
    EXPECT_TRUE(pot.SmokeNode) << "the balls wait, steaming";
    // The dispenser has no ice yet, but it takes the balls first just as well.
    tapEach({slot(BallsPot)});
    EXPECT_FALSE(pot.SmokeNode) << "gone with the balls";
}

// What bounces is what was just laid: the piece of fish or rice on its plate, the last skewer on its pile.
TEST_F(CraneGate, ANewPieceOrSkewerBouncesAndWhatHoldsItStaysStill) {
    tapEach({pile(FishPlates), pile(Fish)});
    // The wait lets the first piece come to rest, so a running action can only belong to the
    // second.
    game.wait(1).tap(pile(Fish));
    const Node* newest = rack(0).SlotNode->children().back();
    EXPECT_GT(newest->actionCount(), 0) << "the second piece";
    EXPECT_EQ(rack(0).SlotNode->actionCount(), 0) << "the plate";

    grill({Lamb}).tap(slot(Grill));
    GoodsInfoStruct& ready = pileOf(Lamb);
    ASSERT_EQ(ready.StockSum, 2);
    // One grilled skewer gives two, so the newest is at index 1. After one is taken below, only
    // index 0 is left to bounce.
    EXPECT_GT(ready.portions[1]->actionCount(), 0) << "the last skewer";
    EXPECT_EQ(ready.slots[0].SlotNode->actionCount(), 0) << "the pile";
    game.wait(1).tap(slot(LambPile));
    EXPECT_GT(ready.portions[0]->actionCount(), 0) << "the one left bounces as it moves";
}

// The rack's places that are not there yet, the first two at the start and the last until its second upgrade, and all
// of them while no plates can be set there, are marked with the red light padlock.
TEST(CraneGateRack, LockedPlacesOfTheFishRackShowTheRedLightPadlock) {
    // Padlocks are counted only within one unit of these places, so the same picture elsewhere in
    // the kitchen does not count.
    constexpr Point kPlaces[] = {{1128, 92}, {1112, 198}, {1096, 304}};
    const struct {
        int level, upgrades, locked;
        bool plates = true;  // whether they can be set in the rack
    } cases[] = {{0, 0, 3}, {7, 0, 2}, {39, 2, 0}, {39, 2, 3, false}};
    // The level is an index from 0. By index 7 one place is open; index 39 with two upgrades opens
    // all three, and taking the plates away locks all three again.
    for (const auto& [level, upgrades, locked, plates] : cases) {
        SCOPED_TRACE(fmt::format("level {}, upgrades {}, plates {}", level + 1, upgrades, plates));
        auto game = Driver::inLevel({.restaurant = 21, .level = level, .upgrades = upgrades});
        if (!plates) {
            GoodsData.FoodAvailable[FishPlates] = false;
            rebuildKitchen(game, 21);
        }
        int shown = 0;
        for (const Sprite* padlock : sight::pictures("PublicRes/Lock_Logo_Red_Light.png"))
            shown += std::ranges::count_if(kPlaces, [&](Point at) { return (padlock->position() - at).length() < 1; });
        EXPECT_EQ(shown, locked);
        // The sum of open and locked places is checked only where plates can be set.
        if (!plates) continue;
        const int slots = static_cast<int>(game.find<KitchenFrame>()->item(FishRack).slots.size());
        EXPECT_EQ(slots + locked, 3);
    }
}

// The top raised round orders the third plate of three skewers of a kind, and a player at two taps a second still
// serves all its orders in time.
TEST(CraneGateTopRound, OrdersTheThirdPlateOfThreeSkewersAndIsWonAtTwoTapsASecond) {
    const FreePlayState money = freePlayState(Mode::Money);
    // The saved difficulty and goal are handed over with the level, so that its orders are drawn
    // up under them.
    auto game = Driver::inLevel({.restaurant = 21,
                                 .mode = Mode::Money,
                                 .upgrades = 2,
                                 .save = {{SaveKey::kDifficulty.at(money.index), toInt(Difficulty::Top)},
                                          {money.hardGoalKey, toInt(Goal::Dishes)}}});
    EXPECT_EQ(GoodsData.OrderCount, 30);
    EXPECT_EQ(std::ranges::count(orderedDishes(), 11), 1) << "once, as the twelfth plate of skewers";
    const PlayResult played = Autoplayer(game, Pace{.tapsASecond = 2}).play();
    EXPECT_TRUE(played.won) << DataSceneInfo.GoalProgress << " of " << DataSceneInfo.GoalTarget;
}

}  // namespace
