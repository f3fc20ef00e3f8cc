// The garden kitchen's own rules: the stock of chickens, toppings by the piece, and plates that are set out first.
#include <gtest/gtest.h>

#include "restaurants/restaurant_05.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant05;

namespace {

using GardenKitchen = KitchenTest<5>;

TEST_F(GardenKitchen, ChickensRunOutAndAreKeptWhileNoBoardIsFree) {
    // Three taps use up the stock of three, one chicken for each board, and the refill sign
    // appears.
    for (int i = 0; i < 3; ++i) game.tap(slot(ChickenStock));
    EXPECT_TRUE(game.shows("RepleniNode.png"));
    // The fourth tap starts the refill and clears the sign. The fifth comes 1 second in, while the
    // stock is still 0, and gets nothing.
    game.tap(slot(ChickenStock)).wait(1).tap(slot(ChickenStock));
    EXPECT_FALSE(game.shows("RepleniNode.png"));
    EXPECT_EQ(stockOf(ChickenStock), 0);

    // The stock is full again, but three chickens occupy the boards, so the tap must leave all 3
    // where they are.
    game.wait(4).tap(slot(ChickenStock));
    EXPECT_EQ(game.count("Add_Foods_ID_0.png"), 3);
    EXPECT_EQ(game.count("Pile_0_Bai.png"), 3);
    EXPECT_FALSE(game.shows("Kitchens_ID_1.png"));

    throwAway(game, at(slot(Boards, 1)));
    game.tap(slot(ChickenStock));
    EXPECT_TRUE(at(slot(Boards, 1)).is(SlotState::Cooking));
    // One board was freed, so one chicken leaves: 3 - 1 = 2.
    EXPECT_EQ(stockOf(ChickenStock), 2);
}

TEST_F(GardenKitchen, APieceLeavesItsTrayOnlyForAPlateThatLacksIt) {
    // The oil tray is tapped before the oil pot has run, so the carved chicken gets nothing from
    // it.
    game.tap(slot(GingerBoard)).tap(slot(ChickenStock)).tap(slot(ChickenStock)).wait(4).tap(kOilTray);
    EXPECT_EQ(at(slot(Boards)).SlotFoodId, CarvedChicken);
    game.tap(slot(OilPot)).wait(4).tap(kOilTray);
    // Board 0 already has oil, so the first ginger makes it 3; the second makes the plain board 1
    // a 1. The third finds no plate lacking ginger and stays: the trays end at 3 - 2 = 1 ginger
    // and 3 - 1 = 2 oil.
    for (int i = 0; i < 3; ++i) game.tap(kGingerTray);
    EXPECT_EQ(at(slot(Boards, 0)).SlotFoodId, 3);
    EXPECT_EQ(at(slot(Boards, 1)).SlotFoodId, 1);
    EXPECT_EQ(game.count("Pile_Bai_J.png"), 1);
    EXPECT_EQ(game.count("Pile_Bai_X.png"), 2);
}

TEST_F(GardenKitchen, AbaloneNeedsAPlateAndItsToppingsNeedAbalone) {
    game.tap(pile(Abalone)).tap(slot(CarrotBoard)).wait(4).tap(slot(Ovens));
    EXPECT_TRUE(refused());
    // A bare plate takes neither topping, so the carrot stock stays at 3. The plate also survives
    // the trash: the abalone lands on it below with no new plate set out.
    game.tap(pile(Plate)).tap(pile(Broccoli)).tap(kCarrotTray);
    throwAway(game, at(slot(Plates)));
    EXPECT_EQ(stockOf(CarrotBoard), 3);

    game.wait(1).tap(slot(Ovens));
    EXPECT_EQ(at(slot(Plates)).SlotFoodId, PlainAbalone);
    game.tap(pile(Broccoli)).tap(kCarrotTray);
    EXPECT_EQ(at(slot(Plates)).SlotFoodId, 9);
    throwAway(game, at(slot(Plates)));
    EXPECT_FALSE(game.shows("Kitchens_ID_6.png"));
}

TEST_F(GardenKitchen, GreensTakeGarlicInTurnAndCanBeTrashedButPuddingCannot) {
    // The two garlic taps go to two different portions of greens, since the second would be lost
    // if it went to the first again.
    game.tap(slot(Wok)).tap(slot(PuddingSteamer)).wait(4).tap(pile(Garlic)).tap(pile(Garlic));
    EXPECT_EQ(kitchen.item(Wok).holding(GarlicGreens), 2);
    throwAway(game, at(slot(Wok)));
    throwAway(game, at(slot(PuddingSteamer)));
    // One portion of greens has gone and 2 are left, while the pudding still shows all 3.
    EXPECT_EQ(game.count("Ves_Foods_ID_4.png"), 2);
    EXPECT_EQ(game.count("Ves_Foods_ID_8.png"), 3);
}

TEST(GardenKitchenAtFirst, PlacesAreLockedOnlyOnceTheirDishIsOffered) {
    // Both levels show two red locks, so the total alone proves nothing: at level 0 neither is on
    // the plates, at level 6 both are.
    for (const auto& [level, lockedPlates] : {std::pair{0, 0}, {6, 2}}) {
        auto game = Driver::inLevel({.restaurant = 5, .level = level});
        EXPECT_EQ(game.count("Lock_Logo_Red.png"), 2);
        // The picture does not tell whose place is locked, so the plates are recognised by an x
        // within 8 points of 708.
        const auto onPlates = [](const Sprite* lock) { return std::abs(lock->position().x - 708) < 8; };
        EXPECT_EQ(std::ranges::count_if(padlocks(), onPlates), lockedPlates);
    }
}

}  // namespace
