// The table of kitchens by restaurant id. Each restaurant's file ends by entering its level class:
//
//     const KitchenEntry<Level_0_main> kEntry(0);
#pragma once

#include "play/kitchen/kitchen_frame.h"

using KitchenMaker = KitchenFrame* (*)();

void enterKitchen(int restaurant, KitchenMaker maker);

// As `createKitchen`, but with the stations that `GoodsData` holds at this moment.
KitchenFrame* buildKitchen(int restaurant, SceneGame& host);

template <class Level>
struct KitchenEntry {
    explicit KitchenEntry(int restaurant) {
        enterKitchen(restaurant, []() -> KitchenFrame* { return make<Level>(); });
    }
};
