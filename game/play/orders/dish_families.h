// How dishes look, as rows: the dishes of a family share a base picture and differ in what lies on it.
// Picture names start in the restaurant's folder unless they begin with "/"; a "%d" in one is the dish, unless the
// topping gives a number of its own.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "play/orders/number_set.h"

struct DishTopping {
    std::string_view picture;
    int z;                            // of equal ones the later lies on top; a negative one is behind the base
    NumberSet dishes;                 // those that have it; none named means the whole family
    std::optional<engine::Point> at;  // its middle; without one it is drawn to the base's own frame
    float scale = 1;
    std::optional<int> number;    // in place of the dish in its name
    bool onFirstTopping = false;  // rather than on the base
};

struct DishFamily {
    int restaurant;
    NumberSet dishes;
    std::string_view base;
    float iconScale = 1;
    engine::Point iconOffset;
    std::vector<DishTopping> toppings;
};

// A table for every ten restaurants.
std::span<const DishFamily> earlyDishFamilies();   // 0 to 9
std::span<const DishFamily> middleDishFamilies();  // 10 to 19
std::span<const DishFamily> lateDishFamilies();    // 20 to 31, and the night market's
