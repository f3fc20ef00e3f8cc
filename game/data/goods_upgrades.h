// What the goods of a restaurant, and of the night market, cost and show at each of their levels.
#pragma once

#include <array>
#include <numeric>

#include "data/scene_info.h"

namespace LevelUpGoodsData {

// Percent a level, but seconds for the last.
inline constexpr std::array<float, kGoodsKinds> kShownEffect{2, 2, 1, 3, 1};
inline constexpr std::array<float, 6> AddInfoValueGs{5, 10, 5, 5, 0.5f, 1};

// Of the next level, by the present one.
using Prices = std::array<int, kTopGoodsLevel>;
inline constexpr Prices kPrices{3000, 3000, 5000, 5000, 7000, 7000, 9000, 9000, 12000, 12000};
inline constexpr Prices kNightPrices{2, 2, 4, 4, 6, 6, 8, 8, 10, 10};
inline constexpr Prices kLastNightGoodsPrices{5, 5, 10, 10, 20};

// 0 when there is no next level.
constexpr int nextPrice(int level, const Prices& prices = kPrices) {
    return 0 <= level && level < kTopGoodsLevel ? prices[level] : 0;
}

constexpr float GetInfoGsValue(int goods) {
    return 0 <= goods && goods < std::ssize(AddInfoValueGs) ? AddInfoValueGs[goods] : 0;
}

inline bool allAtTopLevel(int restaurant) {
    if (!isCampaignRestaurant(restaurant)) return false;
    const auto& levels = DataSceneInfo.GoodsUpLevel[restaurant];
    return std::accumulate(levels.begin(), levels.end(), 0) >= kGoodsKinds * kTopGoodsLevel;
}

}  // namespace LevelUpGoodsData
