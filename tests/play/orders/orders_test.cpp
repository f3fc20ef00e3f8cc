/*
 * Checks how orders come about: which dishes a restaurant offers for the foods at hand, how the
 * kinds are mixed, how the ring of orders is filled and handed out, and what a dish costs. Mode
 * and difficulty go into the global records first; plan then stores the rest and has MenuNeedClear
 * build menu and ring from it. Two tests walk through all restaurants, so a slip in a single table
 * row shows up.
 */
#include "play/orders/orders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/menu_counts.h"
#include "data/records.h"
#include "play/orders/dish_families.h"
#include "play/orders/menu_table.h"
#include "play/orders/mixes.h"
#include "play/orders/prices.h"
#include "tests/support/test_runtime.h"

namespace {

using Numbers = std::vector<int>;

Numbers allRestaurants() {
    Numbers ids{kFirstNightRestaurant, kFirstNightRestaurant + 1};
    for (int id = 0; id < kCampaignRestaurants; ++id) ids.push_back(id);
    return ids;
}

// Adding both counts lets campaign and night restaurants be asked alike. It relies on the lookup
// for the other sort giving 0.
int foodsOf(int restaurant) {
    return GlobalDataSave::GetSceneFoodsSum(restaurant) + GlobalDataSave::GetSceneFoodsSumGs(restaurant);
}

Numbers registered(int kind) {
    return {GoodsData.RegList[kind].begin(), GoodsData.RegList[kind].begin() + GoodsData.RegCount[kind]};
}

class Orders : public testing::Test {
protected:
    // The records are global and outlive a test. Members are built before this body runs, so
    // runtime_ is already there when they are reset.
    Orders() { resetGlobalRecords(); }

    void plan(int restaurant, NumberSet foods, int dishes = 12) {
        // Writes every flag, also the false ones, so that no food of an earlier plan stays
        // available.
        for (int food = 0; food < kMaxFoods; ++food) GoodsData.FoodAvailable[food] = foods.has(food);
        DataSceneInfo.CurSceneId = restaurant;
        GoodsData.FoodCount = foodsOf(restaurant);
        GoodsData.OrderCount = dishes;
        GameFoodMenuMoveCom::MenuNeedClear(restaurant);
    }

    TestRuntime runtime_;
};

TEST_F(Orders, TheMenuGrowsWithTheFoodsAndHarderSettingsChangeIt) {
    const struct {
        int restaurant;
        NumberSet foods;
        Mode mode;
        Difficulty difficulty;
        int kind;
        Numbers dishes;
        int kinds;
    } cases[] = {
        {0, numbers(0, 6), Mode::Campaign, Difficulty::Top, 0, {0, 1, 2, 3, 4, 8, 5, 9, 6, 10, 12, 7, 11, 13}, 3},
        {0, numbers(0, 6), Mode::Money, Difficulty::Top, 0, {2, 3, 4, 8, 5, 9, 6, 10, 12, 7, 11, 13}, 3},
        {0, {0, 2, 4}, Mode::Campaign, Difficulty::Normal, 0, {0, 2}, 2},
        {5, numbers(0, 9), Mode::HardCampaign, Difficulty::Normal, 0, {2, 3, 1}, 4},
        {18, {2, 3, 5}, Mode::Campaign, Difficulty::Normal, 0, {9, 11, 13, 15, 17}, 1},
        {21, {1, 5}, Mode::Money, Difficulty::Normal, 0, {0, 6, 7, 8}, 1},
        {22, numbers(0, 11), Mode::Money, Difficulty::Hard, 0, {4, 5, 6, 7}, 3},
        {22, numbers(0, 7), Mode::Money, Difficulty::Normal, 1, {11, 13}, 2},
        {101, {2, 6}, Mode::Campaign, Difficulty::Normal, 0, {3, 15}, 2},
    };
    // The first two rows differ only in the mode: Money drops dishes 0 and 1 from the menu. Mode
    // and difficulty must be set before plan, which builds the menu at once.
    for (const auto& c : cases) {
        DataSceneInfo.PlayMode = c.mode;
        DataServerData.YsDifficulty = c.difficulty;
        plan(c.restaurant, c.foods);
        EXPECT_EQ(registered(c.kind), c.dishes) << c.restaurant;
        EXPECT_EQ(GoodsData.DishKindCount, c.kinds) << c.restaurant;
    }
}

TEST_F(Orders, KindsTakeTurnsOrAreSpreadByTheirPercentages) {
    const struct {
        int restaurant, kinds;
        bool hard;
        Numbers expected;
    } cases[] = {
        {0, 3, false, {0, 1, 2, 0, 1, 2, 0}},
        {14, 2, false, {1, 0, 0, 1, 0, 0, 1, 0, 1, 0}},
        {0, 3, true, {0, 0, 2, 1, 0, 0, 0, 2, 1, 0}},
        {0, 1, true, {0, 0, 0}},
        {100, 4, false, {1, 0, 0, 0}},
        {100, 4, false, {3, 2, 1, 0, 1, 0, 3, 2, 1, 0, 0, 3, 2, 1, 0, 0, 3, 2, 1, 0}},
    };
    // In the list of 20, kinds 0 to 3 come 7, 5, 4 and 4 times. Among only 4 orders a fifth is
    // 0.8, so kinds 2 and 3 get none and kind 0 fills the rest.
    for (const auto& c : cases) {
        const int count = static_cast<int>(c.expected.size());
        EXPECT_EQ(FoodsMenuFunc::kindsInOrder(count, mixOf(c.restaurant, c.kinds, c.hard)), c.expected);
    }
}

TEST_F(Orders, TheRingIsAFairShuffleThatIsHandedOutRoundAndRound) {
    plan(2, {0, 1, 2}, 9);
    const Numbers ring(orderedDishes().begin(), orderedDishes().end());
    // 9 orders go round the 4 dishes twice, and the one left over falls to dish 4. The shuffle may
    // change the order but not these counts.
    EXPECT_EQ(std::multiset<int>(ring.begin(), ring.end()), (std::multiset<int>{4, 4, 4, 5, 5, 6, 6, 7, 7}));
    EXPECT_NE(ring, (Numbers{4, 5, 6, 7, 4, 5, 6, 7, 4}));
    for (int taken = 0; taken < 20; ++taken) EXPECT_EQ(takeOrderedDish(), ring[taken % 9]);

    plan(2, {0, 1, 2}, 130);  // more than the ring holds, and more than a pool
    ASSERT_EQ(orderedDishes().size(), 100u);
    EXPECT_TRUE(std::ranges::equal(orderedDishes().first(50), orderedDishes().last(50)));
    for (int taken = 0; taken < 100; ++taken) takeOrderedDish();
    // The 20 takes above left the cursor at 2 in the ring of 9. To stand at 0 after 100 takes, the
    // new plan must have started from 0 again.
    EXPECT_EQ(GoodsData.RingCursor, 0);

    // One past the last campaign restaurant, so there is no menu. The ring must end up empty and
    // not keep the 100 dishes of the plan before.
    plan(kCampaignRestaurants, {0});
    EXPECT_TRUE(orderedDishes().empty());
}

TEST_F(Orders, EveryRestaurantOrdersOnlyDishesOfItsMenuInEveryMode) {
    DataServerData.YsDifficulty = Difficulty::Hard;
    DataServerData.TzDifficulty = Difficulty::Top;
    for (int restaurant : allRestaurants()) {
        for (Mode mode : {Mode::Campaign, Mode::Money, Mode::Challenge, Mode::HardCampaign}) {
            DataSceneInfo.PlayMode = mode;
            for (int dishes : {1, 7, 33, 100}) {
                plan(restaurant, numbers(0, foodsOf(restaurant) - 1), dishes);
                ASSERT_EQ(GoodsData.DishKindCount, dishKindsOf(restaurant)) << restaurant;
                ASSERT_EQ(std::ssize(orderedDishes()), dishes) << restaurant;
                NumberSet menu;
                for (int kind = 0; kind < GoodsData.DishKindCount; ++kind) {
                    // With all foods available every kind must have a dish, or an order of that
                    // kind would have nothing to choose from.
                    ASSERT_GT(GoodsData.RegCount[kind], 0) << restaurant;
                    for (int dish : registered(kind)) menu.add(dish);
                }
                for (int dish : orderedDishes()) ASSERT_TRUE(menu.has(dish)) << restaurant;
            }
        }
    }
}

TEST_F(Orders, EveryDishOfAMenuHasAPriceAndOnePicture) {
    constexpr int kPicturedRestaurants = 20;
    for (int restaurant : allRestaurants()) {
        NumberSet priced;
        for (const auto& [dish, foods] : MenuNeedArrry::dishesOf(restaurant)) {
            priced.add(dish);
            // Foods are numbered from 0, so the highest one must stay below the count.
            EXPECT_LT(std::ranges::max(foods), foodsOf(restaurant)) << restaurant << " dish " << dish;
        }
        for (const MenuRow& row : menuOf(restaurant)) {
            for (const MenuDish& entry : row.dishes) {
                EXPECT_TRUE(priced.has(entry.dish)) << restaurant << " dish " << entry.dish;
                // Skips only the picture check, for the night restaurants too; the price has been
                // checked by then.
                if (restaurant >= kPicturedRestaurants) continue;
                const auto draws = [&](const DishFamily& f) {
                    return f.restaurant == restaurant && f.dishes.has(entry.dish);
                };
                EXPECT_EQ(std::ranges::count_if(restaurant < 10 ? earlyDishFamilies() : middleDishFamilies(), draws), 1)
                    << restaurant << " dish " << entry.dish;
            }
        }
    }
}

TEST_F(Orders, ADishCostsWhatItsFoodsDoAtTheirUpgrades) {
    for (int food = 0; food < kMaxFoods; ++food) {
        // The prices spell out food and upgrade: 105 is food 4 at its second entry. The first
        // number of a pair is the level from which that entry is open.
        DataSceneInfo.DishTable[food] = {{{1, food + 1}, {5, food + 101}, {9, food + 1001}}};
    }
    const auto price = [&](int restaurant, int dish, bool best = false) {
        plan(restaurant, {});
        GameFoodMenuMoveCom::InitLvMaxNeedMenuPrice(best);
        return GoodsData.DishPrice[dish];
    };
    DataSceneInfo.DishLevel[0][4] = 1;
    // Foods 0, 4 and 5, of which only food 4 has been raised to its second entry.
    EXPECT_EQ(price(0, 8), 1 + 105 + 6);
    EXPECT_EQ(price(11, 8), 3 * 1);
    EXPECT_EQ(price(3, 4), 9) << "the tea";
    EXPECT_EQ(price(3, 5), 6) << "plain jelly";
    EXPECT_EQ(price(3, 8), 6 + 7 + 8);

    DataSceneInfo.StoryLevel = 4;
    EXPECT_EQ(price(0, 0, true), 1);
    DataSceneInfo.StoryLevel = 5;
    // The best open entry counts: the second opens at 5, so story level 4 still gives 1. The
    // challenge below reaches the third whatever the story level.
    EXPECT_EQ(price(0, 0, true), 101);
    DataSceneInfo.PlayMode = Mode::Challenge;
    EXPECT_EQ(price(0, 0, true), 1001);
    EXPECT_EQ(price(100, 5, true), 5) << "the night market has no upgrades";
}

}  // namespace
