// The hill inn's own rules: the fire that a feeding fills and that burns down by itself, the wine that brews only while
// it burns, the jugs that stand by their number, the toppings of bowls and cups, and the stock pots.
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/render/progress_timer.h"
#include "restaurants/restaurant_18.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant18;

namespace {

// The most that pets, outfits and goods together divide a cook time by: three seconds become two.
constexpr float kBestCookSpeed = 1.5;
// Seconds from the tap until the fed wood has been taken. The fire already counts as burning
// during them, so one feeding from nothing lasts kFeeding + kFeedSeconds, or 6.5 s.
constexpr double kFeeding = 0.5;  // while the bar rises

// The fire is the clock behind most of these tests: a feeding raises the bar, the bar runs down,
// and the brew moves on only while it does. setFire() puts the bar at a known height,
// brewWithAFire() carries one brew through to its end, and rebuild() gives a test a new kitchen
// within the same game. The jar, the firewood and the fire are read through `inn`, so they follow
// a rebuild.
class PineInn : public KitchenTest<18> {
protected:
    KitchenFrame* inn = &kitchen;  // the kitchen of the moment, which `rebuild` replaces

    // Sets `inn` and returns the same kitchen, so a caller may use either.
    KitchenFrame& rebuild() { return *(inn = &rebuildKitchen(game, 18)); }
    GoodsInfoStruct& jar() { return inn->item(WineJar); }
    GoodsInfoStruct& firewood() { return inn->item(kFirewood); }
    // In seconds of burning left, not in percent like the bar itself.
    float fire() { return fireLeft(firewood()); }
    void setFire(float percent) {
        auto* bar = dynamic_cast<engine::ProgressTimer*>(firewood().MainSprite.get());
        // Whatever still moves the bar is stopped first, or it would carry on from its old course
        // and overwrite the new height. The bar then stands still until the next feeding.
        bar->stopActions();
        bar->setPercent(percent);
    }
    float brewSeconds() { return GameSceneCommon::cookSeconds(jar()); }
    // Reads `kitchen` and not `inn`; the tests that use it do not rebuild.
    int fullJugs() { return kitchen.item(Jugs).holding(Wine); }
    // A brew over a full fire, fed again halfway, from start to end.
    void brewWithAFire(const std::function<void()>& meanwhile = {}) {
        setFire(100);
        // The first tap sets the full fire burning. After 6 of its 12 seconds the second adds 6
        // again, so that the fire does not go out under the brew.
        game.tap(kFirewood).tap(slot(WineJar)).wait(kFeedSeconds).tap(kFirewood);
        // Runs in the middle of the brew, for checks that hold only while the jar works. The
        // default is an empty function, which tests as false and is skipped.
        if (meanwhile) meanwhile();
        game.waitUntil([this] { return jar().idle(); }, 2 * brewSeconds());
    }
    KitchenFrame& withJugs(int count) {
        // The count is written before the rebuild because the jugs are laid out when the kitchen
        // is built.
        GoodsData.StationRecords[Jugs].SlotCount = count;
        return rebuild();
    }
};

TEST_F(PineInn, AFeedingAddsSixSecondsUpToAFullFireWhichThenBurnsDown) {
    const struct {
        // A feeding is worth 50 percent of the bar, and what goes over the top is lost: 80 becomes
        // 100, not 130.
        float before, after;  // of the bar, in percent
    } cases[] = {{0, 50}, {25, 75}, {50, 100}, {80, 100}, {100, 100}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(testing::Message() << "fed at " << before << " %");
        rebuild();
        setFire(before);
        game.tap(kFirewood).wait(kFeeding + 0.05);
        // A full fire is 12 s, so a bar at 75 percent gives 9 s.
        const float fuel = after / 100 * kFullFireSeconds;
        EXPECT_NEAR(fire(), fuel, 0.1);
        // The two waits straddle the end: 0.3 s before it the fire must still burn, and 0.1 s past
        // it the fire must be out.
        game.wait(fuel - 0.3);
        EXPECT_GT(fire(), 0) << "still burning";
        game.wait(0.4);
        EXPECT_EQ(fire(), 0) << "out after " << fuel << " s";
    }
}

TEST_F(PineInn, TheFirewoodTakesNoFeedingWhileItIsBeingFed) {
    // The waits add up to 0.55 s from the first tap, just past the end of its feeding. Had the
    // second tap counted, about 12 s would be left and not 6.
    game.tap(kFirewood).wait(0.2).tap(kFirewood).wait(kFeeding - 0.2 + 0.05);
    EXPECT_NEAR(fire(), kFeedSeconds, 0.15) << "the second tap came during the feeding";
    game.tap(kFirewood).wait(kFeeding + 0.05);
    EXPECT_NEAR(fire(), kFullFireSeconds, 0.2) << "fed again once it had taken the first";
}

TEST_F(PineInn, ABrewWaitsForTheFireAndGoesOnFromWhereItStopped) {
    game.tap(slot(WineJar)).wait(5);
    EXPECT_EQ(jar().MainState, MachineState::Waiting) << "begun with the fire out";
    const auto clockStandsStill = [this] { return game.shows("logo_green.png") && !game.shows("logo_paused.png"); };
    EXPECT_TRUE(clockStandsStill()) << "the green clock, with no sign";
    EXPECT_EQ(fullJugs(), 0);

    // Fed from nothing, the fire burns for the feeding and six seconds more, and the brew stops where it stands.
    const double burns = kFeeding + kFeedSeconds;
    game.tap(kFirewood).wait(burns + 0.2);
    // If a brew could finish within this one feeding, the checks for a halted brew would mean
    // nothing, so the test stops here.
    ASSERT_LT(burns, brewSeconds());
    EXPECT_EQ(jar().MainState, MachineState::Waiting);
    EXPECT_TRUE(clockStandsStill());
    game.wait(10);
    EXPECT_EQ(fullJugs(), 0) << "nothing brews without fire";

    // Half a bar and one feeding make a full fire of 12 s.
    setFire(50);  // so that this fire outlasts the brew
    game.tap(kFirewood);
    EXPECT_EQ(jar().MainState, MachineState::Busy) << "the feeding goes on with the brew at once";
    // The 6.5 s already brewed are kept. A brew that began again from the start would need its
    // whole time and miss the check 0.3 s after this rest.
    const double rest = brewSeconds() - burns;
    game.wait(rest - 0.3);
    EXPECT_EQ(fullJugs(), 0) << "only the rest of the brew is left";
    game.wait(0.6);
    EXPECT_EQ(fullJugs(), kitchen.item(Jugs).capacity);
    EXPECT_TRUE(jar().idle());
    EXPECT_FALSE(game.wait(0.5).shows("logo_green.png")) << "the clock has folded away";
}

TEST_F(PineInn, ABrewFillsEveryEmptyJugAndWithAllFullFillsNothing) {
    brewWithAFire();
    const int jugs = kitchen.item(Jugs).capacity;
    ASSERT_EQ(fullJugs(), jugs);
    EXPECT_TRUE(jar().RepairLogoNode->visible()) << "its bubble says that it is idle again";

    seatGuest(game, Wine);
    // The second jug is tapped at the middle of its own touch area, so the jug that is served
    // stands where the tap falls.
    game.tap(at(slot(Jugs, 1)).dishTouch()->worldBox().centre()).wait(1);
    ASSERT_EQ(fullJugs(), jugs - 1) << "one was served";
    brewWithAFire();
    EXPECT_EQ(fullJugs(), jugs);

    // With no jug to fill the jar still works through a whole brew, its bubble hidden meanwhile,
    // and ends idle.
    brewWithAFire([this] { EXPECT_FALSE(jar().RepairLogoNode->visible()); });
    EXPECT_EQ(fullJugs(), jugs);
    EXPECT_TRUE(jar().idle());
}

TEST_F(PineInn, EachJugIsTouchedWhereItStandsForEveryNumberOfJugs) {
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(testing::Message() << count << " jugs");
        KitchenFrame& inn = withJugs(count);
        for (const Slot& jug : inn.item(Jugs).slots) {
            // Where the jugs stand depends on how many there are, so the touch area has to move
            // with the picture for 1, 2 and 3 jugs alike.
            const auto picture = jug.SlotNode->worldBox();
            EXPECT_TRUE(jug.SlotTouchNode->worldBox().contains(picture.centre())) << "jug " << jug.spot.slot;
        }
    }
}

// A brew must need a second feeding even at its fastest. One feeding burns 6.5 s, the margin makes
// that 7 s, and at the best speed of 1.5 every grade's cook time must therefore be over 10.5 s.
TEST_F(PineInn, TheBrewOutlastsTheFireOfOneFeedingAtEveryGradeAndTheBestSpeed) {
    const float fireOfOneFeeding = kFeeding + kFeedSeconds;
    for (const auto& grade : DataSceneInfo.StationTable[WineJar])
        EXPECT_GT(grade.CookTime / kBestCookSpeed, fireOfOneFeeding + 0.5);
}

// The first topping of a group stands and a later one of the same group is refused: beef followed
// by crisp pork is still dish 2.
TEST_F(PineInn, BowlsAndCupsTakeOneToppingOfEachGroupInAnyOrder) {
    const struct {
        Appliance on;
        std::vector<int> piles;
        int dish;
    } cases[] = {
        {Bowls, {Beef}, 2},
        {Bowls, {Beef, CrispPork}, 2},
        {Bowls, {Chilli, Beans}, 6},
        {Bowls, {Peanuts, Beans}, 9},
        {Bowls, {Chilli, Beef}, 12},
        {Bowls, {Chilli, Peanuts, CrispPork, Beef, Beans}, 18},
        {Cups, {}, PlainTea},
        {Cups, {DoughBits}, 22},
        {Cups, {Scallions, PuffedRice}, 23},
        {Cups, {DoughBits, Scallions, PuffedRice, DoughBits}, 26},
    };
    for (const auto& [on, piles, dish] : cases) {
        SCOPED_TRACE(testing::Message() << "dish " << dish);
        rebuild();
        // A new cook for the rebuilt kitchen; it hides the fixture's own `cook` inside the loop.
        Autoplayer cook(game);
        Slot& vessel = cook.make(mix(on, on == Bowls ? kInABowl : kInACup));
        tapPiles(piles).wait(0.3);
        EXPECT_EQ(vessel.SlotFoodId, dish);
    }
}

TEST_F(PineInn, NoodlesGoOnlyIntoAnEmptyBowlAndBrothOnlyOverNoodles) {
    Slot& bowl = cook.make(mix(Bowls, {Noodles}));
    game.tap(slot(BrothPot)).wait(8);  // the pot starts empty, and the tap fills it
    ASSERT_GT(stockOf(BrothPot), 0);
    // Two taps but one ladle: the first turns the noodles into a bowl with broth, and the second
    // must take nothing from the pot, hence capacity - 1.
    tapEach({slot(BrothPot), slot(BrothPot)});
    EXPECT_EQ(bowl.SlotAddId, kInABowl) << "a second ladle is refused";
    EXPECT_EQ(stockOf(BrothPot), kitchen.item(BrothPot).capacity - 1);
}

// The two pots stay as they are under a finger, and a refill ends in the pot's own animation without a bounce.
TEST_F(PineInn, OnlyThePotsStayUngreyedAndTheirRefillsDoNotBounce) {
    const std::pair<int, bool> cases[] = {{NoodlePots, true}, {BrothPot, false}, {Bowls, true},
                                          {TeaPot, false},    {Cups, true},      {Jugs, true}};
    for (const auto& [station, greys] : cases) {
        SCOPED_TRACE(station);
        EXPECT_EQ(greysUnderFinger(game, at(slot(station))), greys);
        if (station != BrothPot && station != TeaPot) continue;
        // Nothing else taps the pot, so the touch of the check above is what started this refill.
        game.waitUntil([&] { return stockOf(station) > 0; }, 10);
        EXPECT_FALSE(bouncing(at(slot(station)).SlotNode));
    }
    EXPECT_FALSE(game.shows("FirewoodBar_Bg.png"));
}

TEST_F(PineInn, TheTeaPotShowsItsBubbleOnlyOnceItsLastCupIsPoured) {
    GoodsInfoStruct& pot = kitchen.item(TeaPot);
    EXPECT_EQ(pot.StockSum, 0);
    EXPECT_FALSE(pot.RepairLogoNode->visible()) << "it starts empty, and says nothing";
    EXPECT_TRUE(kitchen.item(BrothPot).RepairLogoNode->visible()) << "unlike the broth pot";

    game.tap(slot(TeaPot));
    EXPECT_TRUE(game.host().played(toInt(Sound::Boil)));
    game.waitUntil([&] { return pot.StockSum > 0; }, 10);
    const auto pour = [&] {
        // A cup must be free for the tea to be poured, so once all are taken they are emptied
        // together.
        if (!kitchen.item(Cups).firstVacant())
            for (Slot& cup : kitchen.item(Cups).slots) throwAway(game, cup);
        game.tap(slot(TeaPot)).wait(0.6);
    };
    while (pot.StockSum > 1) pour();
    // One cup is left in the pot, and the bubble must still be hidden.
    EXPECT_FALSE(pot.RepairLogoNode->visible());
    pour();
    EXPECT_EQ(pot.StockSum, 0);
    EXPECT_TRUE(pot.RepairLogoNode->visible()) << "the last cup shows it";
    EXPECT_TRUE(game.shows("ZhuCha_0.png"));
}

}  // namespace
