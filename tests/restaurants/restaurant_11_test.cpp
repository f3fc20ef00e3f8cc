// The waterside kitchen's own rules: sticks and toppings make the wrap, the board cuts by itself, and the sauce pot
// serves its fish or plates it.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_11.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant11;

namespace {

constexpr Spot kStick = pile(Stick);  // in a list of taps: a stick from the griddle
constexpr double kLongWait = 30;

class WatersideKitchen : public KitchenTest<11> {
protected:
    GoodsInfoStruct& board = kitchen.item(kBoard);
    GoodsInfoStruct& sauce = kitchen.item(kSaucePot);

    // A stick is fried and taken from the griddle; a pile is tapped.
    Driver& make(const std::vector<Spot>& taps) {
        for (const Spot tapped : taps) {
            if (tapped != kStick) {
                game.tap(tapped).wait(0.3);
                continue;
            }
            game.tap(kStick);
            // The tap has to find a free griddle place, because the slot found here is used
            // without a check. As each stick is taken off before the next tap, the one cooking is
            // the one just laid down, provided nothing was cooking beforehand.
            Slot& frying = *kitchen.item(Griddle).first([](const Slot& each) { return each.is(SlotState::Cooking); });
            game.waitUntil([&] { return frying.is(SlotState::Ripe); }).tap(frying.spot).wait(0.3);
        }
        return game;
    }
    std::vector<int> wraps() {
        std::vector<int> dishes;
        for (const Slot& wrap : kitchen.item(Wrappers).slots) dishes.push_back(wrap.SlotFoodId);
        return dishes;
    }
    Point middleOf(Spot spot) { return at(spot).SlotTouchNode->worldBox().centre(); }

    // The pot has to be empty on entry if a new fish is to go in: with a ripe one still there, the
    // tap leaves the cut fish on the board and the second wait ends at once with the old fish. The
    // fish is left in the pot for the caller to move.
    Slot& poachAFish() {
        Slot& pot = at(slot(FishPot));
        game.waitUntil([&] { return board.MainState == MachineState::Done; }).tap(kBoard);
        game.waitUntil([&] { return pot.is(SlotState::Ripe); });
        return pot;
    }
    // The sauce pot has to be idle beforehand. If it were still Done, the poached fish would stay
    // in its pot and the wait would end at once on the earlier fish.
    void braiseAFish() {
        game.tap(poachAFish().spot);
        game.waitUntil([&] { return sauce.MainState == MachineState::Done; });
    }
};

TEST_F(WatersideKitchen, SticksAndToppingsMakeTheWrapWhateverTheirOrder) {
    constexpr int kEmpty = kNone;
    struct Case {
        std::string_view what;
        std::vector<Spot> taps;
        std::vector<int> wraps;
    };
    const Spot scallion = pile(Scallion), sauce = pile(BeanSauce);
    // Dish numbers run in fours by sticks: (sticks - 1) * 4, plus 1 for scallion and 2 for sauce.
    // Two sticks with sauce give 4 + 2 = 6, and three with both give 8 + 3 = 11.
    const Case cases[] = {
        {"a topping waits for a stick", {scallion, kStick, scallion}, {1, kEmpty, kEmpty}},
        {"two sticks with sauce", {kStick, sauce, kStick}, {6, kEmpty, kEmpty}},
        {"three sticks with both", {scallion, kStick, sauce, kStick, scallion, kStick}, {11, kEmpty, kEmpty}},
        {"a fourth stick goes on to the next wrap", {kStick, kStick, kStick, kStick}, {8, 0, kEmpty}},
        {"a topping goes only where there is a stick", {kStick, scallion, scallion, sauce}, {3, kEmpty, kEmpty}},
        {"a second topping goes on to the next wrap that lacks it",
         {kStick, kStick, kStick, kStick, scallion, scallion, scallion},
         {9, 1, kEmpty}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (Slot& wrap : kitchen.item(Wrappers).slots)
            if (!wrap.vacant()) throwAway(game, wrap);
        make(each.taps);
        EXPECT_EQ(wraps(), each.wraps);
        int sticks = 0;
        // This turns a dish number back into sticks: 9 / 4 + 1 = 3 and 1 / 4 + 1 = 1, so the last
        // case expects four stick pictures. Empty wraps need their own branch, since 0 is itself a
        // dish: a single bare stick.
        for (const int dish : each.wraps) sticks += dish == kEmpty ? 0 : dish / 4 + 1;
        EXPECT_EQ(game.count("Ves_Foods_0_Ripe.png"), sticks) << "each wrap shows its sticks";
    }
}

TEST_F(WatersideKitchen, SticksGoToTheFirstWrapWithRoomAndWaitOnTheGriddleWhenAllAreFull) {
    // Four sticks give 8, 0 and an empty wrap. With the first thrown away, the next stick starts
    // that wrap again rather than joining the one already begun in the second.
    make(std::vector(4, kStick));
    throwAway(game, at(slot(Wrappers, 0)));
    make({kStick});
    EXPECT_EQ(wraps(), (std::vector{0, 0, kNone}));

    // The wraps hold one, one and no sticks, so they have room for 2 + 2 + 3 = 7 more.
    make(std::vector(7, kStick));
    EXPECT_EQ(wraps(), (std::vector{8, 8, 8}));
    EXPECT_FALSE(refused());
    game.tap(kStick);
    Slot& griddle = at(slot(Griddle));
    game.waitUntil([&] { return griddle.is(SlotState::Ripe); }).tap(griddle.spot).wait(0.3);
    EXPECT_TRUE(refused());
    EXPECT_TRUE(griddle.is(SlotState::Ripe)) << "the stick stays, and may burn";
}

// The first cut begins a second after the level, and the next as soon as the cut fish goes into the pot.
TEST(WatersideBoard, CutsByItselfAndAgainOnceItsFishIsTaken) {
    auto game = upgradedLevel(11, 39);
    const GoodsInfoStruct& board = game.find<KitchenFrame>()->item(kBoard);
    const Slot& pot = *game.find<KitchenFrame>()->find(slot(FishPot));
    const double start = game.seconds();
    game.waitUntil([&] { return board.MainState == MachineState::Busy; });
    EXPECT_NEAR(game.seconds() - start, 1, 0.1);
    game.waitUntil([&] { return board.MainState == MachineState::Done; });
    // The cut itself takes 2.5 seconds, after the first second of waiting.
    EXPECT_NEAR(game.seconds() - start, 3.5, 0.1);
    EXPECT_TRUE(game.host().played(toInt(Sound::Chop)));

    EXPECT_EQ(game.wait(kLongWait).find<KitchenFrame>()->item(kBoard).MainState, MachineState::Done)
        << "a cut fish waits";
    EXPECT_TRUE(pot.vacant());
    game.tap(kBoard);
    EXPECT_EQ(pot.SlotFoodId, Fish);
    EXPECT_EQ(board.MainState, MachineState::Busy) << "the next fish is on its way at once";

    game.waitUntil([&] { return board.MainState == MachineState::Done; }).tap(kBoard);
    EXPECT_EQ(board.MainState, MachineState::Done) << "the pot is taken, so the fish stays";
}

TEST_F(WatersideKitchen, TheSaucePotServesAGuestWhoWantsItsFishAndOtherwisePlatesIt) {
    struct Case {
        std::string_view what;
        bool wanted;
        int platesTaken;
    };
    for (const Case& each : {Case{"wanted", true, 0}, Case{"nobody wants it", false, 1}}) {
        SCOPED_TRACE(each.what);
        braiseAFish();
        // An empty handle stands for no guest, and the check on open dishes below then passes by
        // its first half.
        const auto guest = each.wanted ? seatGuest(game, BraisedFish) : Handle<PeopleNeedFood>{};
        game.tap(kSaucePot).wait(0.5);
        EXPECT_EQ(sauce.MainState, MachineState::Idle);
        EXPECT_EQ(kitchen.item(FishPlates).holding(BraisedFish), each.platesTaken);
        EXPECT_TRUE(!guest || guest->openDishes().empty());
        for (Slot& plate : kitchen.item(FishPlates).slots)
            if (!plate.vacant()) throwAway(game, plate);
    }
}

TEST_F(WatersideKitchen, ABusySaucePotOrAFullRowOfPlatesKeepsTheFishWhereItIs) {
    braiseAFish();
    Slot& pot = poachAFish();
    game.tap(pot.spot).wait(0.3);
    EXPECT_TRUE(refused());
    EXPECT_TRUE(pot.is(SlotState::Ripe)) << "the sauce pot still holds the last one";

    // Each pass plates one fish, and the first two braise another for the next pass. The first of
    // these uses the fish already ripe in the pot, so three fish are plated and the sauce pot ends
    // empty.
    for (int plate = 0; plate < 3; ++plate) {
        game.tap(kSaucePot).wait(0.3);
        if (plate < 2) braiseAFish();
    }
    EXPECT_EQ(kitchen.item(FishPlates).holding(BraisedFish), 3);
    braiseAFish();
    game.tap(kSaucePot).wait(0.3);
    EXPECT_EQ(sauce.MainState, MachineState::Done) << "no plate is free";
}

// A fish served from the sauce pot ends every touch of that moment; a finger that comes down later is heard again.
TEST_F(WatersideKitchen, ServingFromTheSaucePotEndsTheOtherFingersOfThatMoment) {
    braiseAFish();
    const auto guest = seatGuest(game, BraisedFish);
    // Both fingers are down before the first lifts, so the second is among the touches that
    // serving ends.
    game.down(0, middleOf(kSaucePot)).down(1, middleOf(pile(Stick))).step().up(0, middleOf(kSaucePot));
    game.up(1, middleOf(pile(Stick))).wait(0.5);
    EXPECT_TRUE(guest->openDishes().empty());
    EXPECT_EQ(kitchen.item(Griddle).holding(Stick), 0) << "the second finger was not heard";
    // The stick going on now shows that the griddle had room, so the zero above came from the
    // ended touch.
    game.tap(pile(Stick));
    EXPECT_EQ(kitchen.item(Griddle).holding(Stick), 1);
}

TEST(WatersideAtFirst, WithoutFishThereIsNoBoardNorSaucePotAndEveryPlateIsLocked) {
    auto game = Driver::inLevel({.restaurant = 11, .level = 0});
    KitchenFrame& kitchen = *game.find<KitchenFrame>();
    for (const ItemId id : {ItemId(kBoard), ItemId(kSaucePot), ItemId(FishPot), ItemId(FishPlates)})
        EXPECT_FALSE(kitchen.item(id).built());
    EXPECT_EQ(game.count("Lock_Logo_Light.png"), 3);
    // The two lock pictures are added up, so it does not matter which of them a place shows.
    EXPECT_EQ(game.count("Lock_0.png") + game.count("Lock_1.png"), 2) << "two griddle places to buy";
}

}  // namespace
