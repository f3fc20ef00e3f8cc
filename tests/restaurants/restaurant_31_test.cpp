// The palace kitchen's own rules: broth that waits for its ingredient, the dough stock and its one picture, breads
// built in order, wine that fills every empty cup or is lost, and the bun line, whose bun goes to the least patient
// guest as a candy.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_31.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant31;

namespace {

// Each helper brings one station to a known state through taps and waits for that state, not for a
// fixed time. The limit of 15 seconds has to stay above the longest station, or the helpers give
// up too early.
class PalaceKitchen : public KitchenTest<31> {
protected:
    Slot& pot(int index) { return at(slot(HotPots, index)); }
    Slot& bread(int index) { return at(slot(Breads, index)); }
    Slot& cup(int index) { return at(slot(Cups, index)); }
    // The dough is a number kept on the pile's item; collecting sets it and each bread takes one
    // from it.
    int dough() { return kitchen.item(pile(Dough)).StockSum; }

    // Staged means hot broth with nothing in it yet. The place has to be empty when this is
    // called.
    Driver& heatBroth(int place) {
        game.tap(slot(HotPots, place));
        return game.waitUntil([this, place] { return pot(place).is(SlotState::Staged); }, 15);
    }
    // The first tap starts the cooker and the second collects the done dough, so the cooker must
    // be empty at the start.
    Driver& collectDough() {
        game.tap(slot(DoughCooker)).waitUntil([this] { return at(slot(DoughCooker)).is(SlotState::Ripe); }, 15);
        return game.wait(0.3).tap(slot(DoughCooker)).wait(0.3);
    }
    // The last tap moves the rice into the jar only if the jar is empty. Otherwise the rice stays
    // in the cooker, and a test can call this twice to get that state.
    Driver& fillTheJar() {
        game.tap(pile(Rice)).waitUntil([this] { return kitchen.item(RiceCooker).MainState == MachineState::Done; }, 15);
        return game.wait(0.3).tap(slot(RiceCooker)).wait(0.3);
    }
    // The jar needs rice first. Yeast without rice leaves it idle, so the wait would end at once
    // with nothing fermented.
    Driver& ferment() {
        game.tap(pile(Yeast)).wait(0.3);
        return game.waitUntil([this] { return kitchen.item(WineJar).idle(); }, 15).wait(0.3);
    }
    // Each station of the bun line in turn, tapped as soon as the one before is done.
    Driver& bakeBun() {
        // The pot is tapped twice, once to start the bun and once to move it to the board; the
        // board tap then moves it to the oven. The helper stops with the bun done but still in the
        // oven, so the test decides when to give it away.
        game.tap(kBunPot).waitUntil([this] { return at(kBunPot).is(SlotState::Ripe); }, 15).wait(0.3);
        game.tap(kBunPot).waitUntil([this] { return at(kBunBoard).is(SlotState::Ripe); }, 15).wait(0.3);
        return game.tap(kBunBoard).waitUntil([this] { return at(kBunOven).is(SlotState::Ripe); }, 15).wait(0.3);
    }
};

TEST_F(PalaceKitchen, AnIngredientGoesOnlyIntoBrothThatIsReadyAndTheBrothWaitsForIt) {
    tapEach({pile(Beef)});
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pot(i).vacant()) << "no broth, no cooking";

    game.tap(slot(HotPots, 2)).wait(0.5);
    EXPECT_EQ(kitchen.ClickPeoplGoods(pot(2)), kNone) << "heating broth is no dish";
    tapEach({pile(Lamb)});
    // Heating broth has the state Cooking and no food id, so a Lamb that had slipped in would show
    // in the id.
    EXPECT_TRUE(pot(2).is(SlotState::Cooking) && pot(2).SlotFoodId == kNone) << "still only water";

    game.waitUntil([this] { return pot(2).is(SlotState::Staged); }, 15).wait(60);
    EXPECT_TRUE(pot(2).is(SlotState::Staged)) << "ready broth waits without a time limit";
    EXPECT_EQ(kitchen.ClickPeoplGoods(pot(2)), kNone);
    // Place 2 has been ready for over a minute and place 0 only just now, so the choice of place 0
    // shows that waiting time does not count.
    heatBroth(0);
    tapEach({pile(Tofu)});
    EXPECT_EQ(pot(0).SlotFoodId, Tofu) << "the first place in slot order with ready broth";
    EXPECT_TRUE(pot(2).is(SlotState::Staged));
    game.waitUntil([this] { return pot(0).is(SlotState::Ripe); }, 15);
    // The slot keeps the ingredient's id, and the dish id is BeefPot plus that number. It is given
    // only once the pot is done; heating and ready broth both gave kNone.
    EXPECT_EQ(kitchen.ClickPeoplGoods(pot(0)), BeefPot + int{Tofu});
}

TEST_F(PalaceKitchen, CollectingDoughSetsTheStockToTheCookersCountAndShowsOnePicture) {
    const int full = kitchen.item(DoughCooker).capacity;
    // Two doughs are taken before the second collection and some must be left over, so a count of
    // 2 or less would make the checks meaningless.
    ASSERT_GT(full, 2);
    game.host().takeEvents();
    tapEach({pile(Dough)});
    EXPECT_FALSE(game.host().played(toInt(Sound::AddFood))) << "an empty pile is silent";
    collectDough();
    EXPECT_EQ(dough(), full);
    tapEach({pile(Dough), pile(Dough)});
    EXPECT_EQ(dough(), full - 2);
    EXPECT_EQ(bread(0).SlotFoodId, PlainDough);
    // If collecting added to the stock, full - 2 would become 2 * full - 2 here.
    collectDough();
    EXPECT_EQ(dough(), full) << "set to the full count, whatever was left";
    // Each count has its own picture, so the one for full - 2 must be gone when the one for the
    // full count appears.
    EXPECT_EQ(game.count(fmt::format("Bing_Sum_{}.png", full)), 1);
    for (int left = 1; left < full; ++left) EXPECT_FALSE(game.shows(fmt::format("Bing_Sum_{}.png", left)));

    // The first two taps fill the last two bread places and the third finds none, so the stock
    // goes from full to full - 2. The fourth tap, with its sounds cleared beforehand, leaves it
    // there as well.
    tapEach({pile(Dough), pile(Dough), pile(Dough)});
    game.host().takeEvents();
    tapEach({pile(Dough)});
    EXPECT_EQ(dough(), full - 2) << "two bread places were taken, and two more leave the stock alone";
    EXPECT_TRUE(game.host().played(toInt(Sound::AddFood))) << "a pile with dough sounds, taken or not";
}

TEST_F(PalaceKitchen, ABreadTakesDoughThenAFillingThenTheSauceAndOnlyThenIsADish) {
    collectDough();
    tapEach({pile(Sauce), pile(Pork)});
    EXPECT_TRUE(bread(0).vacant()) << "neither goes on an empty place";
    // The sauce looks for a filled bread, so place 0 has to go from PlainDough to Pork and then to
    // PorkBread, with no step left out.
    tapEach({pile(Dough), pile(Sauce)});
    EXPECT_EQ(bread(0).SlotFoodId, PlainDough) << "no sauce on dough alone";
    tapEach({pile(Pork), pile(Scallion)});
    EXPECT_EQ(bread(0).SlotFoodId, Pork) << "one filling, and the second finds no dough";
    EXPECT_TRUE(game.shows("Bing_Menu_6.png"));
    EXPECT_FALSE(game.shows("Bing_Ves_Init.png")) << "the filling takes the dough's place";
    tapEach({pile(Sauce)});
    EXPECT_EQ(bread(0).SlotFoodId, PorkBread);

    // Half-made breads are pressed but no guest takes them, and they can be thrown away.
    tapEach({pile(Dough)});
    // The guest is seated before the half-made bread is tapped, so that the tap has someone it
    // could wrongly serve.
    const auto guest = seatGuest(game, PorkBread);
    tapEach({slot(Breads, 1)});
    EXPECT_EQ(bread(1).SlotFoodId, PlainDough);
    throwAway(game, bread(1));
    EXPECT_TRUE(bread(1).vacant());
    game.tap(slot(Breads, 0)).wait(1);
    EXPECT_TRUE(guest->openDishes().empty());
}

TEST_F(PalaceKitchen, TheJarFillsEveryEmptyCupAtOnceAndWineWithNoCupIsLost) {
    const int cups = static_cast<int>(kitchen.item(Cups).slots.size());
    // At least two cups are needed, because the second batch must meet an empty cup beside a full
    // one.
    ASSERT_GE(cups, 2);
    tapEach({pile(Yeast)});
    EXPECT_TRUE(kitchen.item(WineJar).idle()) << "no rice, no fermenting";

    fillTheJar();
    EXPECT_EQ(kitchen.item(WineJar).MainFoodId, RiceInJar);
    EXPECT_TRUE(kitchen.item(RiceCooker).idle());
    ferment();
    for (int i = 0; i < cups; ++i) EXPECT_EQ(cup(i).SlotFoodId, CupOfWine) << i;
    EXPECT_EQ(kitchen.item(WineJar).MainFoodId, kNone);

    throwAway(game, cup(0));
    fillTheJar();
    ferment();
    EXPECT_EQ(cup(0).SlotFoodId, CupOfWine) << "the empty cup is filled, the full ones stay";
    // No cup was emptied after the second batch, so this wine has nowhere to go. The jar still
    // ends idle and empty, so a full row of cups never blocks it.
    fillTheJar();
    ferment();
    EXPECT_EQ(kitchen.item(WineJar).MainFoodId, kNone) << "with no empty cup the batch is lost";
    EXPECT_TRUE(kitchen.item(WineJar).idle());
}

TEST_F(PalaceKitchen, RiceWaitsInItsCookerWhileTheJarIsFull) {
    fillTheJar();
    // The first batch went into the jar, so the second one's tap on the cooker finds the jar full
    // and leaves the rice where it is.
    fillTheJar();
    EXPECT_EQ(kitchen.item(RiceCooker).MainState, MachineState::Done);
    tapEach({pile(Rice)});
    EXPECT_EQ(kitchen.item(RiceCooker).MainState, MachineState::Done) << "a busy cooker takes no more rice";
    // Fermenting empties the jar, after which a tap on the cooker can move the rice that was held
    // back.
    ferment();
    tapEach({slot(RiceCooker)});
    EXPECT_EQ(kitchen.item(WineJar).MainFoodId, RiceInJar);
}

// Cooked rice steams in its cooker until it goes into the jar.
TEST_F(PalaceKitchen, RiceSteamsUntilItGoesIntoTheJar) {
    const Slot& cooker = at(slot(RiceCooker));
    game.tap(pile(Rice)).waitUntil([this] { return kitchen.item(RiceCooker).MainState == MachineState::Done; }, 15);
    // Several seconds pass so that the check covers lasting steam, not just a puff at the moment
    // the rice is done.
    game.wait(5);
    EXPECT_NE(cooker.SmokeNode.get(), nullptr);
    tapEach({slot(RiceCooker)});
    EXPECT_EQ(kitchen.item(WineJar).MainFoodId, RiceInJar);
    EXPECT_EQ(cooker.SmokeNode.get(), nullptr);
}

TEST_F(PalaceKitchen, TheBunLineTakesTwelveSecondsAStationAtAnyCookingSpeed) {
    // If the line followed the cooking speed, the bun would be done before the first check. It
    // must still be cooking half a second before the station's time and done half a second after
    // it.
    DataSceneInfo.CookSpeed = 3;
    game.tap(kBunPot).wait(kBunStationSeconds - 0.5);
    EXPECT_TRUE(at(kBunPot).is(SlotState::Cooking));
    game.wait(1);
    EXPECT_TRUE(at(kBunPot).is(SlotState::Ripe));

    game.tap(kBunBoard).wait(0.3);
    EXPECT_TRUE(at(kBunBoard).vacant()) << "the line moves on at the station that is done";
    // The tap that moves the bun on also starts the next station, so no further tap is needed on
    // the board.
    game.tap(kBunPot).wait(kBunStationSeconds + 0.5);
    EXPECT_TRUE(at(kBunBoard).is(SlotState::Ripe));
    game.tap(kBunBoard).wait(kBunStationSeconds + 0.5);
    EXPECT_TRUE(at(kBunOven).is(SlotState::Ripe));
    EXPECT_TRUE(game.shows("Mant_Sl.png"));

    // The pot itself is empty here, but the bun in the oven still holds the whole line.
    tapEach({kBunPot});
    EXPECT_TRUE(at(kBunPot).vacant()) << "one bun in the line at a time";
}

TEST_F(PalaceKitchen, TheBunGoesAsACandyToTheLeastPatientGuestAndFreesTheLine) {
    bakeBun();
    game.tap(kBunOven).wait(0.5);
    EXPECT_TRUE(at(kBunOven).is(SlotState::Ripe)) << "with nobody seated the bun waits";

    const auto later = seatGuest(game, CupOfWine);
    game.wait(2);
    const auto first = seatGuest(game, BeefPot);
    // This guest was seated second, and the low WaitTime makes them the least patient. Seating
    // order and patience thus point to different guests, and only patience may decide.
    first->WaitTime = 3;
    game.tap(kBunOven).wait(1);
    // A second has passed, so without the candy the value would be below 3. Both orders stay open,
    // because the candy only gives time.
    EXPECT_GT(first->WaitTime, 10);
    EXPECT_FALSE(first->openDishes().empty()) << "a candy is no dish";
    EXPECT_FALSE(later->openDishes().empty());
    EXPECT_TRUE(at(kBunOven).vacant());
    game.wait(2);
    EXPECT_FALSE(game.shows("Mant_Sl.png"));
    EXPECT_FALSE(game.shows("Mant_Null.png"));

    tapEach({kBunPot});
    EXPECT_TRUE(at(kBunPot).is(SlotState::Cooking)) << "the line is free for the next bun";
}

// The bun ends the touch of its own finger; a second finger in the same moment still taps what it is on.
TEST_F(PalaceKitchen, AFingerThatGivesTheBunLeavesTheOtherFingersTheirTaps) {
    bakeBun();
    // A guest is needed, since a bun with nobody to take it stays in the oven and would not end
    // its finger's touch.
    seatGuest(game, BeefPot);
    // Both fingers go down with no time between them and before the single step, so the two
    // touches meet in the same moment.
    game.down(0, at(kBunOven).SlotTouchNode->worldBox().centre());
    game.down(1, pot(0).SlotTouchNode->worldBox().centre()).step();
    EXPECT_TRUE(at(kBunOven).vacant());
    EXPECT_TRUE(pot(0).is(SlotState::Cooking)) << "the broth heats";
}

TEST_F(PalaceKitchen, TheScorchRescueClearsDoneAndBurntFoodAndTheTrashRescueOnlyBurnt) {
    DataSceneInfo.BurnFactor = 1;
    Slot& cooker = at(slot(DoughCooker));
    // Both places need ready broth before the meat is tapped; the beef then goes to place 0 and
    // the lamb to place 1.
    heatBroth(0);
    heatBroth(1);
    tapEach({slot(DoughCooker), pile(Beef), pile(Lamb)});
    // Place 0 got its meat first, so waiting for place 1 and the dough cooker is enough before the
    // rescue is tried.
    game.waitUntil([&] { return pot(1).is(SlotState::Ripe) && cooker.is(SlotState::Ripe); }, 15);
    kitchen.OverUsePropId(Rescue::Trash);
    EXPECT_TRUE(pot(1).is(SlotState::Ripe) && cooker.is(SlotState::Ripe)) << "done food is no concern of it";
    game.waitUntil([&] { return pot(1).is(SlotState::Burnt) && cooker.is(SlotState::Burnt); }, 30);
    kitchen.OverUsePropId(Rescue::Trash);
    EXPECT_TRUE(pot(0).vacant() && pot(1).vacant() && cooker.vacant());

    heatBroth(0);
    tapEach({pile(Beef), slot(DoughCooker)});
    game.waitUntil([&] { return pot(0).is(SlotState::Ripe) && cooker.is(SlotState::Ripe); }, 15);
    kitchen.OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(pot(0).vacant()) << "and not cooked again";
    EXPECT_TRUE(cooker.vacant()) << "done dough goes too";
    // The done dough is cleared away and not collected: no dough was gathered in this test, so the
    // stock must still be 0.
    EXPECT_EQ(dough(), 0);
}

}  // namespace
