/*
 * Builds a dish's picture by finding its row in constant tables and stacking the toppings of that
 * row on a base sprite. The public functions share two steps: a lookup by restaurant and dish
 * number, which may give null, and `compose`, which turns the row found into nodes. They differ in
 * the table they search first and in whether the row's icon scale and offset are applied. Nothing
 * is cached, so each successful call makes new sprites.
 */
#include "play/orders/dish_pictures.h"

#include "data/scene_info.h"
#include "play/orders/dish_families.h"
#include "ui/pictures.h"

namespace {

// These rows are kept apart from the other tables because the same dishes can stand in both with
// different pictures. Dishes 0 to 4 of restaurant 10 use Menu_%d_x.png in the middle table and
// Menu_%d.png here, and a search that stops at the first match could not give both from one table.
const DishFamily kAsCooked[] = {
    {.restaurant = 9,
     .dishes = numbers(0, 3),
     .base = "Kitchens/Kitchens_ID_0.png",
     .toppings = {{"Kitchens/Menu_Id_%d_Ripe.png", 2}}},
    {.restaurant = 10,
     .dishes = numbers(0, 4),
     .base = "Kitchens/Kitchens_ID_0.png",
     .toppings = {{"Kitchens/Menu_%d.png", 2, {}, Point{113, 84}}}},
};

// Returns a pointer to the row inside the table, not to a copy, so the table must outlive its use.
const DishFamily* findFamily(std::span<const DishFamily> table, int restaurant, int dish) {
    for (const DishFamily& family : table) {
        if (family.restaurant == restaurant && family.dishes.has(dish)) return &family;
    }
    return nullptr;
}

const DishFamily* familyOf(int restaurant, int dish) {
    // The tables are searched in this order and the first hit wins, so a dish listed in two of
    // them takes its picture from the earlier one.
    for (auto table : {earlyDishFamilies(), middleDishFamilies(), lateDishFamilies()}) {
        if (const DishFamily* family = findFamily(table, restaurant, dish)) return family;
    }
    return nullptr;
}

Sprite* compose(const DishFamily& family, int dish) {
    // Turns a table entry into a path. Its %d takes the topping's own number if it has one,
    // otherwise the dish number, and the restaurant's folder goes in front. Dish 3 of restaurant
    // 12 thus gives SceneGame/Scene_12_Canteen/Kitchens/Menu_Id_3_Ripe.png. A leading slash marks
    // a path that lies outside that folder; the slash itself is cut off.
    const auto pathOf = [&](std::string_view picture, std::optional<int> number = {}) {
        const std::string name = fill(picture, number.value_or(dish));
        return name.starts_with('/') ? name.substr(1) : fill("SceneGame/Scene_%d_Canteen/%s", family.restaurant, name);
    };
    auto* base = make<Sprite>(pathOf(family.base));
    Sprite* first = nullptr;
    for (const DishTopping& topping : family.toppings) {
        // An empty set means that the topping belongs to every dish of the family.
        if (!topping.dishes.empty() && !topping.dishes.has(dish)) continue;
        // A topping with a place is passed `kCentre`; one without gets `Point{}` both for its
        // place and for that last argument. A topping marked `onFirstTopping` must follow one that
        // is drawn for the same dish, because `first` is null until then.
        Sprite* layer = GameControl::CreateSprite(
            pathOf(topping.picture, topping.number), topping.onFirstTopping ? first : base, topping.z,
            topping.at.value_or(Point{}), topping.scale, topping.at ? kCentre : Point{});
        // This is the first topping drawn for this dish, which need not be the first one listed in
        // the row.
        if (!first) first = layer;
    }
    return base;
}

}  // namespace

Sprite* dishPicture(int restaurant, int dish) {
    const DishFamily* family = familyOf(restaurant, dish);
    return family ? compose(*family, dish) : nullptr;
}

Sprite* dishIcon(int restaurant, int dish) {
    const DishFamily* family = familyOf(restaurant, dish);
    if (!family) return nullptr;
    Sprite* icon = compose(*family, dish);
    // Set on the base after composing, so that toppings, being its children, shrink and move with
    // it and their places stay in the base's own units.
    icon->setScale(family->iconScale);
    icon->setPosition(family->iconOffset);
    return icon;
}

Sprite* dishAsCooked(int restaurant, int dish) {
    const DishFamily* family = findFamily(kAsCooked, restaurant, dish);
    // Dishes without a special row fall back to the ordinary picture, which may still be null for
    // an unknown number.
    return family ? compose(*family, dish) : dishPicture(restaurant, dish);
}

// The dish number is looked up in whichever restaurant is current at the time of the call.
Sprite* GameFoodMenuMoveCom::HouseMenuFoodSprite(int dish) { return dishIcon(DataSceneInfo.CurSceneId, dish); }
