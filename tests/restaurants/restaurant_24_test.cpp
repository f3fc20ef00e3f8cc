// The oasis inn's own rules: platters named by the order of their fruits, piles that refill by themselves, plates of
// cut fruit that are filled anew, the cake sliced by what the guests want, and the drinks with their toppings.
#include <gtest/gtest.h>

#include "data/scene_info.h"
#include "restaurants/restaurant_24.h"
#include "tests/restaurants/kitchen_setups.h"

using namespace restaurant24;

namespace {

class OasisInn : public KitchenTest<24> {
protected:
    Slot& board(int fruit) { return at(slot(fruit)); }
    Slot& plate(int fruit) { return at(fruitPlate(fruit)); }
    Slot& platter(int i = 0) { return at(slot(Platters, i)); }
    Slot& cup(int i = 0) { return at(slot(Cups, i)); }
    Slot& cakePlate(int i) { return at(other(CakePlates, i)); }

    // Cuts the fruit and lays it on its plate; the pile has fruit again afterwards.
    void cut(int fruit) {
        game.waitUntil([this, fruit] { return kitchen.item(pile(fruit)).idle(); }, 10);
        tapEach({pile(fruit)});
        game.waitUntil([this, fruit] { return board(fruit).is(SlotState::Ripe); }, 10);
        tapEach({slot(fruit)});
    }
    // A whole cake on its stand.
    void turnOutACake() {
        tapEach({pile(DriedFruit), pile(Honey)});
        game.waitUntil([this] { return at(slot(Steamer)).is(SlotState::Ripe); }, 15);
        tapEach({slot(Steamer)});
        game.waitUntil([this] { return stockOf(Cake) > 0; }, 15);
    }
};

TEST_F(OasisInn, TheFirstFruitLaidNamesThePlatterAndNoFruitGoesOnOneTwice) {
    for (int fruit = 0; fruit < kFruits; ++fruit) cut(fruit);
    tapEach({fruitPlate(Watermelon), fruitPlate(Watermelon), fruitPlate(Grapes)});
    EXPECT_EQ(platter(0).SlotFoodId, WatermelonAndGrapes);
    EXPECT_EQ(platter(1).SlotAddId, std::vector{int{Watermelon}}) << "the second watermelon goes to the next platter";
    tapEach({fruitPlate(HamiMelon)});
    EXPECT_EQ(platter(1).SlotFoodId, WatermelonAndMelon);

    for (int first = 0; first < kFruits; ++first)
        for (int second = 0; second < kFruits; ++second) {
            const int dish = platterOf(first, second);
            if (first == second) {
                EXPECT_EQ(dish, kNone);
            } else {
                EXPECT_GE(dish, WatermelonAndGrapes);
                EXPECT_LE(dish, MelonAndGrapes);
            }
        }
    EXPECT_EQ(platterOf(Grapes, Watermelon), GrapesAndWatermelon);
    EXPECT_EQ(platterOf(HamiMelon, Grapes), MelonAndGrapes);
}

}  // namespace
