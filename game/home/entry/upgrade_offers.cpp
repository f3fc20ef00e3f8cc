/*
 * Finds the next upgrade from the saved levels and the restaurant's tables, and carries a purchase
 * out. An offer is a snapshot: once raise() has changed the coins and the level, it is out of date
 * and nextUpgrade() has to be asked again. Both ways of buying end in raise(), which checks
 * nothing itself.
 */
#include "home/entry/upgrade_offers.h"

#include "data/currency.h"
#include "data/menu_counts.h"
#include "data/progress.h"
#include "data/save_store.h"
#include "data/scene_info.h"

namespace {

std::optional<UpgradeOffer> upgradeOf(UpgradeKind kind, int item) {
    const auto& info = DataSceneInfo;
    const bool dish = kind == UpgradeKind::Dish;
    const int level = dish ? info.DishLevel[info.CurSceneId][item] : info.StationLevel[info.CurSceneId][item];
    const int next = level + 1;
    // An item at level kUpgradeLevels - 1 is at its top and has nothing more to offer.
    if (next >= kUpgradeLevels) return std::nullopt;
    const int unlockLevel = dish ? info.DishTable[item][next].UnlockLevel : info.StationTable[item][next].UnlockLevel;
    const int price = dish ? info.DishTable[item][next].UpgradeCost : info.StationTable[item][next].Spare;
    // StoryLevel counts from 0 and unlock levels from 1: an unlock level of 3 is open from
    // StoryLevel 2 on, as 2 + 1 >= 3.
    const bool available = info.PlayMode != Mode::Campaign || info.StoryLevel + 1 >= unlockLevel;
    return UpgradeOffer{kind, item, level, unlockLevel, price, available};
}

}  // namespace

bool UpgradeOffer::canBuy() const { return available && DataSceneInfo.Coins >= price; }

std::optional<UpgradeOffer> nextUpgrade(UpgradeKind kind) {
    const int restaurant = DataSceneInfo.CurSceneId;
    if (!isCampaignRestaurant(restaurant)) return std::nullopt;
    const int items = kind == UpgradeKind::Dish ? GlobalDataSave::GetSceneFoodsSum(restaurant)
                                                : GlobalDataSave::GetSceneKitsSum(restaurant);
    std::optional<UpgradeOffer> first;
    for (int item = 0; item < items; ++item) {
        const auto offer = upgradeOf(kind, item);
        // Strictly less, so the earlier item stays on a tie: with unlock levels 5, 3, 3 the second
        // item wins.
        if (offer && (!first || offer->unlockLevel < first->unlockLevel)) first = offer;
    }
    return first;
}

namespace {

void raise(const UpgradeOffer& offer) {
    DataLevelRead::SetMoneyValue(-offer.price);  // which leaves coins that do not reach it as they are
    if (offer.kind == UpgradeKind::Dish) {
        DataLevelRead::SetFoodsUpLevel(offer.item);
    } else {
        DataLevelRead::SetKitsUpLevel(offer.item);
    }
}

}  // namespace

bool buyUpgrade(const UpgradeOffer& offer) {
    // Lives until the return, so it spans both the payment and the new level.
    GameControl::SaveTogether together;
    if (!offer.canBuy()) return false;
    raise(offer);
    return true;
}

void giveLessonUpgrade(const UpgradeOffer& offer) {
    GameControl::SaveTogether together;
    raise(offer);
}
