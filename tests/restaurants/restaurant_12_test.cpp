// The lotus village's own rules: any three things stir-fry in a wok that never burns, a board's portions go in one at a
// time, and in the lesson a portion is taken only at the step that points at it.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_12.h"
#include "tests/restaurants/kitchen_setups.h"
#include "tutorial/teach_scene.h"

using namespace restaurant12;

namespace {

class LotusVillage : public KitchenTest<12> {
protected:
    Slot& wok = at(slot(Wok));

    Driver& chop() { return game.tap(slot(PorkBoard)).tap(slot(ShootBoard)).wait(6); }

    // A portion of a board's is tapped on its dish; anything else on its pile.
    Driver& put(Food food) {
        if (food == Pork) return game.tap(kPorkPortions).wait(0.3);
        if (food == Shoots) return game.tap(kShootPortions).wait(0.3);
        return game.tap(pile(food)).wait(0.3);
    }
};

TEST_F(LotusVillage, AnyThreeThingsInAnyOrderMakeADishAndAWrongMixIsAJumble) {
    struct Case {
        std::vector<Food> added;
        int dish;
    };
    const Case cases[] = {
        {{Shrimp, Pork, Peppers}, PorkAndShrimp},
        {{Chillies, Mushrooms, Pork}, PorkAndMushrooms},
        {{Chillies, Shoots, Peppers}, ShootsAndPeppers},
        {{Shoots, Shrimp, Mushrooms}, ShootsAndShrimp},
        {{Pork, Pork, Peppers}, Jumble},
        {{Peppers, Mushrooms, Shrimp}, Jumble},
        {{Pork, Shoots, Chillies}, Jumble},
        {{Peppers, Peppers, Peppers}, Jumble},
    };
    for (const auto& [added, dish] : cases) {
        SCOPED_TRACE(testing::Message() << "dish " << dish);
        chop();
        for (const Food food : added) put(food);
        EXPECT_EQ(wok.SlotState, SlotState::Cooking);
        game.wait(60);
        EXPECT_EQ(wok.SlotState, SlotState::Ripe) << "it never burns";
        EXPECT_EQ(wok.SlotFoodId, dish);
        EXPECT_TRUE(game.shows(fmt::format("Menu_Id_{}_Ripe.png", dish)));
        throwAway(game, wok);
        EXPECT_TRUE(wok.vacant());
        EXPECT_TRUE(game.shows("Kitchens_ID_0.png"));
    }
}

// The finished dish lands in the wok, which stands still; the cut portions lie on the counter itself.
TEST_F(LotusVillage, AStirFryLandsInAWokThatStandsStill) {
    EXPECT_FALSE(game.shows("Portion_Dish.png"));
    for (const Food food : {Peppers, Mushrooms, Shrimp}) put(food);
    game.waitUntil([this] { return wok.is(SlotState::Ripe); }, 15);
    const auto dish = sight::pictures(fmt::format("Menu_Id_{}_Ripe.png", Jumble));
    ASSERT_EQ(dish.size(), 1U);
    EXPECT_TRUE(bouncing(dish.front()));
    EXPECT_FALSE(bouncing(wok.SlotNode));
}

TEST(LotusVillageMenu, TheJumbleIsNeverOrdered) {
    for (const int level : {0, levelCount(12) - 1}) {
        const auto later = Driver::inLevel({.restaurant = 12, .level = level});
        for (int kind = 0; kind < kMaxDishKinds; ++kind)
            for (int i = 0; i < GoodsData.RegCount[kind]; ++i) EXPECT_NE(GoodsData.RegList[kind][i], Jumble);
    }
}

TEST_F(LotusVillage, APortionGoesInOnlyWhileTheWokTakesItAndTheHighestIsTakenFirst) {
    chop();
    const GoodsInfoStruct& board = kitchen.item(PorkBoard);
    const int cut = board.StockSum;
    ASSERT_GE(cut, 2);
    put(Pork);
    EXPECT_EQ(board.StockSum, cut - 1);
    EXPECT_TRUE(board.portions[0]->visible());
    EXPECT_FALSE(board.portions[cut - 1]->visible());

    put(Peppers).tap(pile(Shrimp)).wait(0.3);
    put(Pork);
    EXPECT_EQ(board.StockSum, cut - 1) << "the wok is cooking";
    throwAway(game.wait(10), wok);
    const int shoots = kitchen.item(ShootBoard).StockSum;
    put(Peppers).tap(kShootPortions).wait(0.3);
    throwAway(game, wok);
    EXPECT_TRUE(wok.vacant());
    EXPECT_EQ(kitchen.item(ShootBoard).StockSum, shoots - 1) << "what was put in is lost";
}

TEST_F(LotusVillage, ADoneWokIsServedIfWantedAndOtherwiseGoesToTheFirstFreePlate) {
    chop();
    for (const Food food : {Pork, Peppers, Shrimp}) put(food);
    game.wait(10).tap(slot(Wok)).wait(0.3);
    EXPECT_EQ(at(slot(WokPlates, 0)).SlotFoodId, PorkAndShrimp);
    EXPECT_TRUE(wok.vacant());

    for (const Food food : {Pork, Peppers, Shrimp}) put(food);
    game.wait(10);
    const auto order = seatGuest(game, PorkAndShrimp);
    game.tap(slot(Wok)).wait(0.5);
    EXPECT_TRUE(order->openDishes().empty());
    EXPECT_EQ(at(slot(WokPlates, 1)).SlotFoodId, kNone);
}

// The wok is no cooking station: the rescue clears the burnt rolls and restarts those that were done, not the wok.
TEST_F(LotusVillage, TheScorchRescueLeavesTheWokAsItIs) {
    chop();
    for (const Food food : {Pork, Peppers, Shrimp}) put(food);
    game.tap(pile(Rolls)).wait(10);
    ASSERT_EQ(wok.SlotState, SlotState::Ripe);
    DataSceneInfo.FailRule = FailOn::Burning;
    game.waitUntil([&] { return game.find<SceneGame>()->PropShowNode != nullptr; }, 60).wait(1);
    game.press("Free_Revive_Name").waitUntil([&] { return !kitchen.paused(); });
    EXPECT_EQ(wok.SlotState, SlotState::Ripe);
    EXPECT_EQ(wok.SlotFoodId, PorkAndShrimp);
    EXPECT_TRUE(at(slot(Fryer)).vacant());
}

// Only the step that points at the pork's dish takes a portion, and it moves the lesson on once.
TEST(LotusVillageLesson, APortionIsRefusedAtEveryOtherStep) {
    for (const int step : {0, 2, 4, 6, 9, 12}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        auto game = Driver::inLevel({.restaurant = 12, .level = 0});
        const TeachScene& lesson = *game.find<TeachScene>();
        const GoodsInfoStruct& board = game.find<KitchenFrame>()->item(PorkBoard);
        while (lesson.step() != step) {
            ASSERT_LT(game.seconds(), 60) << "stuck at step " << lesson.step();
            if (const auto pointer = lesson.pointer()) game.tap(pointer->at);
            game.wait(0.4);
        }
        const int portions = board.StockSum;
        game.tap(kPorkPortions).wait(0.3).tap(kPorkPortions).wait(0.3);
        if (step == 4) {
            EXPECT_EQ(lesson.step(), 6);
            EXPECT_EQ(board.StockSum, portions - 1);
        } else {
            EXPECT_EQ(lesson.step(), step);
            EXPECT_EQ(board.StockSum, portions);
        }
    }
}

}  // namespace
