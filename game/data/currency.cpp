#include "data/currency.h"

#include <algorithm>

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"

using namespace GameControl;

namespace {

constexpr int kLargestChange = 9999;

void addTo(int& balance, const SaveKey::Int<>& key, int delta) {
    balance = boundedSum(GetIntDataInfoValue(key), delta);
    SetIntDataInfoValue(key, balance);
}

}  // namespace

namespace DataLevelRead {

void SetMoneyValue(int delta) {
    const int coins = std::min(boundedSum(GetIntDataInfoValue(SaveKey::kCoins), delta), kMaxCoins);
    if (coins < 0) return;
    DataSceneInfo.Coins = coins;
    SetIntDataInfoValue(SaveKey::kCoins, coins);
}

void SetGameMoneyKindValue(PublicDataGame::ValuMoneyType kind, int delta) {
    if (delta < -kLargestChange || delta > kLargestChange) return;
    switch (kind) {
        using enum PublicDataGame::ValuMoneyType;
        case PlumTokens: return addTo(DataSceneInfo.PlumTokens, SaveKey::kPlumTokens, delta);
        case Jade: return addTo(DataSceneInfo.Jade, SaveKey::kJade, delta);
        case Silk: return addTo(DataSceneInfo.Silk, SaveKey::kSilk, delta);
        case Luxury: return addTo(DataSceneInfo.Luxury, SaveKey::kLuxury, delta);
    }
}

void SetMoneyActValue(int delta) {
    DataSceneInfo.ActivityMoney = boundedSum(DataSceneInfo.ActivityMoney, delta);
    SetIntDataInfoValue(SaveKey::kActivityMoney, DataSceneInfo.ActivityMoney, DataServerData.ActivityId);
}

}  // namespace DataLevelRead
