// The tofu shop's own rules: two kinds of bowl, toppings that follow the orders, and soup made in two steps.
#include <gtest/gtest.h>

#include "restaurants/restaurant_04.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant04;

namespace {

// Drives the shop with taps on piles and slots, then compares the food ids in the bowls or counts
// pictures on screen. The topping tests first fill all the bowls with tofu and then seat guests,
// because the open orders decide whether a bowl takes a topping. The filling test lays out both
// kinds of bowl by hand, and the soup test works the pot alone.
class TofuShop : public KitchenTest<4> {
protected:
    void fillEveryBowlWithTofu() {
        // A round sets out one bowl and starts one pot, so that after the wait there is a waiting
        // bowl for each of the three pots emptied below.
        for (int i = 0; i < 3; ++i) game.tap(pile(TofuBowl)).tap(pile(Tofu));
        game.wait(4);
        for (int i = 0; i < 3; ++i) game.tap(slot(TofuPots, i));
    }

    // The ids come in slot order, so comparing the list also checks which bowl has changed; a bowl
    // without food reads kNone.
    std::vector<int> bowls() {
        std::vector<int> dishes;
        for (const Slot& place : kitchen.item(Bowls).slots) dishes.push_back(place.SlotFoodId);
        return dishes;
    }
};

using Dishes = std::vector<int>;

TEST_F(TofuShop, AToppingIsTakenOnlyAsOftenAsItIsWanted) {
    fillEveryBowlWithTofu();
    game.tap(pile(Scallion));
    EXPECT_EQ(bowls(), (Dishes{PlainTofu, PlainTofu, PlainTofu}));

    seatGuest(game, WithScallion);
    // One order wants scallion, so the second scallion tap finds the need already met, and chilli
    // and mushroom change nothing.
    game.tap(pile(Scallion)).tap(pile(Scallion)).tap(pile(Chilli)).tap(pile(Mushroom));
    EXPECT_EQ(bowls(), (Dishes{WithScallion, PlainTofu, PlainTofu}));
}

TEST_F(TofuShop, ASecondToppingCompletesABowlAndDoesNotCountForASingleOne) {
    fillEveryBowlWithTofu();
    seatGuest(game, WithChilli);
    seatGuest(game, WithBoth);
    // The two chillies go to bowls 0 and 1, one for each order. Serving bowl 0 and refilling it
    // puts a plain bowl ahead of the chilli one, so the next scallion must choose bowl 1 by need
    // and not by position.
    game.tap(pile(Chilli)).tap(pile(Chilli)).tap(slot(Bowls, 0)).wait(1).tap(pile(TofuBowl)).tap(pile(Tofu));
    game.wait(4).tap(slot(TofuPots));
    ASSERT_EQ(bowls(), (Dishes{PlainTofu, WithChilli, PlainTofu}));
    game.tap(pile(Scallion));
    EXPECT_EQ(bowls(), (Dishes{PlainTofu, WithBoth, PlainTofu}));

    // The guest who wanted both leaves unserved, and that bowl is left over.
    game.waitUntil([this] { return game.find<SceneGame>()->BoolPeopleNeedFoodSumAll(WithBoth) == 0; }, 120).wait(5);
    seatGuest(game, WithScallion);
    // The leftover WithBoth bowl must not count as a WithScallion one; if it did, this tap would
    // do nothing.
    game.tap(pile(Scallion));
    EXPECT_EQ(bowls(), (Dishes{WithScallion, WithBoth, PlainTofu}));
}

TEST_F(TofuShop, AFillingGoesOnlyIntoItsOwnKindOfBowl) {
    // Soup bowls take all three places, so the tofu bowl tapped next finds no room and the ripe
    // tofu has to stay in its pot.
    for (int i = 0; i < 3; ++i) game.tap(pile(SoupBowl));
    game.tap(pile(TofuBowl)).tap(pile(Tofu)).tap(pile(ShrimpBalls)).wait(4).tap(slot(TofuPots));
    EXPECT_TRUE(refused());
    EXPECT_TRUE(kitchen.find(slot(TofuPots))->is(SlotState::Ripe));

    throwAway(game, *kitchen.find(slot(Bowls, 2)));
    // Tofu goes to the freed place 2, past two empty soup bowls, and the balls take the first of
    // those. Bowl 1 stays empty.
    game.tap(pile(TofuBowl)).tap(slot(TofuPots)).tap(slot(BallPots));
    EXPECT_EQ(bowls(), (Dishes{PlainBalls, kNone, PlainTofu}));
}

TEST_F(TofuShop, SoupNeedsItsBaseBeforeTheEggAndAlwaysEmptiesThePot) {
    // The early egg leaves no trace: even after the wait there is just the base, shown once
    // despite two taps.
    game.tap(pile(Egg)).wait(5).tap(pile(SoupBase)).tap(pile(SoupBase));
    EXPECT_EQ(kitchen.item(SoupPot).holding(EggSoup), 0);
    EXPECT_EQ(game.count("Egg_Tang.png"), 1);
    game.tap(pile(Egg)).wait(5);
    EXPECT_EQ(game.count("Add_Foods_ID_5.png"), 3);

    throwAway(game, *kitchen.find(slot(SoupPot)));
    game.tap(pile(SoupBase)).tap(pile(Egg)).wait(5);
    // A new round still ends with 3 portions, and the base picture must be gone as well, or the
    // pot would not be ready for another start.
    EXPECT_EQ(game.count("Add_Foods_ID_5.png"), 3);
    EXPECT_FALSE(game.shows("Egg_Tang.png"));
}

}  // namespace
