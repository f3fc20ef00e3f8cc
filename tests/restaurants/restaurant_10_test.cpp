// The hot-pot hall's own rules: the three places of the pot, the small pots, the dips, the flask and the lamp.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_10.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant10;

namespace {

// Fills the big pot with a broth and ingredients, lets it boil, and follows the finished dish to a
// guest or a small pot. Pictures tell what lies in the pot, and the slot's state tells whether it
// boils, is ripe or has burnt. The trash works on a half-filled or a burnt pot but not on a
// boiling or a ripe one, so tests empty the small pots to make room. The dips, the flask and the
// lamp are separate from the pot and have their own tests.
class HotPotHall : public KitchenTest<10> {
protected:
    Slot& pot = at(slot(BigPot));
};

TEST_F(HotPotHall, EachPlaceOfThePotKeepsItsFirstFoodWhateverTheOrder) {
    // Broth may come last, as in case one. In case two white broth and lamb arrive after red broth
    // and corn have taken their places and are ignored, which gives 2. In case four the mushrooms
    // keep out the greens; with greens the dish would be 1, as in case one, but this mixture is 4.
    const std::pair<std::vector<int>, int> cases[] = {
        {{Greens, Lamb, WhiteBroth}, 1},
        {{RedBroth, WhiteBroth, Corn, Lamb, Mushrooms}, 2},
        {{RedBroth, Corn, Greens}, 4},
        {{WhiteBroth, Lamb, Mushrooms, Greens}, 4},
    };
    for (const auto& [piles, dish] : cases) {
        EXPECT_TRUE(tapPiles(piles).wait(4).shows(fmt::format("Menu_{}.png", dish)));
        // Tapping the ripe pot moves the dish to a small pot, which shows it with its own picture.
        EXPECT_TRUE(game.tap(slot(BigPot)).shows(fmt::format("Menu_{}_x.png", dish)));
        throwAway(game, at(slot(SmallPots)));
        ASSERT_FALSE(game.wait(1).shows("Kitchens_ID_1.png"));
    }
}

TEST_F(HotPotHall, AFinishedPotIsServedIfWantedAndStaysIfEverySmallOneIsFull) {
    // Four rounds for three small pots: the last dish is refused and stays ripe in the big pot,
    // where the trash does not take it either.
    for (int i = 0; i < 4; ++i) tapPiles({RedBroth, Lamb, Greens}).wait(4).tap(slot(BigPot)).wait(0.5);
    EXPECT_EQ(kitchen.item(SmallPots).holding(0), 3);
    EXPECT_TRUE(refused());
    throwAway(game, pot);
    ASSERT_TRUE(pot.is(SlotState::Ripe));

    // A small pot is freed first, so the finished dish could go there; the order must win, and the
    // small pots stay at 2.
    throwAway(game, at(slot(SmallPots)));
    const auto order = seatGuest(game, 0);
    // One of the two pictures is the pot in its place, the other the dish on its way to the guest.
    EXPECT_EQ(game.tap(slot(BigPot)).count("Kitchens_ID_0.png"), 2) << "it flies as the big pot";
    EXPECT_EQ(kitchen.item(SmallPots).holding(0), 2);
    EXPECT_TRUE(game.wait(1).shows("Kitchens_ID_0.png") && pot.vacant());
}

// The finished pot, and then the burnt one, lies over its broth and ingredients, which bubble on until it is emptied.
TEST_F(HotPotHall, APotKeepsItsIngredientsAndBubblesUntilItIsEmptied) {
    const auto inThePot = [this] {
        // One of the four bubble pictures is enough to show that the pot still boils.
        const bool bubbles = game.shows("Boil_0.png") || game.shows("Boil_1.png") || game.shows("Boil_2.png") ||
                             game.shows("Boil_3.png");
        return game.shows("Foods_S_0.png") && game.shows("Foods_S_1.png") && game.shows("Foods_S_2.png") && bubbles;
    };
    tapPiles({RedBroth, Lamb, Greens}).wait(4);
    ASSERT_TRUE(pot.is(SlotState::Ripe));
    EXPECT_TRUE(game.shows("Menu_0.png") && inThePot());
    game.waitUntil([this] { return pot.is(SlotState::Burnt); }, 60);
    EXPECT_TRUE(game.shows("Kitchens_Bad.png") && inThePot());
    // The burnt picture must replace the finished dish and not lie over it, while the broth and
    // ingredients stay below both.
    EXPECT_FALSE(game.shows("Menu_0.png"));
    throwAway(game, pot);
    EXPECT_FALSE(game.wait(0.5).shows("Kitchens_Bad.png") || inThePot());
}

TEST_F(HotPotHall, HalfAPotCanBeThrownAwayButNotOneThatBoils) {
    throwAway(tapPiles({RedBroth, Lamb}), pot);
    EXPECT_FALSE(game.shows("Foods_S_0.png"));
    // Three foods start the boiling, so unlike the half-filled pot above this one must keep
    // cooking through the trash.
    throwAway(tapPiles({WhiteBroth, Corn, Mushrooms}).wait(1), pot);
    EXPECT_TRUE(pot.is(SlotState::Cooking));
}

TEST_F(HotPotHall, APotThatTheScorchRescueRestartedTakesNothingMore) {
    tapPiles({WhiteBroth, Corn, Mushrooms}).wait(4);
    kitchen.OverUsePropId(Rescue::Scorch);
    // The rescue leaves the finished dish raw and cooks it again as a whole. Its three places must
    // still count as filled, so red broth finds no room afterwards and the dish comes out as 3
    // once more.
    EXPECT_TRUE(game.shows("Ves_Foods_3_Raw.png"));
    game.wait(4);
    EXPECT_FALSE(tapPiles({RedBroth}).shows("Foods_S_0.png"));
    EXPECT_TRUE(game.tap(slot(BigPot)).shows("Menu_3_x.png"));
}

TEST_F(HotPotHall, DipsNeedABaseAndGoToTheFirstPlateThatLacksThem) {
    // No plate has a base yet, so the sesame must not appear anywhere.
    EXPECT_FALSE(tapPiles({Sesame}).shows("TL_Zmj.png"));
    // The first chilli and the sesame go to plate 0. It then has both, so the second chilli moves
    // on to plate 1.
    tapPiles({Vinegar, HerbOil, Vinegar, Chilli, Sesame, Chilli});
    EXPECT_EQ(at(other(DipPlates, 0)).SlotFoodId, 13);
    EXPECT_EQ(at(other(DipPlates, 1)).SlotFoodId, 8);
    throwAway(game, at(other(DipPlates, 1)));
    EXPECT_FALSE(game.shows("TL_Goods_7.png"));
}

TEST_F(HotPotHall, TheFlaskLeavesItsPlaceOnlyToPourForEmptyCups) {
    // At 2 the flask is away pouring; at 4 it is back and the four cups are full.
    EXPECT_FALSE(game.tap(slot(Flask)).wait(2).shows("Kitchens_ID_2.png"));
    EXPECT_EQ(game.wait(2).count("Ves_Foods_ID_2.png"), 4);
    // With no empty cup the tap must leave the flask where it stands.
    EXPECT_TRUE(game.tap(slot(Flask)).wait(2).shows("Kitchens_ID_2.png"));

    seatGuest(game.wait(2), CupOfDrink);
    game.tap(at(slot(Flask, 1)).dishTouch()->worldBox().centre()).wait(1);
    EXPECT_EQ(kitchen.item(Flask).holding(CupOfDrink), 3);
    // One cup was served, so the flask pours again for that one, and the cups go from 3 back to 4.
    EXPECT_EQ(game.tap(slot(Flask)).wait(2).count("Flask.png"), 1);
    EXPECT_TRUE(game.wait(2).shows("Kitchens_ID_2.png"));
    EXPECT_EQ(kitchen.item(Flask).holding(CupOfDrink), 4);
}

TEST_F(HotPotHall, WithACookTimeOfNothingThePotAndTheCupsAreReadyAtOnce) {
    // With no time to cook, the tap that starts the pot and the one that starts the flask must
    // also finish the work; the wait of 0.3 leaves no room for a normal boil or pour.
    kitchen.item(BigPot).cookTime = kitchen.item(Flask).cookTime = 0;
    tapPiles({RedBroth, Lamb, Greens}).tap(slot(Flask)).wait(0.3);
    EXPECT_TRUE(game.shows("Menu_0.png") && game.shows("Kitchens_ID_2.png"));
    EXPECT_EQ(game.count("Ves_Foods_ID_2.png"), 4);
}

TEST_F(HotPotHall, TheLampGoesOutAndOnAgain) {
    // The lamp is lit when the level starts, so the first tap puts it out.
    EXPECT_FALSE(game.tap(kLamp).shows("Light_Node.png"));
    EXPECT_TRUE(game.tap(kLamp).shows("Light_Node.png"));
}

}  // namespace
