// The jade town's own rules: the pork board's portions, the noodle pot's stages, the steamer's two steamings, the
// plates of sauce and toppings, and nothing done on a station that is not built.
#include <gtest/gtest.h>

#include "data/records.h"
#include "restaurants/restaurant_20.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant20;

namespace {

class JadeKitchen : public KitchenTest<20> {
protected:
    Slot& pot(int i) { return at(slot(Pot, i)); }
    Slot& steamer(int i) { return at(slot(Steamer, i)); }
    Slot& plate() { return at(other(Plates)); }

    void cutPork() {
        tapEach({slot(Board)});
        game.waitUntil([this] { return kitchen.item(Board).idle(); }, 10);
    }
    // Pork fried in each of the first pots, cut first if the board is bare.
    void fryPork(int pots) {
        for (int i = 0; i < pots; ++i) {
            if (stockOf(Board) == 0) cutPork();
            tapEach({slot(Board)});
        }
        game.waitUntil([&] { return pot(pots - 1).is(SlotState::Ripe); }, 10);
    }
    void steamAll() {
        game.waitUntil([this] { return std::ranges::none_of(kitchen.item(Steamer).slots, cooking); }, 15);
    }
    static bool cooking(const Slot& s) { return s.is(SlotState::Cooking); }
    // The kitchen again, with the station not yet built.
    KitchenFrame& without(Appliance station) {
        GoodsData.StationRecords[station].SlotCount = 0;
        KitchenFrame& town = rebuildKitchen(game, 20);
        EXPECT_EQ(town.find(slot(station)), nullptr);
        return town;
    }
    // The sauce cooked and poured on its counter.
    void makeSauce(Food sauce) {
        tapEach({pile(sauce)});
        game.waitUntil([this] { return at(slot(SaucePot)).is(SlotState::Ripe); }, 15);
        tapEach({slot(SaucePot)});
    }
};

TEST_F(JadeKitchen, TheBoardCutsAFullStockOfSixAndShowsWhatIsLeft) {
    GoodsInfoStruct& board = kitchen.item(Board);
    ASSERT_EQ(board.capacity, 6) << "more portions than a station has slots";
    EXPECT_EQ(stockOf(Board), 0);
    EXPECT_TRUE(game.shows("Pile_Rou.png"));
    cutPork();
    EXPECT_EQ(stockOf(Board), 6);
    EXPECT_FALSE(game.shows("Pile_Rou.png"));
    EXPECT_GT(board.stockPicture->actionCount(), 0) << "the cut pork bounces";
    EXPECT_EQ(board.slots[0].SlotNode->actionCount(), 0) << "on a board that stays still";

    // After each portion into a pot: what the board shows.
    const std::string_view left[] = {"P_R_3.png", "P_R_3.png", "P_R_2.png", "P_R_2.png", "P_R_1.png", "Pile_Rou.png"};
    for (const std::string_view picture : left) {
        SCOPED_TRACE(picture);
        tapEach({slot(Board)});
        EXPECT_TRUE(game.shows(picture));
        EXPECT_TRUE(kitchen.item(Pot).idle()) << "each pot fries on its own";
        game.waitUntil([this] { return pot(0).is(SlotState::Ripe); }, 10);
        kitchen.OverUsePropId(Rescue::Scorch);  // which empties the pots of pork that is done
        ASSERT_TRUE(pot(0).vacant());
    }
    EXPECT_EQ(stockOf(Board), 0);

    // Pork is cut only on a bare board: with every pot full, a tap does nothing.
    cutPork();
    tapEach({slot(Board), slot(Board), slot(Board)});
    tapEach({slot(Board)});
    EXPECT_EQ(stockOf(Board), 3);
    EXPECT_TRUE(board.idle());
}

TEST_F(JadeKitchen, NoodlesGoOnlyOnFriedPorkAndTakeOneExtraBeforeTheirLastBoil) {
    fryPork(2);
    tapPiles({Scallions});
    EXPECT_EQ(pot(0).SlotFoodId, kNone) << "no extra before the noodles";
    tapEach({pile(Noodles), pile(Noodles), pile(Noodles)});
    EXPECT_TRUE(pot(0).is(SlotState::Waiting) && pot(1).is(SlotState::Waiting));
    EXPECT_EQ(pot(0).SlotFoodId, PlainNoodles);
    EXPECT_TRUE(pot(2).vacant()) << "noodles go on pork alone";

    tapEach({pile(Mushrooms), pile(Scallions), pile(Scallions)});
    EXPECT_EQ(pot(0).SlotFoodId, WithMushrooms) << "the lowest pot takes the first extra, and keeps it";
    EXPECT_EQ(pot(1).SlotFoodId, WithScallions);

    // The last boil is as short for every pot, and the bowl then goes on the rack.
    game.tap(slot(Pot, 1));
    const double started = game.seconds();
    game.waitUntil([this] { return pot(1).is(SlotState::Ripe); }, 5);
    EXPECT_NEAR(game.seconds() - started, GameSceneCommon::secondsFor(1) + GameSceneCommon::kSettleSeconds, 0.05);
    tapEach({slot(Pot, 1)});
    EXPECT_TRUE(pot(1).vacant());
    EXPECT_EQ(at(slot(NoodleBowls)).SlotFoodId, WithScallions);
    EXPECT_TRUE(game.shows("Fen_1.png"));

    // The rescue from scorching takes fried pork that waits for its noodles, but not noodles that wait for a boil.
    fryPork(3);
    kitchen.OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(pot(0).is(SlotState::Waiting));
    EXPECT_TRUE(pot(1).vacant() && pot(2).vacant());
}

TEST_F(JadeKitchen, DumplingsSteamTwiceAndTheSwitchStartsWhicheverStepEachPlaceWaitsFor) {
    tapEach({pile(Dumplings), slot(Switch)});
    EXPECT_TRUE(kitchen.item(Steamer).idle()) << "each place steams on its own";
    steamAll();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(steamer(i).is(SlotState::Waiting));
    EXPECT_TRUE(game.shows("Li_Ing.png"));

    // One place steamed again by a tap of its own, and bowled; the others wait with their skins set.
    tapEach({slot(Steamer, 0)});
    steamAll();
    ASSERT_TRUE(steamer(0).is(SlotState::Ripe));
    at(slot(DumplingBowls, 1)).SlotFoodId = at(slot(DumplingBowls, 2)).SlotFoodId = SteamedDumplings;
    tapEach({slot(Steamer, 0)});
    EXPECT_TRUE(steamer(0).vacant());
    EXPECT_EQ(at(slot(DumplingBowls)).SlotFoodId, SteamedDumplings);

    // Refilled, the first place sets its skin while the others cook their filling.
    tapEach({pile(Dumplings), slot(Switch)});
    steamAll();
    EXPECT_TRUE(steamer(0).is(SlotState::Waiting));
    EXPECT_TRUE(steamer(1).is(SlotState::Ripe) && steamer(2).is(SlotState::Ripe));
    EXPECT_TRUE(game.shows("Li_Com.png"));

    // Three places done and no bowl free: the first bowl shakes. With one free, only the tapped place gives.
    tapEach({slot(Switch)});
    steamAll();
    game.host().takeEvents();
    tapEach({slot(Steamer, 2)});
    EXPECT_TRUE(refused());
    EXPECT_TRUE(steamer(2).is(SlotState::Ripe));
    at(slot(DumplingBowls, 1)).SlotFoodId = kNone;
    tapEach({slot(Steamer, 2)});
    EXPECT_TRUE(steamer(2).vacant());
    EXPECT_TRUE(steamer(0).is(SlotState::Ripe) && steamer(1).is(SlotState::Ripe));
    EXPECT_EQ(at(slot(DumplingBowls, 1)).SlotFoodId, SteamedDumplings);
}

TEST_F(JadeKitchen, WithNoRackForThemDoneDumplingsStayAndNothingShakes) {
    KitchenFrame& town = without(DumplingBowls);
    tapEach({pile(Dumplings), slot(Switch)});
    game.wait(8);
    tapEach({slot(Switch)});
    game.wait(8);
    ASSERT_TRUE(town.find(slot(Steamer))->is(SlotState::Ripe));
    game.host().takeEvents();
    tapEach({slot(Steamer)});
    EXPECT_FALSE(refused());
    EXPECT_TRUE(town.find(slot(Steamer))->is(SlotState::Ripe));
}

TEST_F(JadeKitchen, APlateIsASauceAndItsToppingsAndASauceAloneIsNoDish) {
    struct Case {
        Food sauce;
        std::vector<int> toppings;
        int dish;
    };
    const Case cases[] = {
        {Chillies, {}, kNone},    {Chillies, {Tofu, Peanuts}, 8},          {Chillies, {Peanuts, Tofu, Cucumber}, 10},
        {Sesame, {Cucumber}, 12}, {Sesame, {Tofu, Cucumber, Peanuts}, 17},
    };
    for (const Food sauce : {Chillies, Sesame}) makeSauce(sauce);
    EXPECT_EQ(stockOf(ChilliCounter), 6);
    EXPECT_EQ(stockOf(SesameCounter), 6);
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "dish " << each.dish);
        tapEach({slot(each.sauce == Chillies ? ChilliCounter : SesameCounter)});
        tapPiles(each.toppings);
        if (!each.toppings.empty()) tapPiles({each.toppings[0]});  // a topping goes on once
        EXPECT_EQ(plate().SlotFoodId, each.dish);
        EXPECT_EQ(kitchen.ClickPeoplGoods(plate()), each.dish);
        throwAway(game, plate());
        EXPECT_TRUE(plate().vacant());
    }
    EXPECT_EQ(stockOf(ChilliCounter), 3);
    EXPECT_TRUE(game.shows("L_Num_3.png"));

    // A new batch of sauce fills the counter in place of what was left.
    makeSauce(Chillies);
    EXPECT_EQ(stockOf(ChilliCounter), 6);
}

TEST_F(JadeKitchen, SaucesWaitForASaucePotThatIsBuilt) {
    KitchenFrame& town = without(SaucePot);
    tapEach({pile(Chillies), pile(Sesame)});
    game.wait(10);
    EXPECT_EQ(town.item(ChilliCounter).StockSum, 0);
    EXPECT_EQ(town.item(SesameCounter).StockSum, 0);
    EXPECT_FALSE(game.shows("Menu_Id_5_Init.png") || game.shows("Menu_Id_6_Init.png"));
}

}  // namespace
