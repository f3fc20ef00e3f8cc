/*
 * Builds the values that recipes are written in, and keeps a table from restaurant to the function
 * that returns its recipes, which RecipesEntry fills and recipesOf reads.
 */
#include "tests/driver/recipes.h"

#include <map>

#include "tests/driver/driver.h"

namespace {

std::map<int, Recipes (*)()>& table() {
    // Created on first use, so an entry constructed before main finds it whatever the order of
    // initialisation.
    static std::map<int, Recipes (*)()> entries;
    return entries;
}

}  // namespace

// The test is left out, as std::function objects cannot be compared: own things on one station are
// told apart by id.
bool Thing::operator==(const Thing& other) const {
    return kind == other.kind && item == other.item && id == other.id &&
           std::ranges::is_permutation(ingredients, other.ingredients);
}

Thing food(ItemId item, int id) { return {Thing::Kind::Food, item.spot, id}; }
Thing staged(ItemId item, int id) { return {Thing::Kind::Staged, item.spot, id}; }
Thing mix(ItemId item, std::vector<int> ingredients) {
    return {Thing::Kind::Mix, item.spot, kNone, std::move(ingredients)};
}
Thing portion(ItemId stock) { return {Thing::Kind::Portion, stock.spot}; }
Thing own(ItemId item, int id, std::function<bool(const Slot&)> test) {
    return {Thing::Kind::Own, item.spot, id, {}, std::move(test)};
}

Thing heldBatch(ItemId item, int id) {
    return own(item, id, [](const Slot& machine) { return machine.item->MainState == MachineState::Done; });
}

Recipes& Recipes::topping(ItemId item, Spot tap, std::initializer_list<std::pair<int, int>> dishes,
                          std::optional<Thing> with) {
    for (const auto& [from, to] : dishes) {
        steps.push_back({food(item, to), {food(item, from)}, tap});
        if (with) steps.back().from.push_back(*with);
    }
    return *this;
}

// emplace keeps the first entry if a restaurant is registered twice.
RecipesEntry::RecipesEntry(int restaurant, Recipes (*recipes)()) { table().emplace(restaurant, recipes); }

Recipes recipesOf(int restaurant) {
    if (!table().contains(restaurant)) throw DriverError("no recipes for restaurant " + std::to_string(restaurant));
    return table().at(restaurant)();
}
