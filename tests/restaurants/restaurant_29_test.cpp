// The Pearl's own rules: chilli only on a bowl that is still wanted, a topping only on plain noodles, the soup that
// takes its melon on a done base and is ladled out to the last portion, and the oil poured over the fish only while
// both are done, then laid out on the stand and plated.
#include <gtest/gtest.h>

#include "restaurants/restaurant_29.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant29;

namespace {

// The tests cook by tapping or through the autoplayer, then check the slot's food and state. A pot
// needs both: the food id tells what is in it, and the state whether that is cooking, done or
// burnt.
class PearlKitchen : public KitchenTest<29> {
protected:
    Slot& soupPot() { return at(slot(SoupPot)); }
    // Empty bowls are listed too, so an index here is also the slot's number.
    std::vector<int> bowls() {
        std::vector<int> dishes;
        for (const Slot& each : kitchen.item(NoodleBowls).slots) dishes.push_back(each.SlotFoodId);
        return dishes;
    }
    // Call this before the food can burn, because a burnt slot is no longer Ripe and the wait
    // would not be met.
    void ripen(const Slot& pot) {
        game.waitUntil([&] { return pot.is(SlotState::Ripe); }, 20);
    }
    // Cooks the base, adds the melon, and waits for the soup.
    void cookSoup() {
        // The pot becomes ripe twice, first with the base and then with the soup. The melon sets
        // it cooking again at once, so the second wait cannot end on the ripeness of the base.
        tapEach({pile(SoupBase)});
        ripen(soupPot());
        tapEach({pile(Melon)});
        ripen(soupPot());
    }
};

TEST(PearlChilli, GoesOnlyOnTheFirstBowlThatAGuestStillWaitsFor) {
    struct Case {
        std::string_view story;
        std::vector<int> bowls;   // made in slot order
        std::vector<int> guests;  // what each one seated orders
        std::vector<int> after;   // the bowls after one tap of chilli
    };
    // Chilli goes on only while fewer bowls stand ready than guests want. In the first case two
    // guests want peas with chilli and one bowl stands, so the plain pea bowl takes it. In the
    // third both bowls are wanted, but one tap serves only the first slot.
    const Case cases[] = {
        {"one of two wanted stands ready",
         {PeaNoodlesWithChilli, PeaNoodles},
         {PeaNoodlesWithChilli, PeaNoodlesWithChilli},
         {PeaNoodlesWithChilli, PeaNoodlesWithChilli}},
        {"nobody wants chilli", {PeaNoodles, BeefNoodles}, {PeaNoodles}, {PeaNoodles, BeefNoodles}},
        {"beef first in slot order",
         {BeefNoodles, PeaNoodles},
         {PeaNoodlesWithChilli, BeefNoodlesWithChilli},
         {BeefNoodlesWithChilli, PeaNoodles}},
        {"the wanted one already stands",
         {BeefNoodlesWithChilli, BeefNoodles},
         {BeefNoodlesWithChilli},
         {BeefNoodlesWithChilli, BeefNoodles}},
        {"plain noodles take none", {PlainNoodles}, {PeaNoodlesWithChilli}, {PlainNoodles}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.story);
        // Each case has a kitchen of its own, since guests and bowls left from an earlier one
        // would change what is still wanted.
        auto game = quietKitchen(29);
        Autoplayer chef(game);
        KitchenFrame& pearl = chef.kitchen();
        // A bowl with chilli stands as its dish, which only a guest's wish would otherwise make.
        for (const int dish : each.bowls) {
            // A dish with chilli is numbered one above the same dish without it, so the bowl is
            // made as dish - 1 and then given its real number.
            const bool chilli = dish == PeaNoodlesWithChilli || dish == BeefNoodlesWithChilli;
            chef.make(food(NoodleBowls, chilli ? dish - 1 : dish)).SlotFoodId = dish;
        }
        for (const int dish : each.guests) seatGuest(game, dish);
        game.tap(pile(Chilli)).wait(0.3);
        std::vector<int> after;
        for (int i = 0; i < std::ssize(each.after); ++i) after.push_back(pearl.find(slot(NoodleBowls, i))->SlotFoodId);
        EXPECT_EQ(after, each.after);
    }
}

TEST_F(PearlKitchen, ADoneToppingGoesOnlyOntoPlainNoodlesAndOtherwiseStaysToBurn) {
    tapEach({pile(Beef)});
    const Slot& pot = at(slot(ToppingPots));
    ripen(pot);
    tapEach({slot(ToppingPots)});
    // The beef is kept in the pot and is still there for the bowls made next.
    EXPECT_TRUE(pot.is(SlotState::Ripe)) << "no bowl, so it stays";

    cook.make(food(NoodleBowls, PeaNoodles));
    cook.make(food(NoodleBowls, PlainNoodles));
    tapEach({slot(ToppingPots)});
    EXPECT_TRUE(pot.vacant());
    // The pea bowl stands in the first slot but is passed over, and the beef goes to the plain
    // noodles in the second.
    EXPECT_EQ(bowls()[0], PeaNoodles) << "a topped bowl takes no second topping";
    EXPECT_EQ(bowls()[1], BeefNoodles);
    EXPECT_TRUE(game.shows("Mian_Nr.png"));

    // Both bowls are topped by now, so the peas have nowhere to go and the tap leaves them to
    // burn.
    tapEach({pile(Peas)});
    ripen(pot);
    tapEach({slot(ToppingPots)});
    game.waitUntil([&] { return pot.is(SlotState::Burnt); }, 60);
    EXPECT_TRUE(pot.is(SlotState::Burnt)) << "with no plain noodles it burns in the pot";
}

TEST_F(PearlKitchen, TheMelonGoesOnlyIntoADoneBaseAndTheSoupIsLadledToTheLastPortion) {
    tapEach({pile(Melon)});
    EXPECT_TRUE(soupPot().vacant()) << "no base, no melon";
    // The melon is tapped while the base is still cooking and is refused, not kept until the base
    // is done.
    tapEach({pile(SoupBase), pile(Melon)});
    EXPECT_EQ(soupPot().SlotFoodId, Base) << "not while the base cooks";

    ripen(soupPot());
    tapEach({pile(SoupBase)});
    EXPECT_EQ(soupPot().SlotFoodId, Base) << "a second base waits for an empty pot";
    tapEach({pile(Melon)});
    // The food becomes Soup as soon as the melon is in, though it still has to cook. Only the
    // state tells when it can be ladled.
    EXPECT_EQ(soupPot().SlotFoodId, Soup);
    EXPECT_TRUE(soupPot().is(SlotState::Cooking));
    ripen(soupPot());
    const int portions = kitchen.item(SoupPot).capacity;
    EXPECT_TRUE(game.shows("Tang_End_3.png")) << "full, whatever the pot holds";
    EXPECT_NE(soupPot().SmokeNode.get(), nullptr) << "the soup steams until the last bowl";
    game.wait(30);
    EXPECT_TRUE(soupPot().is(SlotState::Ripe)) << "soup never burns";

    // Each portion needs a free soup bowl, so with fewer bowls than portions the pot could not be
    // emptied below.
    ASSERT_GE(std::ssize(kitchen.item(SoupBowls).slots), portions);
    // The loop stops with one portion left, because the last one also empties the pot and is
    // checked apart. With three portions it sees 2 and then 1.
    for (int left = portions - 1; left > 0; --left) {
        tapEach({slot(SoupPot)});
        EXPECT_EQ(soupPot().SlotPortionSum, left);
        EXPECT_TRUE(game.shows(fmt::format("Tang_End_{}.png", left)));
    }
    EXPECT_NE(soupPot().SmokeNode.get(), nullptr);
    tapEach({slot(SoupPot)});
    EXPECT_TRUE(soupPot().vacant()) << "the last portion empties the pot";
    EXPECT_EQ(soupPot().SmokeNode.get(), nullptr);
    EXPECT_TRUE(game.shows("Water.png"));
    EXPECT_EQ(kitchen.item(SoupBowls).holding(MelonSoup), portions);
    // A tap on the empty pot adds no bowl of soup.
    tapEach({slot(SoupPot)});
    EXPECT_EQ(kitchen.item(SoupBowls).holding(MelonSoup), portions);
}

TEST_F(PearlKitchen, ABurntBaseTakesNoMelonAndTheScorchRescueThrowsOutDoneSoup) {
    tapEach({pile(SoupBase)});
    game.waitUntil([&] { return soupPot().is(SlotState::Burnt); }, 60);
    tapEach({pile(Melon)});
    // A burnt base keeps the food id Base, so it is the state that refuses the melon. Had it gone
    // in, the id would be Soup.
    EXPECT_EQ(soupPot().SlotFoodId, Base);
    throwAway(game, soupPot());
    EXPECT_TRUE(soupPot().vacant());
    EXPECT_TRUE(game.shows("Water.png")) << "the emptied pot has its water again";

    cookSoup();
    // The rescue takes soup that is done, with all its portions, although soup cannot burn.
    kitchen.OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(soupPot().vacant());
    tapEach({pile(SoupBase)});
    EXPECT_EQ(soupPot().SlotFoodId, Base) << "it cooks again";
}

TEST(PearlPour, TheOilIsPouredOverTheFishOnlyWhileBothAreDone) {
    struct Case {
        std::string_view story;
        bool oilDone, fishDone, fishBurnt;
        bool pours;
    };
    const Case cases[] = {
        {"both done", true, true, false, true},
        {"the oil still heats", false, true, false, false},
        {"the fish still poaches", true, false, false, false},
        {"the fish burnt first", true, true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.story);
        auto game = quietKitchen(29);
        Autoplayer chef(game);
        KitchenFrame& pearl = chef.kitchen();
        Slot &oil = *pearl.find(slot(OilPot)), &fish = *pearl.find(slot(FishPot));
        // The order sets up the states. The fish is poached first and, where the case asks, left
        // to burn before the oil is heated.
        if (each.fishDone) chef.make(food(FishPot, PoachedFish));
        if (each.fishBurnt) game.waitUntil([&] { return fish.is(SlotState::Burnt); }, 60);
        if (each.oilDone) chef.make(food(OilPot, HotOil));
        // What must not be done is started last and given only 0.3 seconds, so it is still cooking
        // when the oil is tapped.
        if (!each.fishDone) game.tap(pile(Fish)).wait(0.3);
        if (!each.oilDone) game.tap(pile(Oil)).wait(0.3);
        game.tap(slot(OilPot)).wait(0.3);
        EXPECT_EQ(fish.SlotFoodId == FishInOil, each.pours);
        EXPECT_EQ(oil.vacant(), each.pours) << "the oil leaves its pot only to be poured";
    }
}

TEST_F(PearlKitchen, TheFishInOilCooksByItselfAndGoesToTheStandWhichPlatesOnePortionATime) {
    const Slot& fish = cook.make(food(FishPot, PoachedFish));
    cook.make(food(OilPot, HotOil));
    tapEach({slot(OilPot)});
    // From the pour on, the station's MainState follows the cooking: Busy while the fish is in its
    // oil, then Done.
    EXPECT_EQ(kitchen.item(FishPot).MainState, MachineState::Busy);
    tapEach({slot(FishPot)});
    EXPECT_EQ(stockOf(Stand), 0) << "not before it is cooked";
    game.waitUntil([&] { return kitchen.item(FishPot).MainState == MachineState::Done; }, 10);
    EXPECT_TRUE(game.shows("Ves_Foods_9_Ripe.png"));
    game.wait(30);
    EXPECT_FALSE(fish.is(SlotState::Burnt)) << "it never burns";
    EXPECT_NE(fish.SmokeNode.get(), nullptr) << "it steams until it is laid out";

    tapEach({slot(FishPot)});
    EXPECT_EQ(fish.SmokeNode.get(), nullptr);
    const int portions = kitchen.item(Stand).capacity;
    EXPECT_EQ(stockOf(Stand), portions);
    EXPECT_TRUE(game.shows("Fs_Sum_3.png")) << "full, whatever the stand holds";
    EXPECT_TRUE(fish.vacant());
    // The slot must be vacant and the station idle as well, or the next fish could not go in.
    EXPECT_TRUE(kitchen.item(FishPot).idle()) << "the emptied pot takes the next fish";
    EXPECT_TRUE(game.shows("Kitchens_ID_Water.png"));
    tapEach({pile(Fish)});
    EXPECT_EQ(fish.SlotFoodId, PoachedFish);

    tapEach({slot(Stand)});
    EXPECT_EQ(at(kPlate).SlotFoodId, SizzlingFish);
    EXPECT_EQ(stockOf(Stand), portions - 1);
    // The plate still holds its fish, so this second tap takes nothing from the stand.
    tapEach({slot(Stand)});
    EXPECT_EQ(stockOf(Stand), portions - 1) << "one plate, one portion";
    // With a single portion the stand would be empty by now, and the second tap would prove
    // nothing about the full plate.
    ASSERT_GT(portions, 1) << "the quiet kitchen's stand holds more than one";
    EXPECT_TRUE(game.shows(fmt::format("Fs_Sum_{}.png", portions - 1)));
}

TEST_F(PearlKitchen, TheScorchRescueFreesTheFishPotWhateverItsFishIsDoing) {
    // The first round calls the rescue while the fish cooks in its oil, the second once it is
    // done.
    for (const bool cooked : {false, true}) {
        SCOPED_TRACE(cooked ? "ready" : "in its oil");
        const Slot& fish = cook.make(food(FishPot, PoachedFish));
        cook.make(food(OilPot, HotOil));
        tapEach({slot(OilPot)});
        if (cooked) game.waitUntil([&] { return kitchen.item(FishPot).MainState == MachineState::Done; }, 10);
        kitchen.OverUsePropId(Rescue::Scorch);
        EXPECT_TRUE(fish.vacant());
        EXPECT_TRUE(kitchen.item(FishPot).idle());
        // The pause gives the interrupted cooking time to finish, in case it was still running and
        // would put its fish back.
        game.wait(5);
        EXPECT_TRUE(fish.vacant()) << "nothing of the old fish comes back";
        EXPECT_TRUE(kitchen.item(FishPot).idle());
        tapEach({pile(Fish)});
        EXPECT_EQ(fish.SlotFoodId, PoachedFish) << "it cooks again";
        // The new fish is left to ripen so that the rescue can clear it, and the next round starts
        // with an empty pot.
        game.waitUntil([&] { return fish.is(SlotState::Ripe); }, 20);
        kitchen.OverUsePropId(Rescue::Scorch);
    }
}

TEST_F(PearlKitchen, ThePlainNoodleBowlIsPressedButNobodyTakesItAndItCanBeThrownAway) {
    // The guest wants peas, and plain noodles are only the start of that dish, so the tap leaves
    // the bowl where it is.
    seatGuest(game, PeaNoodles);
    const Slot& plain = cook.make(food(NoodleBowls, PlainNoodles));
    tapEach({slot(NoodleBowls)});
    EXPECT_EQ(plain.SlotFoodId, PlainNoodles);
    throwAway(game, plain);
    EXPECT_TRUE(plain.vacant());
}

TEST_F(PearlKitchen, FreshNoodlesFadeInOnTheEmptyPileWhileItIsRefilled) {
    // This name hides the pile() helper for the rest of the test, so the station is tapped through
    // slot().
    const GoodsInfoStruct& pile = kitchen.item(NoodlePile);
    EXPECT_TRUE(game.shows("FoodNeed/Rep_21.png"));
    EXPECT_FALSE(game.shows("Kitchens_ID_1_Foods.png"));
    sounds();
    game.tap(slot(NoodlePile)).wait(0.5);
    EXPECT_EQ(heard(Sound::Boil), 1);
    const Sprite* fresh = game.picture("Kitchens_ID_1_Foods.png");
    ASSERT_NE(fresh, nullptr);
    // The bounds are wide around the middle of the fade: the picture is neither just starting nor
    // fully there.
    EXPECT_GT(fresh->opacity(), 60);
    EXPECT_LT(fresh->opacity(), 200) << "half faded in after half a second";
    game.waitUntil([&] { return pile.StockSum > 0; }, 15).wait(0.1);
    EXPECT_EQ(heard(Sound::Ready), 1);
    // The fading picture belongs to the refill alone and goes once the stock has arrived.
    EXPECT_FALSE(game.shows("Kitchens_ID_1_Foods.png"));

    // The bowls are filled directly, so the next tap finds noodles in the pile but no free bowl,
    // and the stock must not change.
    for (Slot& bowl : kitchen.item(NoodleBowls).slots) bowl.SlotFoodId = PlainNoodles;
    const int portions = pile.StockSum;
    tapEach({slot(NoodlePile)});
    EXPECT_EQ(heard(Sound::AddFood), 1) << "a pile with noodles answers with every bowl taken";
    EXPECT_EQ(pile.StockSum, portions);
}

}  // namespace
