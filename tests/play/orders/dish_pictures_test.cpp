#include "play/orders/dish_pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "data/sizes.h"
#include "play/orders/dish_families.h"
#include "tests/driver/driver.h"

namespace {

// The file names from back to front, what lies on a picture in brackets behind it.
std::string layersOf(const Sprite& sprite) {
    std::string text = std::filesystem::path(sprite.picture()).stem();
    for (const Node* child : sprite.children()) text += "(" + layersOf(static_cast<const Sprite&>(*child)) + ")";
    return text;
}

TEST(DishPictures, ADishIsItsBaseWithItsOwnToppings) {
    auto game = Driver::loaded();
    Sprite* icon = dishIcon(0, 11);
    EXPECT_EQ(layersOf(*icon), "Other_Node_2(Com_ID_1)(Com_ID_4)(Com_ID_6)");
    EXPECT_EQ(icon->children()[2]->position(), Point(70, 40));
    EXPECT_EQ(icon->scale(), Scale(0.65));
    EXPECT_EQ(dishPicture(0, 11)->scale(), Scale(1));
    EXPECT_EQ(dishIcon(0, 16), nullptr);
    EXPECT_EQ(dishIcon(0, -1), nullptr);
    EXPECT_EQ(dishIcon(8, 10), nullptr);
}

TEST(DishPictures, NoTwoDishesOfARestaurantAreMadeOfTheSamePictures) {
    for (auto table : {earlyDishFamilies(), middleDishFamilies()}) {
        std::set<std::string> looks;
        for (const DishFamily& family : table) {
            for (int dish = 0; dish < kMaxDishes; ++dish) {
                if (!family.dishes.has(dish)) continue;
                if (family.restaurant == 13 && dish == 0) continue;  // never ordered, and drawn like dish 1
                std::string look = std::to_string(family.restaurant) + fill(family.base, dish);
                for (const DishTopping& topping : family.toppings) {
                    if (topping.dishes.empty() || topping.dishes.has(dish)) look += fill(topping.picture, dish);
                }
                EXPECT_TRUE(looks.insert(look).second) << family.restaurant << " dish " << dish;
            }
        }
    }
}

}  // namespace
