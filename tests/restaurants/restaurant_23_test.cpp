// The summit inn's own rules: two stocks filled at once by batches of their own, cups that brew each on its own, ovens
// that hand fish or ham to the plates, and one cut that lays a slice in every empty bowl.
#include <gtest/gtest.h>

#include "restaurants/restaurant_23.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant23;

namespace {

// The tests reach the inn only through taps and the state of its slots. The helpers run one step
// to its end, so a test can read the result straight after the call. `plate()` is the first plate
// only.
class SummitInn : public KitchenTest<23> {
protected:
    // Starts a batch with a tap and waits for its end.
    void batch(Spot tap, int machine) {
        // The machine must be idle before the tap, or the wait would follow an earlier batch. A
        // failed ASSERT leaves this helper only; the calling test runs on.
        game.tap(tap);
        ASSERT_FALSE(kitchen.item(machine).idle()) << "the batch started";
        game.waitUntil([this, machine] { return kitchen.item(machine).idle(); }, 10);
    }
    Slot& plate() { return at(slot(Plates)); }
    Slot& bowl(int place) { return at(slot(Bowls, place)); }
    // A dish of the oven on the first plate.
    void bake(Spot tap) {
        // This watches and empties the first oven alone, so that oven has to be free when the tap
        // comes. With a plate free the second tap moves the dish there; with none it stays Ripe in
        // the oven.
        game.tap(tap);
        Slot& oven = at(slot(Ovens));
        game.waitUntil([&] { return oven.is(SlotState::Ripe); }, 12);
        tapEach({slot(Ovens)});
    }
    // The animation may stand at any of its frames when a test looks, so one of the four pictures
    // on screen is enough.
    bool bubbles() const {
        for (int frame = 0; frame < 4; ++frame)
            if (game.shows(fmt::format("Bubbles_{}.png", frame))) return true;
        return false;
    }
    // Pork passes through two machines: the steamer cooks it, then a tap on the steamer starts the
    // board. The call returns once the board is idle again, which is when the slices are laid or
    // lost.
    void cut() {
        game.tap(pile(CuredPork));
        EXPECT_TRUE(bubbles()) << "the steamer bubbles while the pork steams";
        game.waitUntil([this] { return at(slot(Steamer)).is(SlotState::Ripe); }, 12);
        batch(slot(Steamer), Board);
    }
};

// Each case goes from 0 to full, down to full - 1 by one portion, and back to full. A batch that
// added to the rest would end at twice full less one.
TEST_F(SummitInn, EachStockIsFilledWholeByItsOwnBatchInPlaceOfWhatWasLeft) {
    struct Case {
        Spot tap;
        Appliance machine, stock;
        Spot drawnBy;
        std::string_view picture;  // with the count in its name
    };
    const Case cases[] = {
        {slot(FishTub), FishTub, FishStock, slot(FishStock), "Pile_Kits_1_{}.png"},
        {pile(TeaLeaves), TeaWok, TeaStock, slot(TeaStock), "Pile_Kits_5_{}.png"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        // The picture's name is a format string known only at run time, which fmt accepts only
        // through `fmt::runtime`.
        const auto picture = [&](int count) { return fmt::format(fmt::runtime(each.picture), count); };
        const int full = kitchen.item(each.stock).capacity;
        // Above 2, full - 1 can be mistaken neither for an empty stock nor for a last portion.
        ASSERT_GT(full, 2);
        EXPECT_EQ(stockOf(each.stock), 0) << "a stock starts empty";
        // A tap on an empty stock must leave the count at 0, not take it below, and no picture
        // numbered 0 may appear.
        tapEach({each.drawnBy});
        EXPECT_EQ(stockOf(each.stock), 0);
        EXPECT_FALSE(game.shows(picture(0)));

        batch(each.tap, each.machine);
        EXPECT_EQ(stockOf(each.stock), full);
        EXPECT_TRUE(game.shows(picture(full)));
        tapEach({each.drawnBy});
        EXPECT_EQ(stockOf(each.stock), full - 1) << "a portion was taken";
        EXPECT_TRUE(game.shows(picture(full - 1)));

        batch(each.tap, each.machine);
        EXPECT_EQ(stockOf(each.stock), full) << "a batch is not added to what was left";
        // The first tap starts a batch and the second meets the machine already at work.
        game.tap(each.tap);
        game.tap(each.tap);
        EXPECT_EQ(stockOf(each.stock), full) << "a busy machine takes no second batch";
    }
}

TEST_F(SummitInn, EachCupBrewsOnItsOwnAndIsServedOnlyOnceBrewed) {
    batch(pile(TeaLeaves), TeaWok);
    Slot& first = at(slot(Cups, 0));
    Slot& second = at(slot(Cups, 1));
    tapEach({slot(TeaStock)});
    EXPECT_TRUE(first.is(SlotState::Cooking));
    EXPECT_EQ(kitchen.ClickPeoplGoods(first), kNone) << "a brewing cup has nothing to serve";
    EXPECT_TRUE(game.shows("Tea_Brewing.png"));
    // This head start sets the two cups apart: without it both would be done together, and the
    // check that the second still brews would fail.
    game.wait(1);
    tapEach({slot(TeaStock)});
    EXPECT_TRUE(second.is(SlotState::Cooking)) << "the next portion goes to the next free cup";

    // The cup gets the id Tea only when brewed, so the id serves here as the sign that it is done.
    game.waitUntil([&] { return first.SlotFoodId == Tea; }, 10);
    EXPECT_EQ(kitchen.ClickPeoplGoods(first), Tea);
    EXPECT_TRUE(second.is(SlotState::Cooking)) << "the second cup brews on, from when it was poured";
    EXPECT_TRUE(game.shows("Menu_Tea.png"));
    EXPECT_TRUE(game.shows("Tea_Brewing.png")) << "a brewing cup and a brewed one look different";
    game.waitUntil([&] { return second.SlotFoodId == Tea; }, 10);

    // A guest who wants tea must be seated first, as the tap on the cup serves it to someone.
    const Handle<PeopleNeedFood> guest = seatGuest(game, Tea);
    game.tap(slot(Cups, 0));
    EXPECT_TRUE(first.vacant()) << "the tea was served";
    throwAway(game, second);
    EXPECT_EQ(second.SlotFoodId, Tea) << "tea cannot be thrown away";
}

TEST_F(SummitInn, TheOvensHandFishOrHamToAPlateAndOnlyHamTakesItsToppings) {
    // The first spot of each list is what goes into the oven, the rest are toppings tapped once
    // the dish is on the plate. Fish stays BakedFish after both toppings, a second potato changes
    // nothing, and coriander before potato still makes HamWithBoth.
    const std::pair<std::vector<Spot>, int> cases[] = {
        {{slot(FishStock), pile(Potato), pile(Coriander)}, BakedFish}, {{pile(Ham)}, BakedHam},
        {{pile(Ham), pile(Potato), pile(Potato)}, HamWithPotato},      {{pile(Ham), pile(Coriander)}, HamWithCoriander},
        {{pile(Ham), pile(Coriander), pile(Potato)}, HamWithBoth},
    };
    for (const auto& [taps, dish] : cases) {
        SCOPED_TRACE(dish);
        if (stockOf(FishStock) == 0) batch(slot(FishTub), FishTub);
        bake(taps.front());
        tapEach({taps.begin() + 1, taps.end()});
        EXPECT_EQ(plate().SlotFoodId, dish);
        // Clearing the plate also makes room for the next case, whose dish has to land on this
        // same first plate.
        throwAway(game, plate());
        EXPECT_TRUE(plate().vacant()) << "a dish on a plate can be thrown away";
    }
    throwAway(game, plate());
    EXPECT_TRUE(plate().vacant()) << "an empty plate has nothing to trash";

    // With every plate taken, what is done stays in the oven.
    for (Slot& each : kitchen.item(Plates).slots) {
        (void)each;
        // One ham is baked for each plate, and nothing is cleared in between, so the loop ends
        // with all of them taken.
        bake(pile(Ham));
    }
    bake(pile(Ham));
    EXPECT_TRUE(at(slot(Ovens)).is(SlotState::Ripe));
}

TEST_F(SummitInn, ACutLaysASliceInEveryEmptyBowlAndIsLostWithNone) {
    const int bowls = kitchen.item(Bowls).capacity;
    ASSERT_GT(bowls, 2);
    // The bowls start empty, and shoots need a slice to lie on.
    tapEach({pile(Shoots)});
    EXPECT_TRUE(refused()) << "no bowl for the shoots shakes";

    cut();
    for (int place = 0; place < bowls; ++place) EXPECT_EQ(bowl(place).SlotFoodId, BoardPork) << place;
    EXPECT_TRUE(at(slot(Steamer)).vacant());
    EXPECT_FALSE(bubbles()) << "the steamer stops bubbling once emptied";

    // Garlic goes to bowl 0. The first shoots join it there and make PorkWithBoth; the second find
    // bowl 0 complete and go on to bowl 1.
    tapEach({pile(Garlic), pile(Shoots), pile(Shoots)});
    EXPECT_EQ(bowl(0).SlotFoodId, PorkWithBoth);
    EXPECT_EQ(bowl(1).SlotFoodId, PorkWithShoots) << "each topping to the first bowl that it fits";
    // This leaves bowl 1 as the only empty one, so the next cut shows both a bowl filled and the
    // others passed over.
    throwAway(game, bowl(1));

    cut();
    EXPECT_EQ(bowl(0).SlotFoodId, PorkWithBoth) << "a full bowl keeps what it has";
    EXPECT_EQ(bowl(1).SlotFoodId, BoardPork);

    // Bowl 1 was filled by the cut before, so this slice has nowhere to go. The board must still
    // come free, or no later cut could start.
    cut();
    EXPECT_TRUE(kitchen.item(Board).idle()) << "with no empty bowl the slice is lost and the board is free";
    EXPECT_EQ(bowl(1).SlotFoodId, BoardPork);
}

// Every case needs a game started at its own level, hence a plain TEST with its own Driver instead
// of the fixture.
TEST(SummitInnLocks, TheCupsAndBowlsNotYetBoughtShowTheirLocks) {
    constexpr engine::Point kCupPlaces[] = {{1130, 121}, {1111, 239}, {1094, 357}};
    constexpr engine::Point kBowlPlaces[] = {{547, 121}, {560, 238}, {573, 356}};
    struct Case {
        int level;                    // from 0
        int cupsLocked, bowlsLocked;  // the last so many places
    };
    const Case cases[] = {{0, 3, 3}, {9, 2, 3}, {15, 2, 2}};
    // It counts the locks instead of asking whether there is one, so two drawn on the same place
    // fail as well.
    const auto lockedAt = [](engine::Point place) {
        return std::ranges::count_if(padlocks(), [place](const engine::Sprite* lock) {
            return lock->picture() == "PublicRes/Lock_Logo_Red_Light.png" && lock->position() == place;
        });
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.level + 1);
        const Driver game = Driver::inLevel({.restaurant = 23, .level = each.level});
        for (int place = 0; place < 3; ++place) {
            // Locks fill the places from the end: with 2 of 3 cups locked, places 1 and 2 satisfy
            // place >= 1 and show a lock, while place 0 shows none.
            EXPECT_EQ(lockedAt(kCupPlaces[place]), place >= 3 - each.cupsLocked ? 1 : 0) << "cup place " << place;
            EXPECT_EQ(lockedAt(kBowlPlaces[place]), place >= 3 - each.bowlsLocked ? 1 : 0) << "bowl place " << place;
        }
    }
}

TEST_F(SummitInn, RawFishAndHamEachLieInTheirOwnPlaceInTheOven) {
    batch(slot(FishTub), FishTub);
    // The fish is tapped first and takes oven 0, which sends the ham to oven 1.
    tapEach({slot(FishStock), pile(Ham)});
    const Slot &fish = at(slot(Ovens, 0)), &ham = at(slot(Ovens, 1));
    ASSERT_EQ(fish.SlotFoodId, Fish);
    ASSERT_EQ(ham.SlotFoodId, Ham);
    EXPECT_EQ(fish.SlotFoodSprite->position().x, 80);
    EXPECT_EQ(ham.SlotFoodSprite->position().x, 79);
    EXPECT_EQ(fish.SlotFoodSprite->position().y, 54);
    EXPECT_EQ(ham.SlotFoodSprite->position().y, 54);
}

TEST_F(SummitInn, TheOvensAndTheSteamerSmokeFromTheMomentTheyStartCooking) {
    batch(slot(FishTub), FishTub);
    // The order matters: the ham occupies oven 0, so the fish that follows starts in oven 1.
    const std::pair<Spot, Spot> cases[] = {
        {pile(Ham), slot(Ovens, 0)}, {slot(FishStock), slot(Ovens, 1)}, {pile(CuredPork), slot(Steamer)}};
    for (const auto& [tap, cooker] : cases) {
        SCOPED_TRACE(cooker.index);
        game.tap(tap);
        ASSERT_TRUE(at(cooker).is(SlotState::Cooking));
        EXPECT_TRUE(at(cooker).SmokeNode) << "white smoke as it starts";
    }
}

TEST_F(SummitInn, ABatchBouncesTheStockPictureItFillsAndThePorkLiesOnTheBoardOnlyWhileItIsCut) {
    for (const auto& [tap, machine, stock] :
         {std::tuple{slot(FishTub), FishTub, FishStock}, std::tuple{pile(TeaLeaves), TeaWok, TeaStock}}) {
        SCOPED_TRACE(stock);
        batch(tap, machine);
        // This is read as soon as the batch returns, with no wait in which the bounce could run
        // out.
        EXPECT_GT(kitchen.item(stock).stockPicture->actionCount(), 0) << "the picture bounces";
        EXPECT_EQ(at(slot(stock)).SlotNode->actionCount(), 0) << "its holder stays still";
    }

    const auto porkOnTheBoard = [this] { return kitchen.item(Board).MainSpriteB->visible(); };
    EXPECT_FALSE(porkOnTheBoard()) << "an idle board is bare";
    // The steps of `cut()` are spelt out here because that helper returns only when the board is
    // idle, too late to see the pork on it.
    game.tap(pile(CuredPork));
    game.waitUntil([this] { return at(slot(Steamer)).is(SlotState::Ripe); }, 12);
    game.tap(slot(Steamer));
    EXPECT_TRUE(porkOnTheBoard()) << "while it is cut";
    game.waitUntil([this] { return kitchen.item(Board).idle(); }, 10);
    EXPECT_FALSE(porkOnTheBoard()) << "once the slices are laid";
}

}  // namespace
