#include "play/orders/dish_pictures.h"

#include <gtest/gtest.h>

#include <set>

#include "data/sizes.h"
#include "engine/base/files.h"
#include "play/orders/dish_families.h"
#include "tests/driver/driver.h"
#include "tests/support/paths.h"
#include "tests/support/test_runtime.h"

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

// What lies on a picture, in drawing order: its file in the restaurant's folder, z, place, and how it is placed there.
std::vector<std::string> placedLayersOf(const Sprite& sprite, std::string_view folder) {
    std::vector<std::string> layers;
    for (const Node* child : sprite.children()) {
        std::string text = static_cast<const Sprite&>(*child).picture();
        if (text.starts_with(folder)) text.erase(0, folder.size());
        text += fmt::format(" z{} at {},{}", child->z(), child->position().x, child->position().y);
        if (child->anchor() == kCentre) text += " centred";
        if (child->scale() != Scale(1)) text += fmt::format(" x{}", child->scale().x);
        layers.push_back(text);
    }
    return layers;
}

// The families whose toppings follow the dish's number by a rule of their own, and an icon that is placed apart. The
// test's assets hold only the pictures named here, so any other that was asked for would show blank.
TEST(DishPictures, PatternedDishesAreComposedFromTheirNumber) {
    struct Case {
        int restaurant, dish;
        std::string base;
        std::vector<std::string> layers;
        Scale iconScale;
        Point iconAt;
    };
    // clang-format off
    const Case cases[] = {
        // Remainder 1 by 3 is the second oven; a third of 10 has both overlays, one behind the base.
        {16, 10, "Kitchens/Nr_Table_1_Ripe.png",
         {"Kitchens/Nr_Table_1_2.png z-2 at 0,0", "Kitchens/Nr_Table_1_4.png z2 at 0,0"},
         0.78, {4, 5}},
        // Remainder 2 is the oven numbered 3; a third of 8 has only the overlay in front.
        {16, 8, "Kitchens/Nr_Table_3_Ripe.png",
         {"Kitchens/Nr_Table_3_4.png z2 at 0,0"},
         0.78, {4, 5}},
        // Lower kinds in lower slots: kind 0 in slot 0, kind 2 in slots 1 and 2.
        {17, 14, "Other/Other_ID_0.png",
         {"Other/T_0_0.png z2 at 60,70 centred", "Other/T_2_1.png z3 at 37,39 centred",
          "Other/T_2_2.png z4 at 84,38 centred"},
         0.78, {}},
        // This icon keeps its size and only moves right.
        {17, 7, "Kitchens/Glg_Plan.png",
         {"Kitchens/Glg_Main_Mg.png z5 at 0,0", "Kitchens/Glg_Sz.png z8 at 0,0"},
         1, {2, 0}},
        // Three pieces, then both garnishes, the second of them lower.
        {11, 11, "Kitchens/Kitchens_ID_1.png",
         {"Kitchens/Ves_Foods_0_Ripe.png z2 at 50,81 centred", "Kitchens/Ves_Foods_0_Ripe.png z3 at 77,62 centred",
          "Kitchens/Ves_Foods_0_Ripe.png z4 at 66,80 centred", "Kitchens/Add_Foods_ID_2.png z5 at 121,60 centred",
          "Kitchens/Add_Foods_ID_1.png z6 at 93,35 centred"},
         0.65, {}},
        // The second dip with both toppings, which lie beneath it.
        {10, 13, "Other/TL_Plate.png",
         {"Kitchens/TL_Jo.png z3 at 137,82 centred", "Kitchens/TL_Zmj.png z4 at 124,39 centred",
          "Kitchens/TL_Goods_8.png z5 at 60,64 centred x0.98"},
         0.6, {}},
    };
    // clang-format on
    TestRuntime runtime;
    const std::string anyPicture = engine::readFile(packFolder() / "PublicRes/TouchFangNull.png").value();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("restaurant {} dish {}", each.restaurant, each.dish));
        const std::string folder = fmt::format("SceneGame/Scene_{}_Canteen/", each.restaurant);
        runtime.writeAsset(folder + each.base, anyPicture);
        for (const std::string& layer : each.layers)
            runtime.writeAsset(folder + layer.substr(0, layer.find(' ')), anyPicture);

        Sprite* icon = dishIcon(each.restaurant, each.dish);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->picture(), folder + each.base);
        EXPECT_EQ(placedLayersOf(*icon, folder), each.layers);
        EXPECT_EQ(icon->scale(), each.iconScale);
        EXPECT_EQ(icon->position(), each.iconAt);
    }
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
