#include "play/orders/orders.h"

#include <algorithm>

#include "data/level_records.h"
#include "data/queries.h"
#include "data/table_ranges.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "play/orders/menus.h"
#include "play/orders/mixes.h"
#include "play/orders/prices.h"

namespace {

void MenuInitData() {
    auto& goods = GoodsData;
    goods.RingCursor = goods.DishKindCount = 0;
    goods.ShownOrderCount = goods.RegCount = goods.PoolCursor = goods.KindShare = {};
    goods.RegList = goods.KindPool = {};
    goods.OrderRing.fill(kNoDish);
}

// Each pool repeats its kind's registered dishes, so that any first part of it has them about equally often.
void MenuInitAddData() {
    auto& goods = GoodsData;
    for (int kind = 0; kind < goods.DishKindCount; ++kind) {
        const int registered = std::max(1, goods.RegCount[kind]);
        for (int entry = 0; entry < kMaxDishes; ++entry)
            goods.KindPool[kind][entry] = goods.RegList[kind][entry % registered];
    }
}

// Shuffles the part of each pool that the level will use.
void MenuWashFunc(int kinds) {
    for (int kind = 0; kind < kinds; ++kind) {
        int& share = GoodsData.KindShare[kind];
        share = std::min(share, kMaxDishes);
        engine::dice().shuffle(std::span(GoodsData.KindPool[kind]).first(share));
    }
}

void MenuPushFoodsID(int kind, int entry) {
    int& cursor = GoodsData.PoolCursor[kind];
    GoodsData.OrderRing[entry] = GoodsData.KindPool[kind][cursor];
    if (++cursor >= GoodsData.KindShare[kind]) cursor = 0;
}

int upgradeLevelOf(int food, bool best) {
    const auto& info = DataSceneInfo;
    if (!isCampaignRestaurant(info.CurSceneId)) return 0;
    if (!best) return info.DishLevel[info.CurSceneId][food];
    int level = kUpgradeLevels - 1;
    if (info.PlayMode != Mode::Campaign) return level;
    // Unlock levels count from 1 and `StoryLevel` from 0, so an upgrade counts from the level after it goes on sale.
    while (level > 0 && info.DishTable[food][level].UnlockLevel > info.StoryLevel) --level;
    return level;
}

}  // namespace

namespace GameFoodMenuMoveCom {

void MenuNeedClear(int restaurant) {
    MenuInitData();
    MenuFoodsClear::registerDishes(restaurant);
    MenuInitAddData();

    const auto mix = mixOf(restaurant, GoodsData.DishKindCount, DataLevelRead::GetBoolGameMainKn());
    const auto kinds = FoodsMenuFunc::kindsInOrder(std::clamp(GoodsData.OrderCount, 0, kMaxOrderedDishes), mix);
    for (int kind : kinds) ++GoodsData.KindShare[kind];
    MenuWashFunc(dishKindsOf(restaurant));
    for (int entry = 0; entry < std::ssize(kinds); ++entry) MenuPushFoodsID(kinds[entry], entry);
}

void InitLvMaxNeedMenuPrice(bool best) {
    GoodsData.DishPrice = {};
    GoodsData.FoodPrice = {};
    for (int food = 0; food < GoodsData.FoodCount; ++food) {
        // A damaged table, which level entry refuses, may still be shown: its sums must not overflow.
        const int price = DataSceneInfo.DishTable[food][upgradeLevelOf(food, best)].Price;
        GoodsData.FoodPrice[food] = std::clamp(price, 0, static_cast<int>(TableRanges::kPrices.most));
        if (!best && GoodsData.FoodPrice[food] == 0) engine::logLine("error !!!!!!!");
    }
    MenuNeedArrry::priceDishes(DataSceneInfo.CurSceneId);
}

}  // namespace GameFoodMenuMoveCom

std::span<const int> orderedDishes() {
    return {GoodsData.OrderRing.begin(), std::ranges::find(GoodsData.OrderRing, kNoDish)};
}

int orderedDishesWorth() {
    int worth = 0;
    for (int dish : orderedDishes()) worth += GoodsData.DishPrice[dish];
    return worth;
}

int takeOrderedDish() {
    int& cursor = GoodsData.RingCursor;
    const int dish = GoodsData.OrderRing[cursor];
    if (++cursor >= std::min(GoodsData.OrderCount, kMaxOrderedDishes)) cursor = 0;
    return dish;
}
