// Spring's own rules: the mould box's blocks shown by its clips, bowl toppings in any order, one fryer batch for every
// empty plate, a sauce that closes a plate, and the lidded pot's two simmers.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/records.h"
#include "restaurants/restaurant_22.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant22;

namespace {

// These tests cook in Spring's kitchen by taps and fixed waits, then compare the food, the stock
// and the pictures shown. A test may change the station records or the available foods and build
// the kitchen again; the helpers then read the newest one, and the fixture's own until then.
// References taken from a kitchen belong to that kitchen, so they are fetched after the rebuild.
// Fresh kitchens also keep the cases of a table apart.
class SpringKitchen : public KitchenTest<22> {
protected:
    // The kitchen again, from `GoodsData` as the test has changed it.
    KitchenFrame& rebuild() { return *(spring_ = &rebuildKitchen(game, 22)); }
    KitchenFrame& spring() { return spring_ ? *spring_ : kitchen; }
    // The station must be built, as the result of find is dereferenced unchecked.
    Slot& on(Spot spot) { return *spring().find(spot); }

    int blocksShown() const { return game.count("Mould_Block.png"); }
    int platesHolding(int dish) { return spring().item(Plates).holding(dish); }
    MachineState potState() { return spring().item(LiddedPot).MainState; }
    // The first tap starts a batch, the wait lets it finish, and the second serves it. The fryer
    // must be empty at the start; with no empty plate the batch is still in it at the end.
    void fry() { game.tap(slot(Fryer)).wait(8).tap(slot(Fryer)); }

private:
    // Null until the first rebuild.
    KitchenFrame* spring_ = nullptr;
};

TEST_F(SpringKitchen, TheMouldBoxShowsEachBlockLeftAndFermentsAgainOnlyWhenEmpty) {
    game.tap(pile(Tofu)).wait(9);
    ASSERT_EQ(stockOf(MouldBox), 3);
    EXPECT_EQ(blocksShown(), 3);
    game.tap(pile(Tofu));
    EXPECT_TRUE(kitchen.item(MouldBox).idle()) << "a box that holds blocks does not start again";

    // Each tap moves one block to a pan, and the short wait lets the box's pictures catch up
    // before they are counted.
    for (const int left : {2, 1, 0}) {
        game.tap(slot(MouldBox)).wait(0.5);
        EXPECT_EQ(stockOf(MouldBox), left);
        EXPECT_EQ(blocksShown(), left);
    }
    EXPECT_EQ(kitchen.item(Pans).holding(Tofu), 3) << "each block went into a pan of its own";
    game.tap(pile(Tofu));
    EXPECT_FALSE(kitchen.item(MouldBox).idle());
}

TEST_F(SpringKitchen, BowlToppingsGoOnOnceEachInAnyOrderAndCorianderSitsBesideTheBeanPaste) {
    // Coriander is drawn at place 1 whenever bean paste is in the bowl, even if the paste came
    // second, and at place 0 otherwise. The repeated paste in the third case changes nothing, so
    // the dish stays 4.
    const struct {
        std::vector<int> piles;
        int dish;
        std::string_view coriander;
    } cases[] = {
        {{Coriander}, 2, "Add_DF_Xc_0.png"},
        {{Coriander, BeanPaste}, 4, "Add_DF_Xc_1.png"},
        {{BeanPaste, Coriander, BeanPaste}, 4, "Add_DF_Xc_1.png"},
        {{ChilliOil, Coriander}, 6, "Add_DF_Xc_0.png"},
        {{ChilliOil, Coriander, BeanPaste}, TofuWithEverything, "Add_DF_Xc_1.png"},
    };
    for (const auto& [piles, dish, coriander] : cases) {
        SCOPED_TRACE(testing::Message() << "dish " << dish);
        const Slot& bowl = *rebuild().find(slot(Bowls));
        // One block goes all the way: fermented, put in a pan, fried, and tapped into the bowl.
        game.tap(pile(Tofu)).wait(9).tap(slot(MouldBox)).wait(8).tap(slot(Pans));
        ASSERT_EQ(bowl.SlotFoodId, PlainTofu);
        tapPiles(piles);
        EXPECT_EQ(bowl.SlotFoodId, dish);
        EXPECT_EQ(game.count(coriander), 1);
        // Paste laid after coriander must move its picture, not add a second one.
        EXPECT_EQ(game.count("Add_DF_Xc_0.png") + game.count("Add_DF_Xc_1.png"), 1);
    }
}

// A batch fills as many plates as stand empty, whatever their number; with none it stays in the fryer.
TEST_F(SpringKitchen, OneBatchFillsEveryEmptyPlateOrStaysInTheFryer) {
    for (const int plates : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << plates << " plates");
        // The count is read when the kitchen is built, so it is set before the rebuild.
        GoodsData.StationRecords[Plates].SlotCount = plates;
        rebuild();
        fry();
        EXPECT_EQ(platesHolding(PlainPotatoes), plates);
        // Every plate is full by now, so the serving tap at the end of fry() leaves this batch in
        // the fryer.
        fry();
        EXPECT_TRUE(on(slot(Fryer)).is(SlotState::Ripe)) << "no empty plate, so the batch is kept";
        sounds();
        game.tap(slot(Fryer));
        EXPECT_EQ(sounds(), (std::map<Sound, int>{{Sound::TakeFood, 1}})) << "heard as any tap on it, nothing shakes";
        // With one plate emptied, the kept batch fills that plate alone and still leaves the fryer
        // bare: a batch is spent whole, however few plates it fills.
        throwAway(game, on(slot(Plates, plates - 1)));
        game.tap(slot(Fryer));
        EXPECT_TRUE(on(slot(Fryer)).vacant());
        EXPECT_EQ(platesHolding(PlainPotatoes), plates);
    }
}

TEST_F(SpringKitchen, TheSauceNamesThePlateReplacesItsToppingsAndClosesIt) {
    // The picture follows from sauce and toppings together: peanuts with cumin salt are dish 12
    // and show Z_H.png, while no topping with the same sauce shows Z_T.png.
    const struct {
        std::vector<int> toppings;
        Food sauce;
        int dish;
        std::string_view picture;
    } cases[] = {
        {{}, CuminSalt, CuminPotatoes, "Z_T.png"},
        {{Scallions}, ChilliFlakes, 13, "L_S.png"},
        {{Peanuts}, CuminSalt, 12, "Z_H.png"},
        {{Peanuts, Scallions}, ChilliFlakes, ChilliWithBoth, "L_SH.png"},
    };
    for (const auto& [toppings, sauce, dish, picture] : cases) {
        SCOPED_TRACE(testing::Message() << "dish " << dish);
        // With a single plate, every topping and sauce can only be meant for that one.
        GoodsData.StationRecords[Plates].SlotCount = 1;
        const Slot& plate = *rebuild().find(slot(Plates));
        fry();
        tapPiles(toppings);
        game.tap(pile(sauce));
        EXPECT_EQ(plate.SlotFoodId, dish);
        EXPECT_TRUE(game.shows(picture));
        EXPECT_FALSE(game.shows("Tdp_Sc.png") || game.shows("Tdp_Hd.png") || game.shows("Tdp_Main.png"));
        // Both sauces are tried again along with both toppings. The single child shows that one
        // picture stands for the whole plate and that nothing was laid over it.
        tapPiles({Scallions, Peanuts, CuminSalt, ChilliFlakes});
        EXPECT_EQ(plate.SlotFoodId, dish) << "nothing goes on after the sauce";
        EXPECT_EQ(plate.SlotNode->children().size(), 1U);
    }
}

TEST_F(SpringKitchen, ThePotSimmersTwiceInTurnAndLadlesOntoThePlatesSetInTheRack) {
    GoodsInfoStruct& pot = kitchen.item(LiddedPot);
    // A reference to the slot's own handle, so it follows the steam as it comes and goes. The
    // plain pointer taken below remembers the first puff for comparison.
    const Handle<>& steam = pot.slots[0].SmokeNode;
    game.tap(pile(Mushrooms));
    EXPECT_EQ(potState(), MachineState::Idle) << "no second simmer before the first";
    game.tap(pile(EggsAndBroth));
    const Node* firstPuff = steam;
    ASSERT_TRUE(firstPuff) << "the first simmer steams";
    game.wait(8);
    EXPECT_EQ(potState(), MachineState::Waiting);
    // While the pot waits for its mushrooms, the first pile must not restart it.
    game.tap(pile(EggsAndBroth));
    EXPECT_EQ(potState(), MachineState::Waiting);
    game.tap(pile(Mushrooms)).wait(8);
    ASSERT_EQ(potState(), MachineState::Done);
    EXPECT_EQ(steam.get(), firstPuff) << "the same steam through both simmers, with no second puff";
    EXPECT_EQ(pot.StockSum, pot.capacity);
    EXPECT_TRUE(game.shows("Kitchens/Yx_Complete.png"));
    game.tap(pile(EggsAndBroth));
    EXPECT_EQ(potState(), MachineState::Done) << "a full pot does not start again";

    game.tap(slot(LiddedPot));
    EXPECT_EQ(pot.StockSum, pot.capacity) << "no plate is set in the rack";
    const int plates = static_cast<int>(kitchen.item(PlateRack).slots.size());
    for (int i = 0; i < plates; ++i) game.tap(pile(PotPlates));
    // Runs once for each portion, even if the plates run out sooner. The later taps then change
    // nothing, and the picture must still match what is left.
    for (int i = 0; i < pot.capacity; ++i) {
        game.tap(slot(LiddedPot)).wait(0.3);
        const int left = pot.StockSum;
        EXPECT_EQ(game.shows(fmt::format("Kitchens/Repair_Id_6_Max_{}_Sum.png", left)), left > 0) << left << " left";
        EXPECT_FALSE(game.shows("Kitchens/Yx_Complete.png"));
    }
    // With three plates, a pot of four would give three stews and keep one portion, so it would
    // stay Done and go on steaming.
    EXPECT_EQ(kitchen.item(PlateRack).holding(PotStew), std::min(plates, pot.capacity));
    EXPECT_EQ(pot.StockSum, std::max(0, pot.capacity - plates));
    EXPECT_EQ(potState() == MachineState::Idle, pot.StockSum == 0) << "an empty pot simmers anew";
    EXPECT_EQ(steam != nullptr, pot.StockSum > 0) << "the steam stays until the pot is empty";
}

// Without the pot, its piles start nothing and the rack shows only padlocks.
TEST_F(SpringKitchen, ThePotsPilesDoNothingWhereThePotIsNotBuilt) {
    // The pot is built only where its plates are available. item() still gives a station that is
    // not built, so built() is what tells them apart.
    GoodsData.FoodAvailable[PotPlates] = false;
    ASSERT_FALSE(rebuild().item(LiddedPot).built());
    // With a pot, the first two taps would at least start a simmer, and the wait gives one time to
    // show.
    tapPiles({EggsAndBroth, Mushrooms, EggsAndBroth}).wait(10);
    EXPECT_FALSE(spring().item(LiddedPot).built());
    EXPECT_EQ(game.count("Lock_Logo_Light.png"), 3) << "on each of the rack's places";
}

}  // namespace
