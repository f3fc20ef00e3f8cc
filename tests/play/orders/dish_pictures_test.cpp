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
// What lies on one of those follows it, marked "on".
std::vector<std::string> placedLayersOf(const Sprite& sprite, std::string_view folder, std::string_view mark = "") {
    std::vector<std::string> layers;
    for (const Node* child : sprite.children()) {
        std::string text = static_cast<const Sprite&>(*child).picture();
        if (text.starts_with(folder)) text.erase(0, folder.size());
        text.insert(0, mark);
        text += fmt::format(" z{} at {},{}", child->z(), child->position().x, child->position().y);
        if (child->anchor() == kCentre) text += " centred";
        if (child->scale() != Scale(1)) text += fmt::format(" x{}", child->scale().x);
        layers.push_back(text);
        std::ranges::copy(placedLayersOf(static_cast<const Sprite&>(*child), folder, "on "),
                          std::back_inserter(layers));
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
        // Three pieces of kinds 1 to 3 in the places of the last layout, and a skewer of kind 4 beside them.
        {21, 16, "Kitchens/Plate_Main.png",
         {"Kitchens/Plate_Foods_1.png z2 at 35,75 centred", "Kitchens/Plate_Foods_4.png z3 at 95,80 centred x0.85",
          "Kitchens/Plate_Foods_2.png z4 at 43,47 centred", "Kitchens/Plate_Foods_3.png z5 at 74,33 centred"},
         0.78, {}},
        // Each food at the size of its own picture.
        {28, 6, "Kitchens/TableNode.png",
         {"Kitchens/Menu_Foods_0.png z2 at 49,80 centred x0.8", "Kitchens/Menu_Foods_3.png z3 at 103,68 centred x0.96",
          "Kitchens/Menu_Foods_6.png z4 at 73,43 centred x0.88"},
         0.8, {0, -1}},
        // The fourth drink, with fruit and the second mint.
        {30, 21, "Kitchens/Kitchens_ID_0.png",
         {"Kitchens/Complete_3.png z2 at 0,0", "Kitchens/Complete_Guo_3.png z4 at 0,0",
          "Kitchens/Complete_Bohe_1.png z5 at 0,0"},
         0.75, {0, 3}},
        {30, 31, "Kitchens/Kitchens_ID_5.png", {"Kitchens/Er_Menu_31.png z2 at 0,0"}, 0.76, {}},
        // The sauce lies on the bread, not on the plate.
        {26, 5, "Kitchens/Kitchens_ID_3.png",
         {"Kitchens/Mo_Rou.png z2 at 99,69 centred x0.75", "Kitchens/Lp_Null.png z5 at 50,62 centred",
          "on Kitchens/Lp_La.png z3 at 0,0"},
         0.84, {0, -6}},
        // A number taken from the dish, less three.
        {31, 9, "Kitchens/Kitchens_ID_2.png",
         {"Kitchens/Bing_Menu_6.png z2 at 68,59 centred", "Kitchens/Bing_Jiang.png z3 at 68,59 centred"},
         0.75, {}},
        {101, 15, "Kitchens/Mt_Main.png", {}, 0.8, {}},
        {100, 9, "Kitchens/Kitchens_ID_8.png",
         {"Kitchens/Zi_Com.png z2 at 55,66 centred", "Kitchens/Zi_L.png z4 at 59,50.5 centred",
          "Kitchens/Zi_S.png z5 at 59,47.5 centred"},
         0.8, {}},
    };
    // clang-format on
    TestRuntime runtime;
    const std::string anyPicture = engine::readFile(packFolder() / "PublicRes/TouchFangNull.png").value();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("restaurant {} dish {}", each.restaurant, each.dish));
        const std::string folder = fmt::format("SceneGame/Scene_{}_Canteen/", each.restaurant);
        runtime.writeAsset(folder + each.base, anyPicture);
        for (const std::string& layer : each.layers) {
            const std::string name = layer.substr(layer.starts_with("on ") ? 3 : 0);
            runtime.writeAsset(folder + name.substr(0, name.find(' ')), anyPicture);
        }

        Sprite* icon = dishIcon(each.restaurant, each.dish);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->picture(), folder + each.base);
        EXPECT_EQ(placedLayersOf(*icon, folder), each.layers);
        EXPECT_EQ(icon->scale(), each.iconScale);
        EXPECT_EQ(icon->position(), each.iconAt);
    }
}

// None of them is ever ordered; beyond the last row there is nothing either.
TEST(DishPictures, DishesThatLieInNoRowHaveNoPicture) {
    const std::pair<int, std::vector<int>> gaps[] = {
        {22, {8, 18}},
        {26, {0, 7, 11, 12, 15}},
        {27, {0, 1, 2, 9, 10, 15, 16, 19}},
        {28, {0, 1, 13, 14}},
        {29, {0, 5, 7, 8, 10}},
        {30, {26, 27, 28, 32}},
        {31, {4, 5, 6, 7, 11}},
        {100, {14}},
        {101, {0, 1, 2, 8, 11, 13, 16}},
    };
    for (const auto& [restaurant, dishes] : gaps)
        for (const int dish : dishes) EXPECT_EQ(dishIcon(restaurant, dish), nullptr) << restaurant << " dish " << dish;
}

TEST(DishPictures, NoTwoDishesOfARestaurantAreMadeOfTheSamePictures) {
    for (auto table : {earlyDishFamilies(), middleDishFamilies(), lateDishFamilies()}) {
        std::set<std::string> looks;
        for (const DishFamily& family : table) {
            for (int dish = 0; dish < kMaxDishes; ++dish) {
                if (!family.dishes.has(dish)) continue;
                if (family.restaurant == 13 && dish == 0) continue;   // never ordered, and drawn like dish 1
                if (family.restaurant == 100 && dish == 1) continue;  // the plain noodles are drawn like dish 0
                std::string look = std::to_string(family.restaurant) + fill(family.base, dish);
                for (const DishTopping& topping : family.toppings) {
                    if (topping.dishes.empty() || topping.dishes.has(dish))
                        look += fill(topping.picture, topping.number.value_or(dish)) +
                                fmt::format("{},{}", topping.at.value_or(Point{}).x, topping.at.value_or(Point{}).y);
                }
                EXPECT_TRUE(looks.insert(look).second) << family.restaurant << " dish " << dish;
            }
        }
    }
}

}  // namespace
