// The caravan inn's own rules: a board of at most three breads whose front one takes the toppings, the machine's
// sheets counted down in its clips, tea poured in slot order, and a steamer filled in stages.
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/assets/node_file.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_26.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant26;

namespace {

class DuneInn : public KitchenTest<26> {
protected:
    // The kitchen again, with so many of the station.
    void withSlots(int station, int count) {
        GoodsData.StationRecords[station].SlotCount = count;
        inn = &rebuildKitchen(game, 26);
    }

    GoodsInfoStruct& item(int station) { return inn->item(station); }
    Slot& on(Spot spot) { return *inn->find(spot); }
    const GoodsInfoStruct& board() { return item(Board); }
    int frontBread() { return on(slot(Board)).SlotFoodId; }
    int stock(int station) { return item(station).StockSum; }

    // Bakes a bread and moves it onto the board.
    void bakeOntoTheBoard() {
        game.tap(pile(Dough));
        const Slot& oven = on(slot(Oven));
        game.waitUntil([&] { return oven.is(SlotState::Ripe); }, 20).tap(slot(Oven));
    }

    void makeSheets() {
        game.tap(slot(SheetMachine)).waitUntil([&] { return stock(SheetMachine) > 0; }, 20);
    }

    KitchenFrame* inn = &kitchen;

    void steam() {
        tapPiles({Dates, Rice, Dates}).waitUntil([&] { return stock(Steamer) > 0; }, 20);
    }
};

// A dressing bounces the sheet's marker, and the plate under it stands still.
TEST_F(DuneInn, ADressingBouncesTheSheetAndNotThePlate) {
    makeSheets();
    game.tap(slot(SheetMachine)).wait(1);
    const Slot& plate = on(slot(Plates));
    ASSERT_EQ(plate.SlotFoodId, PlainSheet);
    for (const int dressing : {Sesame, ChilliOil}) {
        SCOPED_TRACE(testing::Message() << "pile " << dressing);
        game.tap(pile(dressing)).wait(0.05);
        EXPECT_GT(plate.SlotActNodeB->actionCount(), 0);
        EXPECT_EQ(plate.SlotNode->actionCount(), 0);
        game.wait(1);
    }
    EXPECT_EQ(plate.SlotFoodId, ChilliSheet);
}

// Whatever the board held, the bread that comes to the front after one leaves is plain and takes the lamb.
TEST_F(DuneInn, WheneverABreadLeavesTheOneInFrontIsPlainAgain) {
    for (const int breads : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << breads << " breads");
        withSlots(Board, 3);
        for (int i = 0; i < breads; ++i) bakeOntoTheBoard();
        ASSERT_EQ(board().StockSum, breads);
        EXPECT_EQ(game.count("Mo_Table.png"), breads - 1);

        makeSheets();
        game.tap(slot(SheetMachine)).tap(pile(Sesame)).tap(pile(Lamb)).tap(pile(Greens));
        EXPECT_EQ(frontBread(), WithLambAndGreens);
        game.tap(slot(Board));
        EXPECT_EQ(on(slot(Plates)).SlotFoodId, SesameWithBoth);
        EXPECT_EQ(board().StockSum, breads - 1);
        EXPECT_EQ(frontBread(), breads > 1 ? PlainBread : kNone);
        if (breads == 1) continue;
        EXPECT_TRUE(game.shows("Mo_Null.png"));
        EXPECT_EQ(game.count("Mo_RouQing.png"), 1) << "the old topping is on the plate alone";
        game.tap(pile(Lamb));
        EXPECT_EQ(frontBread(), WithLamb) << "the plain bread takes the lamb";
    }
}

TEST_F(DuneInn, ToppingsGoOnlyOnTheFrontBreadInTheirOrderAndOnlyOntoADressedPlate) {
    game.tap(pile(Lamb)).tap(pile(Greens));
    EXPECT_EQ(frontBread(), kNone) << "nothing on an empty board";
    bakeOntoTheBoard();
    game.tap(pile(Greens));
    EXPECT_EQ(frontBread(), PlainBread) << "greens wait for the lamb";
    game.tap(pile(Lamb)).tap(pile(Lamb));
    EXPECT_EQ(frontBread(), WithLamb);
    game.tap(slot(Board));
    EXPECT_EQ(board().StockSum, 1) << "no plate holds a dressed sheet";
    makeSheets();
    game.tap(slot(SheetMachine)).tap(slot(Board));
    EXPECT_EQ(board().StockSum, 1) << "a plain sheet takes no bread";
    game.tap(pile(Sesame)).tap(pile(ChilliOil)).tap(slot(Board));
    EXPECT_EQ(on(slot(Plates)).SlotFoodId, ChilliWithLamb);
    EXPECT_EQ(board().StockSum, 0);
}

TEST_F(DuneInn, ADoneBreadStaysInTheOvenWhileTheBoardIsFullAndBurnsThere) {
    for (int i = 0; i < board().capacity; ++i) bakeOntoTheBoard();
    const Slot& oven = on(slot(Oven));
    game.tap(pile(Dough)).waitUntil([&] { return oven.is(SlotState::Ripe); }, 20).tap(slot(Oven));
    EXPECT_TRUE(oven.is(SlotState::Ripe));
    EXPECT_EQ(board().StockSum, board().capacity);
    game.waitUntil([&] { return oven.is(SlotState::Burnt); }, 30);
}

// Its clips alone show how many sheets are left, and the bubble asks for more after the last. It starts at its first
// frame, and the count's clip plays only as a sheet is taken.
TEST_F(DuneInn, TheMachineCountsItsSheetsDownInItsClips) {
    const GoodsInfoStruct& machine = item(SheetMachine);
    const auto clip = [&machine] { return dynamic_cast<NodeTree&>(*machine.MainActNode).clip(); };
    EXPECT_TRUE(machine.RepairLogoNode->visible()) << "it starts empty";
    EXPECT_EQ(clip(), "");
    makeSheets();
    EXPECT_EQ(clip(), "CookingComplete");
    EXPECT_FALSE(machine.RepairLogoNode->visible());
    EXPECT_TRUE(game.shows("Sheets_3.png"));
    for (const int left : {2, 1, 0}) {
        game.tap(slot(SheetMachine)).wait(0.1);
        EXPECT_EQ(machine.StockSum, left);
        EXPECT_EQ(game.shows(fmt::format("Sheets_{}.png", left)), left > 0);
        EXPECT_EQ(clip(), fmt::format("Sum{}", left));
    }
    EXPECT_TRUE(machine.RepairLogoNode->visible());
    EXPECT_EQ(item(Plates).holding(PlainSheet), 3);
}

// The pot pours into the lowest bowl that is empty or holds twists; only plain tea takes the fruit.
TEST_F(DuneInn, TeaGoesIntoTheLowestBowlThatTakesIt) {
    const struct {
        std::vector<int> before;  // what the bowls hold, from the first
        std::vector<int> after;
    } cases[] = {
        {{kNone, TwistsAlone}, {PlainTea, TwistsAlone}},
        {{TwistsAlone, kNone}, {TeaOnTwists, kNone}},
        {{PlainTea, TwistsAlone}, {PlainTea, TeaOnTwists}},
    };
    game.tap(slot(TeaPot));
    EXPECT_TRUE(game.shows("GuoYc_Init.png")) << "the badge comes up empty while the tea brews";
    for (const auto& [before, after] : cases) {
        withSlots(Bowls, 2);
        GoodsInfoStruct& bowls = item(Bowls);
        for (std::size_t i = 0; i < before.size(); ++i) bowls.slots[i].SlotFoodId = before[i];
        game.tap(slot(TeaPot)).waitUntil([&] { return stock(TeaPot) > 0; }, 20).tap(slot(TeaPot));
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(bowls.slots[i].SlotFoodId, after[i]) << "bowl " << i;
    }
    game.tap(pile(Fruit)).tap(pile(Fruit));
    EXPECT_EQ(on(slot(Bowls, 0)).SlotFoodId, TeaWithFruit);
    EXPECT_EQ(on(slot(Bowls, 1)).SlotFoodId, TeaOnTwists) << "tea on twists takes no fruit";
}

// Dates, then rice, then dates again to start it; nothing goes in while it steams or still has cake.
TEST_F(DuneInn, TheSteamerIsFilledInStagesAndSharedOutToTheEnd) {
    const GoodsInfoStruct& steamer = item(Steamer);
    const struct {
        std::vector<int> piles;
        int stage;
        MachineState state;
    } stages[] = {
        {{Rice}, SteamerEmpty, MachineState::Idle},
        {{Dates}, DatesIn, MachineState::Idle},
        {{Dates}, DatesIn, MachineState::Idle},
        {{Rice}, RiceIn, MachineState::Idle},
        {{Rice}, RiceIn, MachineState::Idle},
        {{Dates}, RiceIn, MachineState::Busy},
        {{Dates, Rice, Dates}, RiceIn, MachineState::Busy},
    };
    for (const auto& [piles, stage, state] : stages) {
        tapPiles(piles);
        EXPECT_EQ(steamer.MainFoodId, stage);
        EXPECT_EQ(steamer.MainState, state);
    }
    game.waitUntil([&] { return steamer.StockSum > 0; }, 20);
    EXPECT_EQ(steamer.MainFoodId, Steamed);
    tapPiles({Dates, Rice});
    EXPECT_EQ(steamer.MainFoodId, Steamed) << "not while cake is left";

    tapPiles({CakeBowls, CakePlates, CakeBowls});
    for (int i = 0; i < 3; ++i) game.tap(slot(Steamer));
    const std::vector<int> served = {CakeInBowl, CakeOnPlate, CakeInBowl};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(on(slot(CakeSlots, i)).SlotFoodId, served[i]);
    EXPECT_EQ(steamer.StockSum, 0);
    EXPECT_EQ(steamer.MainFoodId, SteamerEmpty);
    EXPECT_FALSE(game.shows("Gao_Mi.png"));
    game.tap(pile(Dates));
    EXPECT_EQ(steamer.MainFoodId, DatesIn) << "an emptied steamer is filled again";
}

// Without bowls or cake places, their piles and the steamer set nothing out and nothing fails.
TEST_F(DuneInn, PilesOfVesselsThatAreNotBuiltDoNothing) {
    GoodsData.StationRecords[Bowls].SlotCount = 0;
    withSlots(CakeSlots, 0);
    steam();
    tapPiles({Twists, Fruit, CakePlates, CakeBowls}).tap(slot(Steamer));
    EXPECT_FALSE(item(Bowls).built());
    EXPECT_FALSE(item(CakeSlots).built());
    EXPECT_EQ(item(Steamer).StockSum, 3) << "no cake was taken";
    EXPECT_EQ(game.count("Lock_Logo_Red_Light.png"), 3);
}

// The first lesson leaves its guest waiting for the plate; once it is over, that guest's patience runs out as anyone's.
TEST(DuneInnFirstLesson, ItsGuestLosesPatienceOnceTheLessonIsOver) {
    auto game = Driver::inLevel({.restaurant = 26, .level = 0});
    const SceneGame& host = *game.find<SceneGame>();
    Autoplayer cook(game);
    cook.playUntil([&] { return !host.BoolTeach; });
    const auto open =
        std::ranges::find_if(host.PeopleNeedNode, [](const auto& need) { return need && need->BoolNeedOpen; });
    ASSERT_NE(open, host.PeopleNeedNode.end()) << "the lesson ends before its dish is served";
    const Handle<PeopleNeedFood> guest = *open;
    game.waitUntil([&] { return !guest; }, 200);
}

}  // namespace
