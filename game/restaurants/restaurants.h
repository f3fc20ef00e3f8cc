// The table of kitchens by restaurant id. Each restaurant's file ends by entering its level class:
//
//     const KitchenEntry<Level_0_main> kEntry(0);
#pragma once

#include "play/kitchen/kitchen_frame.h"

using KitchenMaker = KitchenFrame* (*)();

void enterKitchen(int restaurant, KitchenMaker maker);

// As `createKitchen`, but with the stations that `GoodsData` holds at this moment. A kitchen whose plan does not fit
// them is refused: it logs its `kitchenMisfit` and gives null.
KitchenFrame* buildKitchen(int restaurant, SceneGame& host);
KitchenFrame* buildKitchen(int restaurant, KitchenMaker maker, SceneGame& host);

// Why the kitchen's plan does not fit the tables in `GoodsData`, in one line that names the restaurant; empty if it
// fits. The restaurant must have a kitchen.
std::string kitchenMisfit(int restaurant);

template <class Level>
struct KitchenEntry {
    explicit KitchenEntry(int restaurant) {
        enterKitchen(restaurant, []() -> KitchenFrame* { return make<Level>(); });
    }
};
