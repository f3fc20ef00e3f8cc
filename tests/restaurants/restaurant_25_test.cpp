// The steppe camp's own rules: fillings that follow the orders and count what the trays already hold, one soup batch
// for every empty bowl, the strainer's full stock, the noodle pot's portions, and what the rescues leave in the ovens.
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/assets/node_file.h"
#include "restaurants/restaurant_25.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant25;

namespace {

using Dishes = std::vector<int>;

class SteppeCamp : public KitchenTest<25> {
protected:
    KitchenFrame& withSlots(int station, int count) {
        GoodsData.StationRecords[station].SlotCount = count;
        return kitchenNow(rebuildKitchen(game, 25));
    }
    KitchenFrame& kitchenNow(KitchenFrame& rebuilt) { return *(camp = &rebuilt); }
    // Of the kitchen as it is now, rebuilt or not.
    Slot& at(Spot spot) { return *camp->find(spot); }
    int stockOf(int station) { return camp->item(station).StockSum; }

    // Each in an oven of its own, until all are done.
    void bake(const std::vector<int>& doughs) {
        tapPiles(doughs);
        game.waitUntil([this] { return none(BunOven, SlotState::Cooking); }, 20);
    }
    void bakeBuns(int count) {
        bake(std::vector(count, int{BunDough}));
        for (int i = 0; i < count; ++i) game.tap(slot(BunOven, i));
    }
    void roastLamb(int count) {
        tapPiles(std::vector(count, int{Lamb}));
        game.waitUntil([this] { return none(LambOven, SlotState::Cooking); }, 20);
        for (int i = 0; i < count; ++i) game.tap(slot(LambOven, i));
        game.waitUntil([this] { return none(LambOven, SlotState::Cooking); }, 20);
        for (int i = 0; i < count; ++i) game.tap(slot(LambOven, i));
    }
    void makeYoghurt() {
        game.tap(slot(YoghurtMaker));
        game.waitUntil([this] { return camp->find(slot(YoghurtMaker))->is(SlotState::Ripe); }, 20);
    }
    void waitIdle(int station) {
        game.waitUntil([this, station] { return camp->item(station).idle(); }, 20);
    }

    bool none(int station, SlotState state) {
        return std::ranges::none_of(camp->item(station).slots, [state](const Slot& s) { return s.is(state); });
    }
    Dishes dishes(int station) {
        Dishes all;
        for (const Slot& each : camp->item(station).slots) all.push_back(each.SlotFoodId);
        return all;
    }

    KitchenFrame* camp = &kitchen;
};

// Which tray a filling goes to follows what the seated guests want, less what the trays already hold.
TEST_F(SteppeCamp, AFillingGoesOnlyWhereAGuestStillWantsWhatItMakes) {
    bakeBuns(3);
    ASSERT_EQ(dishes(Trays), (Dishes{PlainBun, PlainBun, PlainBun}));
    const struct {
        int arrives;  // one more guest, who wants this
        std::vector<int> piles;
        Dishes trays;
    } story[] = {
        {kNone, {Mutton, Chives}, {PlainBun, PlainBun, PlainBun}},
        {FullBun, {Mutton}, {MuttonBun, PlainBun, PlainBun}},
        {kNone, {Chives, Chives}, {FullBun, PlainBun, PlainBun}},
        {MuttonBun, {Mutton, Chives}, {FullBun, MuttonBun, PlainBun}},
        {kNone, {Mutton}, {FullBun, MuttonBun, PlainBun}},  // the trays hold all that is wanted
        {ChiveBun, {Chives, Mutton}, {FullBun, MuttonBun, ChiveBun}},
    };
    for (const auto& [arrives, piles, trays] : story) {
        SCOPED_TRACE(testing::Message() << "after a guest for " << arrives);
        if (arrives != kNone) seatGuest(game, arrives);
        game.host().takeEvents();
        tapPiles(piles);
        EXPECT_EQ(dishes(Trays), trays);
        EXPECT_TRUE(game.host().played(toInt(Sound::TakeFood))) << "a filling pile answers even when nothing fits";
    }
}

// From trays and orders as they stand, what one tap of each filling pile makes of the trays.
TEST(SteppeCampFillings, CountTheBunsWithOneFillingTowardsTheBunWithBoth) {
    const struct {
        const char* story;
        Dishes trays;
        std::vector<int> orders;  // a guest each
        Dishes afterMutton, afterChives;
    } cases[] = {
        {"nobody wants a filled bun", {PlainBun, PlainBun}, {Soup}, {PlainBun, PlainBun}, {PlainBun, PlainBun}},
        {"a bun with both is begun on the first plain bun",
         {ChiveBun, PlainBun, PlainBun},
         {FullBun, FullBun},
         {FullBun, PlainBun, PlainBun},
         {ChiveBun, ChiveBun, PlainBun}},
        {"a bun with each filling stands for the one with both",
         {MuttonBun, ChiveBun, PlainBun},
         {FullBun},
         {MuttonBun, ChiveBun, PlainBun},
         {MuttonBun, ChiveBun, PlainBun}},
        {"with the bun with both ready, only a single that is short",
         {PlainBun, FullBun},
         {MuttonBun, FullBun},
         {MuttonBun, FullBun},
         {PlainBun, FullBun}},
        {"a single and a bun with both wanted: the bun with both first",
         {PlainBun, ChiveBun},
         {MuttonBun, FullBun},
         {PlainBun, FullBun},
         {PlainBun, ChiveBun}},
        {"two singles wanted and one stands ready",
         {MuttonBun, PlainBun},
         {MuttonBun, MuttonBun},
         {MuttonBun, MuttonBun},
         {MuttonBun, PlainBun}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.story);
        auto game = quietKitchen(25);
        KitchenFrame& camp = *game.find<KitchenFrame>();
        const int buns = static_cast<int>(c.trays.size());
        for (int i = 0; i < buns; ++i) game.tap(pile(BunDough));
        game.waitUntil([&] { return camp.find(slot(BunOven, buns - 1))->is(SlotState::Ripe); }, 20);
        for (int i = 0; i < buns; ++i) game.tap(slot(BunOven, i));
        for (const int dish : c.orders) seatGuest(game, dish);
        for (const auto& [filling, after] : {std::pair{Mutton, c.afterMutton}, {Chives, c.afterChives}}) {
            for (int i = 0; i < buns; ++i) camp.find(slot(Trays, i))->SlotFoodId = c.trays[i];
            game.tap(pile(filling));
            Dishes trays;
            for (int i = 0; i < buns; ++i) trays.push_back(camp.find(slot(Trays, i))->SlotFoodId);
            EXPECT_EQ(trays, after) << (filling == Mutton ? "mutton" : "chives");
        }
    }
}

TEST_F(SteppeCamp, OneSoupBatchFillsEveryEmptyBowlAndBreadGoesIntoTheFirstWithout) {
    game.tap(slot(SoupPot));
    waitIdle(SoupPot);
    EXPECT_EQ(dishes(SoupPot), (Dishes{Soup, Soup, Soup}));

    bake({BreadDough, BreadDough});
    tapEach({slot(BunOven, 0), slot(BunOven, 1), slot(BreadStock)});
    EXPECT_EQ(stockOf(BreadStock), 1);
    EXPECT_EQ(dishes(SoupPot), (Dishes{SoupWithBread, Soup, Soup}));

    game.tap(slot(SoupPot));
    waitIdle(SoupPot);
    EXPECT_EQ(dishes(SoupPot), (Dishes{SoupWithBread, Soup, Soup})) << "a batch over full bowls changes nothing";
    EXPECT_EQ(game.count("Yrt_Main.png"), 3);

    throwAway(game, at(slot(SoupPot, 1)));
    ASSERT_EQ(dishes(SoupPot), (Dishes{SoupWithBread, kNone, Soup}));
    game.tap(slot(SoupPot));
    waitIdle(SoupPot);
    EXPECT_EQ(dishes(SoupPot), (Dishes{SoupWithBread, Soup, Soup}));
    EXPECT_EQ(game.count("Yrt_Main.png"), 3);
}

TEST_F(SteppeCamp, BreadStaysInTheOvenWhileItsStackIsFull) {
    withSlots(BreadStock, 1);
    bake({BreadDough, BreadDough});
    tapEach({slot(BunOven, 0), slot(BunOven, 1)});
    EXPECT_EQ(stockOf(BreadStock), 1);
    EXPECT_TRUE(at(slot(BunOven, 0)).vacant());
    EXPECT_TRUE(at(slot(BunOven, 1)).is(SlotState::Ripe));
    EXPECT_EQ(at(slot(BunOven, 1)).SlotFoodId, BreadDough);
}

// A strained batch makes a full stock, whatever was left; a cup takes yoghurt only once it is set out.
TEST_F(SteppeCamp, TheStrainerRefillsToTheFullAndCupsAreFilledOnlyOnceSetOut) {
    const int full = camp->item(Strainer).capacity;
    makeYoghurt();
    game.tap(slot(YoghurtMaker));
    EXPECT_TRUE(at(slot(YoghurtMaker)).vacant());
    waitIdle(Strainer);
    EXPECT_EQ(stockOf(Strainer), full);

    game.tap(slot(Strainer));
    EXPECT_EQ(stockOf(Strainer), full) << "no cup has been set out";
    tapEach({pile(Cups), pile(Cups), slot(Strainer), pile(Berries)});
    EXPECT_EQ(stockOf(Strainer), full - 1);
    EXPECT_EQ(dishes(CupPlaces), (Dishes{YoghurtWithBerries, kNone, kNone}));

    const Slot& emptyCup = at(slot(CupPlaces, 1));
    EXPECT_TRUE(emptyCup.SlotFull);
    EXPECT_EQ(camp->ClickPeoplGoods(emptyCup), kNone) << "an empty cup is not served";
    EXPECT_FALSE(camp->trashable(emptyCup));

    makeYoghurt();
    game.tap(slot(YoghurtMaker));
    waitIdle(Strainer);
    EXPECT_EQ(stockOf(Strainer), full);
}

// The pot stands at its first frame until its last portion has been taken.
TEST_F(SteppeCamp, TheNoodlePotGivesItsCountOfPortionsAndAsksAgainWhenEmpty) {
    withSlots(NoodlePot, 2);
    const GoodsInfoStruct& pot = camp->item(NoodlePot);
    const auto clip = [&pot] { return dynamic_cast<NodeTree&>(*pot.MainActNode).clip(); };
    EXPECT_TRUE(pot.RepairLogoNode->visible()) << "it starts without portions";
    EXPECT_EQ(clip(), "");
    roastLamb(2);
    ASSERT_EQ(dishes(Plates), (Dishes{RoastLamb, RoastLamb, kNone}));

    game.tap(slot(NoodlePot));
    EXPECT_FALSE(pot.RepairLogoNode->visible());
    waitIdle(NoodlePot);
    EXPECT_EQ(stockOf(NoodlePot), 2);
    tapEach({slot(NoodlePot)});
    EXPECT_EQ(dishes(Plates), (Dishes{LambNoodles, RoastLamb, kNone}));
    EXPECT_FALSE(pot.RepairLogoNode->visible());
    EXPECT_EQ(clip(), "Complete");
    tapEach({slot(NoodlePot)});
    EXPECT_EQ(dishes(Plates), (Dishes{LambNoodles, LambNoodles, kNone}));
    EXPECT_EQ(stockOf(NoodlePot), 0);
    EXPECT_TRUE(pot.RepairLogoNode->visible());
    EXPECT_EQ(clip(), "End");
}

// The soup pot says it is done 0.9 s before its clock is full, and fills the bowls without a sound.
TEST_F(SteppeCamp, TheSoupPotIsHeardAsItNearsItsEnd) {
    const float seconds = GameSceneCommon::cookSeconds(camp->item(SoupPot));
    game.tap(slot(SoupPot));
    sounds();
    game.wait(seconds - 0.9 + 0.1);
    EXPECT_EQ(heard(Sound::Ready), 1);
    EXPECT_EQ(dynamic_cast<NodeTree&>(*camp->item(SoupPot).MainActNode).clip(), "Complete");
    waitIdle(SoupPot);
    EXPECT_EQ(dishes(SoupPot), (Dishes{Soup, Soup, Soup}));
    EXPECT_EQ(heard(Sound::Ready), 0);
}

// The scorch rescue takes what is done or burnt from the ovens and the churn, but not lamb between its two stages.
TEST_F(SteppeCamp, TheScorchRescueClearsWhatIsDoneButKeepsSearedLamb) {
    bake({BunDough, BreadDough});
    makeYoghurt();
    tapPiles({Lamb});
    game.waitUntil([this] { return at(slot(LambOven)).is(SlotState::Staged); }, 10);
    camp->OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(none(BunOven, SlotState::Ripe));
    EXPECT_TRUE(at(slot(YoghurtMaker)).vacant());
    EXPECT_TRUE(at(slot(LambOven)).is(SlotState::Staged));
}

// Spilt yoghurt soaks away once its clip has played, and the churn is cleared of it by the trash.
TEST_F(SteppeCamp, SpiltYoghurtLeavesNothingBehind) {
    makeYoghurt();
    game.waitUntil([this] { return at(slot(YoghurtMaker)).is(SlotState::Burnt); }, 30);
    game.wait(2);
    EXPECT_FALSE(game.shows("Spill.png"));
    throwAway(game, at(slot(YoghurtMaker)));
    EXPECT_TRUE(at(slot(YoghurtMaker)).vacant());
    EXPECT_FALSE(game.shows("Spill.png"));
}

TEST_F(SteppeCamp, LidsCoverTheOvenPlacesNotYetBought) {
    for (const int ovens : {2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << ovens << " ovens");
        withSlots(BunOven, ovens);
        EXPECT_EQ(game.count("GaiZi.png"), 4 - ovens);
    }
}

// Cups and berries do nothing while the cups are not built.
TEST_F(SteppeCamp, NothingIsSetOutOnCupsThatAreNotBuilt) {
    GoodsData.FoodAvailable[Milk] = false;
    kitchenNow(rebuildKitchen(game, 25));
    ASSERT_FALSE(camp->item(CupPlaces).built());
    tapEach({pile(Cups), pile(Berries)});
    EXPECT_FALSE(camp->item(CupPlaces).built());
    EXPECT_EQ(game.count("Kitchens_ID_9.png"), 0);
}

// Done food with nowhere to go stays where it is: a bun is heard all the same, the lamb is not, and nothing shakes.
TEST_F(SteppeCamp, DoneFoodWithNoFreeVesselStaysWithoutAShake) {
    bakeBuns(3);
    ASSERT_EQ(dishes(Trays), (Dishes{PlainBun, PlainBun, PlainBun}));
    for (Slot& plate : camp->item(Plates).slots) plate.SlotFoodId = RoastLamb;
    bake({BunDough});
    tapPiles({Lamb});
    game.waitUntil([this] { return at(slot(LambOven)).is(SlotState::Staged); }, 20);
    game.tap(slot(LambOven)).waitUntil([this] { return at(slot(LambOven)).is(SlotState::Ripe); }, 20);
    const struct {
        Spot oven;
        int takeFood;
    } taps[] = {{slot(BunOven), 1}, {slot(LambOven), 0}};
    for (const auto [oven, takeFood] : taps) {
        SCOPED_TRACE(testing::Message() << "oven " << oven.index);
        sounds();
        game.tap(oven).wait(0.3);
        const auto heard = sounds();
        EXPECT_EQ(heard.contains(Sound::TakeFood) ? heard.at(Sound::TakeFood) : 0, takeFood);
        EXPECT_FALSE(heard.contains(Sound::Refused)) << "nothing shakes";
        EXPECT_TRUE(at(oven).is(SlotState::Ripe));
    }
}

}  // namespace
