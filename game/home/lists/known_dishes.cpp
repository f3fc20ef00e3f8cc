#include "home/lists/known_dishes.h"

#include "data/content_tables.h"
#include "data/level_records.h"
#include "data/progress.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "play/kitchen.h"

namespace {

// By restaurant, the food that each of its dishes comes with.
constexpr int kDishFoods[kCampaignRestaurants][kDishesPerRestaurant] = {
    {0, 2, 3},  {0, 5, 8}, {0, 6, 3},  {0, 5, 9}, {0, 4, 6}, {0, 3, 5}, {0, 3, 5}, {0, 6, 8},  // 0 to 7
    {0, 10, 5}, {0, 3, 6}, {0, 6, 7},  {0, 3, 4}, {0, 6, 9}, {0, 4, 7}, {0, 4, 5}, {0, 4, 6},  // 8 to 15
    {0, 5, 8},  {0, 6, 9}, {0, 7, 11}, {0, 5, 6}, {0, 4, 5}, {0, 6, 9}, {0, 4, 9}, {0, 4, 5},  // 16 to 23
    {0, 3, 5},  {0, 5, 7}, {0, 6, 9},  {0, 4, 8}, {4, 7, 9}, {0, 4, 6}, {0, 7, 9}, {0, 4, 9},  // 24 to 31
};

// In the night market each of these foods adds the next dish to those known on arrival.
struct NightStall {
    int knownOnArrival;
    std::array<int, 4> foods;
};
constexpr NightStall kNightStalls[kNightRestaurants] = {{0, {0, 4, 5, 8}}, {5, {0, 4, 6, 8}}};
constexpr int kNightDishes = 9;

KnownDishes firstDishes(int count) { return ~(KnownDishes().set() << count); }

// The catalogue holds the dishes of the restaurants that have a kitchen, though a save from elsewhere may have got
// further, or past a restaurant that has none yet.
KnownDishes cataloguedDishes() {
    KnownDishes catalogued;
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant)
        if (hasKitchen(restaurant))
            catalogued |= firstDishes(kDishesPerRestaurant) << restaurant * kDishesPerRestaurant;
    return catalogued;
}

// False for a restaurant that has no kitchen, and so no foods.
bool readFoodsOf(int restaurant) {
    DataSceneInfo.CurSceneId = restaurant;
    if (!hasKitchen(restaurant)) return false;
    DataLevelRead::ReadSceneFoodsData(true);
    DataLevelRead::ClearFoodsInfo();
    return true;
}

}  // namespace

KnownDishes knownCampaignDishes() {
    const int restaurant = DataSceneInfo.StorySceneId;
    int dish = restaurant * kDishesPerRestaurant;
    KnownDishes known = firstDishes(dish);
    if (readFoodsOf(restaurant)) {
        for (int food : kDishFoods[restaurant]) known[dish++] = GoodsData.FoodAvailable[food];
    }
    return known & cataloguedDishes();
}

KnownDishes knownNightDishes() {
    const int restaurant = GameControl::GetIntDataInfoValue(SaveKey::kNightRestaurant, kFirstNightRestaurant);
    if (!isNightRestaurant(restaurant)) {
        DataSceneInfo.CurSceneId = restaurant;
        return firstDishes(restaurant < kFirstNightRestaurant ? 0 : kNightDishes);
    }
    const NightStall& stall = kNightStalls[restaurant - kFirstNightRestaurant];
    int count = stall.knownOnArrival;
    if (readFoodsOf(restaurant)) {
        for (int food : stall.foods) count += GoodsData.FoodAvailable[food];
    }
    return firstDishes(count);
}
