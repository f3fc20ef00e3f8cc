/*
 * Plays one level and checks how a guest's patience, order, payment and goal progress change as
 * time passes and dishes are served. The tests steer the level through shared global records such
 * as DataSceneInfo and GoodsData, seat the first guest, then step the driver's clock between
 * servings. What shapes the order has to be set before the bubble opens, while prices may follow.
 * The handles to bubble and guest turn false when their node goes, which is how a test sees a
 * bubble close.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/outfits.h"
#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "tests/driver/driver.h"

namespace {

// A level whose first guest has just sat down, to order so many dishes.
class Guests : public testing::Test {
protected:
    // The records are written before the wait, so that the first bubble comes with this order
    // size. With FailOn::Nothing a guest who leaves unserved does not end the level.
    void seatGuest(int dishes, Goal goal = Goal::Coins) {
        DataSceneInfo.GoalKind = goal;
        DataSceneInfo.FailRule = FailOn::Nothing;
        GoodsData.OrderSizes.fill(dishes);
        game.waitUntil([&] { return host->PeopleNeedNode[0] != nullptr; });
        bubble = host->PeopleNeedNode[0];
        guest = host->PeopleNode[0];
    }
    // Vec2NeedFoodShort takes the dish as well as returning where it lands. The order must be open
    // already: at() throws on an empty list, and 0.7 seconds after seating it is still empty.
    void serve() { bubble->Vec2NeedFoodShort(bubble->openDishes().at(0)); }
    // Takes the patience left, not the time passed: WaitTime counts down from 20.
    void waitForPatience(float seconds) {
        game.waitUntil([&] { return bubble->WaitTime <= seconds; });
    }

    // Must stay above host, whose initializer searches this game; members are initialized in the
    // order of their declaration.
    Driver game = Driver::inLevel({.restaurant = 0, .level = 19});
    Handle<SceneGame> host = game.find<SceneGame>();
    Handle<PeopleNeedFood> bubble;
    Handle<PeopleClass> guest;
};

TEST_F(Guests, AnIgnoredGuestTurnsYellowThenRedAndLeavesWithoutPaying) {
    seatGuest(1);
    EXPECT_EQ(guest->RootSprite->position(), Point(847, 360));
    game.wait(10.7);
    EXPECT_EQ(bubble->ProBarState, BarColour::Green);
    game.wait(0.3);
    EXPECT_TRUE(bubble->ProBarTimer->picture().ends_with("Pro_Yellow.png"));
    EXPECT_EQ(guest->MoodId, Mood::Impatient);
    EXPECT_NEAR(bubble->ProBarTimer->percent(), 49, 1);
    game.wait(5);
    EXPECT_EQ(bubble->ProBarState, BarColour::Red);
    game.wait(4.7);
    // 10.7 + 0.3 + 5 + 4.7 = 20.7 seconds since seating, and the bubble is still there. It
    // outlasts the 20 of patience because the countdown starts only when the order has opened.
    ASSERT_TRUE(bubble);
    game.wait(0.3);
    EXPECT_FALSE(bubble);
    game.waitUntil([&] { return guest->BoolLeave; }, 3).waitUntil([&] { return guest->BoolIdle; }, 3);
    EXPECT_EQ(DataSceneInfo.LevelCoins, 0);
}

TEST_F(Guests, EachDishWinsPatienceAndTheWholeBillIsPaidOnce) {
    seatGuest(3);
    GoodsData.DishPrice.fill(12);
    GoodsData.MoneyMultiplier = 1.05f;
    game.wait(0.7);
    EXPECT_TRUE(bubble->openDishes().empty());
    waitForPatience(19);
    serve();
    game.wait(0.5);
    EXPECT_EQ(bubble->WaitTime, 20) << "never above the maximum";
    waitForPatience(9);
    serve();
    game.wait(0.5);
    // A dish gives back 3: from 9 to 12 here, while the one served at 19 was held to 20.
    EXPECT_EQ(bubble->WaitTime, 12);
    EXPECT_EQ(bubble->ProBarState, BarColour::Green);
    serve();
    game.wait(1.3);
    EXPECT_FALSE(bubble);
    game.waitUntil([&] { return guest->BoolIdle; }, 8);
    // 3 dishes at 12 make 36, times 1.05 is 37.8, cut to 37. Cutting each dish's 12.6 by itself
    // would give 36.
    EXPECT_EQ(DataSceneInfo.LevelCoins, 37);
    EXPECT_EQ(DataSceneInfo.LevelOrdersServed, 1);
}

TEST_F(Guests, AGuestServedInTheGreenGivesAHeart) {
    seatGuest(1, Goal::Hearts);
    waitForPatience(11);
    serve();
    game.wait(3);
    EXPECT_EQ(DataSceneInfo.GoalProgress, 1);
}

TEST_F(Guests, AGuestServedInTheYellowGivesNone) {
    seatGuest(1, Goal::Hearts);
    // At 10 of 20 the bar is already yellow, while 11 in the test before was green. The served
    // dish does not win the heart back.
    waitForPatience(10);
    serve();
    game.wait(3);
    EXPECT_EQ(DataSceneInfo.GoalProgress, 0);
}

TEST_F(Guests, ADishCountsThoughPatienceEndsWhileItFlies) {
    seatGuest(2, Goal::Dishes);
    waitForPatience(1);
    // Leaves about 0.2 seconds of patience, less than a dish's flight, so the bubble closes with
    // the dish in the air.
    game.wait(0.8);
    serve();
    game.wait(0.3);
    EXPECT_FALSE(bubble);
    game.wait(2);
    EXPECT_EQ(DataSceneInfo.GoalProgress, 1);
}

TEST_F(Guests, WhenTimeIsUpAFlyingDishIsPaidForAndAnArrivingGuestTurnsBack) {
    seatGuest(3);
    GoodsData.DishPrice.fill(10);
    host->AutoCreatePeople();
    game.wait(1);
    serve();
    host->StatusNode->OverGamePeopleLeave();
    for (int figure : {1, 2})
        EXPECT_TRUE(host->PeopleNode[figure]->BoolIdle || host->PeopleNode[figure]->BoolLeave ||
                    host->PeopleNode[figure]->BoolAngryLeave);
    game.wait(1.1);
    // The bubble waits for the flying dish, which lands between 1.1 and 1.3 seconds after it was
    // served; the two dishes never served are not paid.
    EXPECT_TRUE(bubble);
    game.wait(0.2);
    EXPECT_FALSE(bubble);
    game.wait(2.5);
    EXPECT_FALSE(game.has<PeopleNeedFood>());
    EXPECT_EQ(DataSceneInfo.LevelCoins, 10);
}

TEST_F(Guests, WhenTimeIsUpEachDishLandsOnItsOwnTime) {
    seatGuest(3);
    GoodsData.DishPrice.fill(10);
    game.wait(2);
    serve();
    game.wait(0.6);
    serve();
    host->StatusNode->OverGamePeopleLeave();
    // 0.6 + 0.65 = 1.25 seconds after the first serving but 0.65 after the second, which is still
    // flying when the guest goes.
    game.wait(0.65);
    EXPECT_FALSE(bubble) << "the first dish has landed, and the guest goes";
    game.wait(2.5);
    EXPECT_EQ(DataSceneInfo.LevelCoins, 20) << "paying for both";
}

TEST_F(Guests, ARescueWhileABubbleOpensDoesNotKeepItShut) {
    seatGuest(2);
    host->UseOverPropIdFunc(Rescue::Anger);
    game.wait(1.7);
    EXPECT_EQ(bubble->openDishes().size(), 2u);
    EXPECT_EQ(bubble->WaitTime, 20);
    game.wait(1.2);
    EXPECT_EQ(bubble->WaitTime, 18);
}

TEST_F(Guests, PatienceStandsStillThroughALessonWhateverIsServed) {
    seatGuest(2);
    // Set while the bubble is still opening, so that the order takes the lesson's dishes.
    host->BoolTeach = true;
    host->TeachFoodsId = {14, 15};
    game.wait(2);
    EXPECT_EQ(bubble->openDishes(), (std::vector{14, 15}));
    serve();
    game.wait(4);
    EXPECT_EQ(bubble->WaitTime, 20);
    bubble->Vec2NeedShortCandies();
    game.wait(4);
    EXPECT_EQ(bubble->WaitTime, 20);
    EXPECT_EQ(bubble->ProBarTimer->percent(), 100);
}

TEST_F(Guests, AHiddenOrderTakesNothingUntilItsCoverIsTapped) {
    DataGameKitchenData.OrderPlayMode = SpecialOrders::Both;
    GoodsData.SpecialGuest.fill(OrderLook::Blinking);
    GoodsData.SpecialGuest[0] = OrderLook::Hidden;
    DataServerData.TeachPending[4] = true;
    DataGameKitchenData.TeachTapCount4 = 2;
    seatGuest(2);
    // Lets the order open, so that the refusal below comes from the cover; an empty Point means
    // that the dish was not taken.
    game.wait(1);
    const int dish = bubble->NeedMenuNode->FoodId[0];
    EXPECT_EQ(bubble->Vec2NeedFoodShort(dish), Point());
    game.tap(game.picture("ClickMenu.png")).wait(0.5);
    EXPECT_FALSE(game.shows("ClickMenu.png"));
    // The default is true, so this passes only if false was really saved.
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_4_Id", true)) << "the third tap ends the hint";
    EXPECT_EQ(bubble->Vec2NeedFoodShort(dish), bubblePosition(1) + Point(-14, 38));
    game.waitUntil([&] { return game.shows("WenHao.png"); }, 15);
}

TEST_F(Guests, TheRoomNeverHoldsTwoOfAKindAndEveryOutfitIsThere) {
    seatGuest(1);
    for (int second = 0; second < 40; ++second) {
        std::set<int> kinds;
        for (PeopleClass* figure : game.wait(1).findAll<PeopleClass>()) {
            // Idle figures are skipped before the insert, so a kind may repeat among them;
            // insert's second is false for a kind already in the room.
            EXPECT_TRUE(figure->BoolIdle || kinds.insert(figure->PeopleKind).second);
        }
    }
    for (int kind = 0; kind < kGuestKinds; ++kind) {
        for (int outfit = 0; outfit < DataGuestCloth::GuestClothSum[kind]; ++outfit) {
            EXPECT_TRUE(assets().exists(fill("GameAction/PeopleAct/PeopleID_%d_Cloth_%d.csb", kind, outfit)));
        }
    }
}

}  // namespace
