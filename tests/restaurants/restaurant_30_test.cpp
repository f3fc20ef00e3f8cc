// The Tower's own rules: the oven's fruits in either order, the plate's fruit and mint, where a dessert goes, the
// rest of a broth pot after each bowl and of no other slot, and the steamer that fills every empty bowl.
#include <gtest/gtest.h>

#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_30.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant30;

namespace {

// The helpers work through taps on piles and slots, so each test starts from a state the kitchen's
// own rules produced. They return the Driver, so a test can chain further taps and waits on them.
class TowerKitchen : public KitchenTest<30> {
protected:
    Slot& oven() { return at(kOven); }
    Slot& plate() { return at(kPlate); }

    // Ice, the fruits, and a tap on the make pile.
    Driver& makeIce(const std::vector<int>& fruits) {
        // Ice has to come first because the oven takes no fruit without it, and Make last because
        // it closes the list. For {Melon, Haws} the taps are Ice, Melon, Haws, Make.
        std::vector<Spot> taps = {pile(Ice)};
        for (const int fruit : fruits) taps.push_back(pile(fruit));
        taps.push_back(pile(Make));
        return tapEach(taps);
    }
    // The oven tap sends the dessert on only if the plate is empty. With a taken plate the new
    // dessert stays in the oven, which the full-plate test relies on.
    Driver& dessertOnPlate(const std::vector<int>& fruits) { return makeIce(fruits).tap(kOven).wait(0.3); }
};

TEST_F(TowerKitchen, TwoFruitsMakeTheSameIceInEitherOrder) {
    const struct {
        std::vector<int> fruits;
        int ice;
    } cases[] = {{{Melon}, MelonIce},
                 {{Haws}, HawIce},
                 {{Berries}, BerryIce},
                 {{Melon, Haws}, MelonHawIce},
                 {{Haws, Melon}, MelonHawIce},
                 {{Melon, Berries}, MelonBerryIce},
                 {{Berries, Melon}, MelonBerryIce},
                 {{Haws, Berries}, HawBerryIce},
                 {{Berries, Haws}, HawBerryIce}};
    for (const auto& [fruits, ice] : cases) {
        SCOPED_TRACE(testing::PrintToString(fruits));
        // Drops what was heard before, so that the count of Ready below belongs to this ice alone.
        sounds();
        makeIce(fruits);
        EXPECT_EQ(heard(Sound::Ready), 1) << "the ice is made at once, with the sound of a batch";
        EXPECT_TRUE(oven().is(SlotState::Ripe));
        EXPECT_EQ(oven().SlotFoodId, ice);
        EXPECT_TRUE(game.shows(fmt::format("Oven_Ves_Com_{}.png", ice)));
        EXPECT_FALSE(game.shows("Hammer.png")) << "the hammer is put away once the ice is made";
        // The oven must be empty before the next case, since a finished ice takes neither new ice
        // nor fruit.
        throwAway(game, oven());
        EXPECT_TRUE(oven().vacant());
        EXPECT_TRUE(game.shows("Hammer.png"));
    }
}

TEST_F(TowerKitchen, TheOvenTakesNoFruitBeforeTheIceNorAThirdOrTheSameTwice) {
    // On an empty oven both the fruit and Make are ignored, so nothing is remembered for when the
    // ice comes.
    tapEach({pile(Melon), pile(Make)});
    EXPECT_TRUE(oven().vacant());
    // The second tap on Ice adds no second entry: the list stays at one Ice, and Make leaves it
    // there because there is no fruit.
    tapEach({pile(Ice), pile(Make), pile(Ice)});
    EXPECT_EQ(oven().SlotAddId, std::vector<int>{Ice}) << "ice alone makes nothing";
    throwAway(game, oven());
    EXPECT_FALSE(oven().vacant()) << "nor is it thrown away";

    // The oven still holds the ice from above. The second Haws is refused as a repeat and Melon as
    // a third fruit, which leaves Ice, Haws, Berries.
    tapEach({pile(Haws), pile(Haws), pile(Berries), pile(Melon)});
    EXPECT_EQ(oven().SlotAddId, (std::vector<int>{Ice, Haws, Berries}));
    // Make turns the list of ingredients into one food id and empties the list. The Melon and Ice
    // tapped afterwards must not start a new list under the finished ice.
    tapEach({pile(Make), pile(Melon), pile(Ice)});
    EXPECT_EQ(oven().SlotFoodId, HawBerryIce);
    EXPECT_TRUE(oven().SlotAddId.empty());
}

TEST_F(TowerKitchen, FruitAndMintGoOnTheDessertOnceEachInEitherOrder) {
    // A topped dessert's id is the id of its ice plus an offset, so the same three offsets are
    // checked here on MelonHawIce. The last two cases repeat toppings to show that a repeat
    // changes nothing.
    const struct {
        std::vector<int> toppings;
        int dessert;
    } cases[] = {{{Fruit}, MelonHawIce + WithFruit},
                 {{Mint}, MelonHawIce + WithMint},
                 {{Fruit, Mint}, MelonHawIce + WithBoth},
                 {{Mint, Fruit, Mint, Fruit}, MelonHawIce + WithBoth},
                 {{Fruit, Fruit}, MelonHawIce + WithFruit}};
    for (const auto& [toppings, dessert] : cases) {
        SCOPED_TRACE(testing::PrintToString(toppings));
        dessertOnPlate({Melon, Haws});
        // Clears the sounds of making and moving the ice, so that only the toppings are counted.
        sounds();
        tapPiles(toppings);
        auto heard = sounds();
        // A repeated topping is silent as well as without effect: Mint, Fruit, Mint, Fruit is four
        // taps but two sounds, and Fruit, Fruit is one.
        EXPECT_EQ(heard[Sound::AddFood], dessert == MelonHawIce + WithBoth ? 2 : 1) << "once for each that went on";
        EXPECT_EQ(heard[Sound::TakeFood], 0);
        EXPECT_EQ(plate().SlotFoodId, dessert);
        // Counting the pictures, rather than asking whether one shows, also catches a topping
        // drawn twice. Fruit is missing only from the mint dessert, and mint only from the fruit
        // one.
        EXPECT_EQ(game.count("Complete_Guo_3.png"), dessert == MelonHawIce + WithMint ? 0 : 1);
        EXPECT_EQ(game.count("Complete_Bohe_1.png"), dessert == MelonHawIce + WithFruit ? 0 : 1);
        throwAway(game, plate());  // its first tap moves it on to the counter
        throwAway(game, at(slot(Counter)));
    }
}

TEST_F(TowerKitchen, AFullPlateKeepsTheNextDessertInTheOvenAndAFullCounterKeepsItOnThePlate) {
    dessertOnPlate({Melon});
    dessertOnPlate({Berries});
    EXPECT_TRUE(refused());
    EXPECT_EQ(plate().SlotFoodId, MelonIce);
    EXPECT_EQ(oven().SlotFoodId, BerryIce);

    // The first round moves MelonIce to the counter. The oven still holds BerryIce, so the taps
    // for a haw ice are ignored and only the oven tap counts, sending BerryIce to the plate. From
    // then on each round makes a real HawIce, which gives the order Melon, Berry, Haw, Haw. The
    // array has four entries, so the counter may have no more than four places here.
    for (const Slot& place : kitchen.item(Counter).slots) {
        game.tap(kPlate).wait(0.3);
        const int expected[] = {MelonIce, BerryIce, HawIce, HawIce};
        EXPECT_EQ(place.SlotFoodId, expected[place.spot.slot]);
        dessertOnPlate({Haws});
    }
    game.tap(kPlate).wait(0.3);
    EXPECT_EQ(plate().SlotFoodId, HawIce) << "the counter is full";
}

TEST_F(TowerKitchen, ADessertIsServedFromThePlateOrFromTheCounter) {
    dessertOnPlate({Melon});
    // With no guest seated, a tap on the plate moves the dessert to the counter.
    game.tap(kPlate).wait(0.3);
    ASSERT_EQ(at(slot(Counter)).SlotFoodId, MelonIce);

    const auto first = seatGuest(game, MelonIce);
    game.tap(slot(Counter)).wait(0.5);
    EXPECT_TRUE(first->openDishes().empty());
    EXPECT_TRUE(at(slot(Counter)).vacant());

    const auto second = seatGuest(game, MelonIce + WithMint);
    dessertOnPlate({Melon});
    // The mint must go on before the plate is tapped, because the guest asked for the id with mint
    // and plain MelonIce would not match it.
    tapEach({pile(Mint), kPlate});
    EXPECT_TRUE(second->openDishes().empty());
    EXPECT_TRUE(plate().vacant());
    EXPECT_TRUE(at(slot(Counter)).vacant()) << "it went to the guest, not to the counter";
}

// A broth pot rests after each bowl, and after it is thrown away or rescued; emptying any other slot leaves the pot
// of the same number as it was.
// A done pot is heard with sound 3, bowl or no bowl; with none the first bowl shakes.
TEST_F(TowerKitchen, ADoneBrothPotIsHeardAndShakesTheBowlsWhenNoneIsFree) {
    for (const bool bowlFree : {true, false}) {
        SCOPED_TRACE(bowlFree ? "a free bowl" : "every bowl taken");
        // The bowls are filled by setting their food directly, which avoids cooking a pot for each
        // of them.
        if (!bowlFree)
            for (Slot& bowl : kitchen.item(BrothBowls).slots) bowl.SlotFoodId = Broth;
        // Chosen before the bones are tapped, while the pot they will go into is still vacant. In
        // the second round this is another pot, as the one emptied in the first round is still
        // resting.
        Slot& pot = *kitchen.item(BrothPots).firstVacant();
        game.tap(pile(Bones)).waitUntil([&] { return pot.is(SlotState::Ripe); });
        sounds();
        game.tap(pot.spot).wait(0.3);
        auto heard = sounds();
        EXPECT_EQ(heard[Sound::AddFood], 1);
        EXPECT_EQ(heard[Sound::TakeFood], 0);
        // The refusal comes on top of the AddFood sound and does not replace it, so a full row of
        // bowls gives both.
        EXPECT_EQ(heard[Sound::Refused], bowlFree ? 0 : 1);
    }
}

// The ice and the fruits bounce where they lie, and the oven stands still.
TEST_F(TowerKitchen, WhatGoesIntoTheOvenBouncesByItself) {
    // The ice has to lead here too, or the oven would not take the fruits and their pictures would
    // never appear.
    const struct {
        int food;
        std::string_view picture;
    } steps[] = {{Ice, "Oven_Ice.png"}, {Melon, "Oven_Xi.png"}, {Haws, "Oven_Hg.png"}};
    for (const auto [food, picture] : steps) {
        SCOPED_TRACE(picture);
        // The wait is kept very short so that the bounce is still running when its actions are
        // counted; the longer wait at the end of the step gives it time to finish.
        game.tap(pile(food)).wait(0.05);
        ASSERT_NE(game.picture(picture), nullptr);
        EXPECT_GT(game.picture(picture)->actionCount(), 0);
        EXPECT_EQ(oven().SlotNode->actionCount(), 0);
        game.wait(1);
    }
}

TEST_F(TowerKitchen, OnlyABrothPotRestsOnceItIsEmptied) {
    Slot& pot = at(slot(BrothPots));
    game.tap(pile(Bones)).waitUntil([&] { return pot.is(SlotState::Ripe); });
    game.tap(slot(BrothPots)).wait(0.3);
    EXPECT_EQ(at(slot(BrothBowls)).SlotFoodId, Broth);
    // A resting pot is in the Cooking state with no food in it. Only the food id tells it from a
    // pot with bones, so both have to be checked.
    EXPECT_TRUE(pot.is(SlotState::Cooking));
    game.tap(pile(Bones)).wait(0.3);
    EXPECT_EQ(at(slot(BrothPots, 1)).SlotFoodId, Bones) << "the next pot takes the bones";
    EXPECT_EQ(pot.SlotFoodId, kNone);
    // About 6.1 seconds have passed since the pot was emptied (0.3 + 0.3 + 5.5), and by then the
    // rest must be over.
    game.wait(5.5);
    EXPECT_TRUE(pot.vacant());

    // The bowl served and the counter place cleared below both have number 0, like the pot. A rest
    // started by slot number alone, without looking at the item, would show up here.
    const auto guest = seatGuest(game, Broth);
    game.tap(slot(BrothBowls)).wait(0.5);
    ASSERT_TRUE(guest->openDishes().empty());
    dessertOnPlate({Melon});
    game.tap(kPlate).wait(0.3);
    throwAway(game, at(slot(Counter)));
    ASSERT_TRUE(at(slot(Counter)).vacant());
    EXPECT_TRUE(pot.vacant()) << "serving a bowl or clearing the counter leaves the pot alone";
    game.tap(pile(Bones)).wait(0.3);
    EXPECT_EQ(pot.SlotFoodId, Bones);

    game.waitUntil([&] { return pot.is(SlotState::Burnt); }, 60);
    // A rescued pot does not become vacant at once but goes through the same rest as one emptied
    // into a bowl.
    kitchen.OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(pot.is(SlotState::Cooking) && pot.SlotFoodId == kNone) << "the rescue leaves it resting";
}

TEST_F(TowerKitchen, TheSteamerFillsEveryEmptyBowlAndWaitsWhileNoneIsEmpty) {
    GoodsInfoStruct& steamer = kitchen.item(Steamer);
    // The steamer works as one machine, so its progress is read from the item's MainState and not
    // from a slot.
    const auto steam = [&] {
        game.tap(pile(RiceCakes)).waitUntil([&] { return steamer.MainState == MachineState::Done; });
    };
    steam();
    EXPECT_TRUE(game.shows("Er_Clear.png"));
    game.tap(slot(Steamer)).wait(0.3);
    for (const Slot& bowl : kitchen.item(CakeBowls).slots) EXPECT_EQ(bowl.SlotFoodId, PlainCakes);
    EXPECT_TRUE(steamer.idle());
    EXPECT_FALSE(game.shows("Er_Clear.png"));

    steam();
    game.tap(slot(Steamer)).wait(0.3);
    EXPECT_EQ(steamer.MainState, MachineState::Done) << "the cakes wait for an empty bowl";
    // The ham and one sauce end up in bowl 0, while the other sauce goes on the plain cakes of
    // bowl 1.
    tapEach({pile(Ham), pile(Sauce), pile(Sauce)});
    EXPECT_EQ(at(slot(CakeBowls, 0)).SlotFoodId, HamCakesInSauce);
    EXPECT_EQ(at(slot(CakeBowls, 1)).SlotFoodId, CakesInSauce);
    // Only bowl 1 is emptied, yet filling it uses up the whole waiting batch and the steamer is
    // idle again.
    throwAway(game, at(slot(CakeBowls, 1)));
    game.tap(slot(Steamer)).wait(0.3);
    EXPECT_EQ(at(slot(CakeBowls, 1)).SlotFoodId, PlainCakes);
    EXPECT_TRUE(steamer.idle());
}

// The first lesson ends at the dish list's button: a finger put down on it is its first event and leaves the lesson
// showing the button, and only lifting it opens the list.
TEST(TowerLessons, TheDishListOpensAtTheButtonsSecondEvent) {
    auto game = Driver::inLevel({.restaurant = 30, .level = 0});
    const SceneGame& host = *game.find<SceneGame>();
    Autoplayer cook(game);
    ASSERT_TRUE(cook.playUntil([&] { return host.BoolTeachMenu; }));
    // A raw point is used with separate down and up calls, because a tap would join the two events
    // this test has to tell apart.
    const engine::Point button{414, 678};
    game.down(1, button).wait(0.5);
    EXPECT_TRUE(host.BoolTeach);
    EXPECT_FALSE(game.hasLayer("UI_Layer_Menu"));
    game.up(1, button).wait(0.5);
    EXPECT_FALSE(host.BoolTeach);
    EXPECT_TRUE(game.hasLayer("UI_Layer_Menu"));
}

}  // namespace
