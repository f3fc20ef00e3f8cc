/*
 * Keeps a table from restaurant numbers to the makers of their kitchens, and builds kitchens from
 * it. createKitchen gives null for an unknown number and reads the goods data before it builds,
 * because each plan is checked against the counts in that data. A plan that does not fit is logged
 * and gives null; init runs only on a kitchen that passed.
 */
#include "restaurants/restaurants.h"

#include <map>

#include "data/content_tables.h"
#include "data/level_records.h"
#include "engine/base/log.h"

namespace {

// Filled while the library loads, and only read afterwards.
std::map<int, KitchenMaker>& kitchens() {
    // Built at the first call, so entries made while other source files are being initialised find
    // it ready, whatever their order.
    static std::map<int, KitchenMaker> table;
    return table;
}

std::string misfitOf(int restaurant, const KitchenPlan& plan) {
    const std::string line = misfit(plan, GoodsData.FoodCount, GoodsData.StationCount);
    return line.empty() ? line : fmt::format("restaurant {}'s kitchen is refused: {}", restaurant, line);
}

}  // namespace

// A number entered twice keeps its first maker, as emplace does not overwrite.
void enterKitchen(int restaurant, KitchenMaker maker) { kitchens().emplace(restaurant, maker); }

bool hasKitchen(int restaurant) { return kitchens().contains(restaurant); }

std::vector<int> restaurantsWithKitchens() {
    std::vector<int> ids;
    for (const auto& [restaurant, maker] : kitchens()) ids.push_back(restaurant);
    return ids;
}

Kitchen* createKitchen(int restaurant, SceneGame& host) {
    if (!hasKitchen(restaurant)) return nullptr;
    DataLevelRead::ReadGoodsData();
    return buildKitchen(restaurant, host);
}

KitchenFrame* buildKitchen(int restaurant, SceneGame& host) {
    // An unknown number throws here, so ask hasKitchen first.
    return buildKitchen(restaurant, kitchens().at(restaurant), host);
}

KitchenFrame* buildKitchen(int restaurant, KitchenMaker maker, SceneGame& host) {
    KitchenFrame* kitchen = maker();  // goes with the frame unless it is built
    if (const std::string line = misfitOf(restaurant, kitchen->kitchenPlan()); !line.empty()) {
        engine::logLine(line);
        return nullptr;
    }
    kitchen->init(host);
    return kitchen;
}

std::string kitchenMisfit(int restaurant) { return misfitOf(restaurant, kitchens().at(restaurant)()->kitchenPlan()); }
