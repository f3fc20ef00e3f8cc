#include "restaurants/restaurants.h"

#include <map>

#include "data/content_tables.h"

namespace {

// Filled while the library loads, and only read afterwards.
std::map<int, KitchenMaker>& kitchens() {
    static std::map<int, KitchenMaker> table;
    return table;
}

}  // namespace

void enterKitchen(int restaurant, KitchenMaker maker) { kitchens().emplace(restaurant, maker); }

bool hasKitchen(int restaurant) { return kitchens().contains(restaurant); }

Kitchen* createKitchen(int restaurant, SceneGame& host) {
    if (!hasKitchen(restaurant)) return nullptr;
    DataLevelRead::ReadGoodsData();
    return buildKitchen(restaurant, host);
}

KitchenFrame* buildKitchen(int restaurant, SceneGame& host) {
    KitchenFrame* kitchen = kitchens().at(restaurant)();
    kitchen->init(host);
    return kitchen;
}
