// The noodle stall's own rules: toppings that need the meat first, a cake stack that one fried cake fills and that
// gives a cake only to a free plate, the steamer and the wok filling every empty place, and the candies bought with
// jade.
#include <gtest/gtest.h>

#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "restaurants/restaurant_100.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant100;

namespace {

using Dishes = std::vector<int>;

class NoodleStall : public KitchenTest<100> {
protected:
    KitchenFrame* stall = &kitchen;

    Slot& at(Spot spot) { return *stall->find(spot); }
    Dishes dishes(int station) {
        Dishes all;
        for (const Slot& each : stall->item(station).slots) all.push_back(each.SlotFoodId);
        return all;
    }
    void waitIdle(int station) {
        game.waitUntil([this, station] { return stall->item(station).idle(); }, 30);
    }
    // Noodles boiled and in the first empty bowl.
    void bowlOfNoodles() {
        const auto before = std::ranges::count(dishes(Bowls), int{PlainNoodles});
        game.tap(pile(Noodles));
        game.waitUntil([this] { return at(slot(NoodlePot)).is(SlotState::Ripe); }, 30).tap(slot(NoodlePot));
        ASSERT_EQ(std::ranges::count(dishes(Bowls), int{PlainNoodles}), before + 1);
    }
    // Dough rested and fried, and the cakes stacked.
    void fryCakes() {
        game.tap(pile(CakeDough));
        game.waitUntil([this] { return stall->item(DoughTray).MainState == MachineState::Done; }, 30);
        game.tap(slot(DoughTray));
        game.waitUntil([this] { return at(slot(Fryer)).is(SlotState::Ripe); }, 30).tap(slot(Fryer));
    }
    int cakes() { return stall->item(CakeStack).StockSum; }
};

// A topping needs the meat first, and both make the full bowl in either order.
TEST_F(NoodleStall, ToppingsGoOnlyOntoNoodlesWithMeat) {
    bowlOfNoodles();
    tapPiles({Chili, Egg});
    EXPECT_EQ(dishes(Bowls)[0], PlainNoodles);
    game.tap(slot(MeatPile));
    EXPECT_EQ(dishes(Bowls)[0], MeatNoodles);
    tapPiles({Egg});
    EXPECT_EQ(dishes(Bowls)[0], EggNoodles);
    tapPiles({Egg, Chili});
    EXPECT_EQ(dishes(Bowls)[0], FullNoodles);
}

// Burnt noodles stay in the pot: quick taps or a rescue clear them, but no bowl takes them.
TEST_F(NoodleStall, BurntNoodlesNeverReachABowl) {
    game.tap(pile(Noodles));
    game.waitUntil([this] { return at(slot(NoodlePot)).is(SlotState::Burnt); }, 60);
    game.tap(slot(NoodlePot));
    EXPECT_EQ(dishes(Bowls), (Dishes{kNone, kNone}));
    EXPECT_TRUE(at(slot(NoodlePot)).is(SlotState::Burnt));
}

// One fried cake fills the stack, whatever was left; a cake leaves it only for a free plate.
TEST_F(NoodleStall, TheCakeStackFillsAtOnceAndGivesOnlyToAFreePlate) {
    const int most = stall->item(CakeStack).capacity;
    ASSERT_GE(most, 2);
    fryCakes();
    EXPECT_EQ(cakes(), most);
    game.tap(slot(CakeStack));
    EXPECT_EQ(dishes(CakePlate), Dishes{FriedCake});
    EXPECT_EQ(cakes(), most - 1);
    game.tap(slot(CakeStack));
    EXPECT_EQ(cakes(), most - 1) << "the plate is full, so the cake stays on the stack";
    fryCakes();
    EXPECT_EQ(cakes(), most);
}

// One batch of the steamer or the wok fills every empty place and leaves a topped dish as it is.
TEST_F(NoodleStall, TheSteamerAndTheWokFillEveryEmptyPlace) {
    const struct {
        Food starts, tops;
        Appliance machine, places;
        int plain, topped;
    } machines[] = {{SteamedPork, Pickles, Steamer, SteamBowls, SteamedBowl, PicklesBowl},
                    {WokMeat, Peanuts, Wok, WokPlates, WokPlate, PeanutsPlate}};
    for (const auto& [starts, tops, machine, places, plain, topped] : machines) {
        SCOPED_TRACE(fmt::format("station {}", toInt(machine)));
        ASSERT_EQ(stall->item(places).slots.size(), 2u);
        tapPiles({starts});
        waitIdle(machine);
        EXPECT_EQ(dishes(places), (Dishes{plain, plain}));
        tapPiles({tops});
        game.tap(at(slot(places, 1)).dishTouch()->worldBox().centre());  // nobody wants it, so it stays
        throwAway(game, at(slot(places, 1)));
        tapPiles({starts});
        waitIdle(machine);
        EXPECT_EQ(dishes(places), (Dishes{topped, plain}));
    }
}

// The candies are the jade's: none without them, else as many as the goods' level, each to a waiting guest.
TEST_F(NoodleStall, CandiesComeFromTheGoodsAndGoToAnyWaitingGuest) {
    EXPECT_FALSE(stall->item(other(Candies)).built());
    GameControl::SetIntDataInfoValue(SaveKey::kNightGoodsLevel, 2, 100, 5);
    stall = &rebuildKitchen(game, 100);
    GoodsInfoStruct& candies = stall->item(other(Candies));
    ASSERT_TRUE(candies.built());
    EXPECT_EQ(candies.StockSum, 2);
    const Point pileAt = candies.slots[0].SlotTouchNode->worldBox().centre();
    game.tap(pileAt);
    EXPECT_EQ(candies.StockSum, 2) << "nobody waits";
    for (const int left : {1, 0}) {
        seatGuest(game, FriedCake);
        game.tap(pileAt).wait(1);
        EXPECT_EQ(candies.StockSum, left);
    }
    seatGuest(game, FriedCake);
    game.tap(pileAt);
    EXPECT_EQ(candies.StockSum, 0);
    EXPECT_FALSE(candies.stockPicture->visible()) << "an empty pile shows no number";
}

}  // namespace
