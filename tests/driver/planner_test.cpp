// What the planner offers in a kitchen that is set up by hand.
#include "tests/driver/planner.h"

#include <gtest/gtest.h>

#include "data/scene_info.h"
#include "restaurants/restaurant_27.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant27;

namespace {

// Where burning or trash loses the level, the griddle is only begun if what it grills has somewhere to go. A row full
// of risen breads is no reason to wait: the bread that goes onto the griddle leaves the place that it comes back to.
TEST(SnowInnPlan, ARowFullOfRisenBreadsStillSendsOneToTheGriddle) {
    for (const FailOn rule : {FailOn::Trash, FailOn::Burning}) {
        SCOPED_TRACE(testing::Message() << "rule " << toInt(rule));
        Driver game = quietKitchen(27);
        Autoplayer baker(game);
        KitchenFrame& inn = baker.kitchen();
        const std::vector<Slot*> breads = baker.make(food(Breads, PlainBread), std::ssize(inn.item(Breads).slots));
        DataSceneInfo.FailRule = rule;

        const std::vector<Chore> chores = planChores(inn, baker.recipes(), {.dishes = {GrilledBread}});
        ASSERT_FALSE(chores.empty()) << "it waits for a place that only the griddle can free";
        EXPECT_EQ(chores.front().rank, Chore::Rank::StartCooking);
        EXPECT_TRUE(std::ranges::any_of(breads, [&](const Slot* bread) {
            return chores.front().target == bread->SlotTouchNode.get();
        })) << "the tap sends a bread to the griddle";

        game.tap(chores.front().target->worldBox().centre()).wait(0.1);
        EXPECT_EQ(inn.item(Griddle).holding(PlainBread), 1);
    }
}

}  // namespace
