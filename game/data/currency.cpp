/*
 * Changes and checks the player's balances. For coins and the four kinds of balanceOf, the new
 * balance is worked out from the saved value, then written to the save and to the record in
 * DataSceneInfo; the activity's money starts from the record instead. The canHold functions test a
 * gain against the setters' upper limits and change nothing.
 */
#include "data/currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"

using namespace GameControl;

namespace {

constexpr int kLargestChange = 9999;

constexpr std::int64_t kMostInt = std::numeric_limits<int>::max();

struct Balance {
    int& record;
    const SaveKey::Int<>& key;
};

// The record and the key must belong to the same money, since addTo reads by the key and writes to
// both.
Balance balanceOf(PublicDataGame::ValuMoneyType kind) {
    switch (kind) {
        using enum PublicDataGame::ValuMoneyType;
        case PlumTokens: return {DataSceneInfo.PlumTokens, SaveKey::kPlumTokens};
        case Jade: return {DataSceneInfo.Jade, SaveKey::kJade};
        case Silk: return {DataSceneInfo.Silk, SaveKey::kSilk};
        case Luxury: break;
    }
    return {DataSceneInfo.Luxury, SaveKey::kLuxury};
}

// Adds in 64 bits, as an int sum could overflow before it is compared. With 99,999,990 coins a
// gain of 10 fits and one of 11 does not.
bool fitsUnder(int balance, int delta, std::int64_t most) { return static_cast<std::int64_t>(balance) + delta <= most; }

void addTo(int& balance, const SaveKey::Int<>& key, int delta) {
    balance = boundedSum(GetIntDataInfoValue(key), delta);
    SetIntDataInfoValue(key, balance);
}

}  // namespace

namespace DataLevelRead {

void SetMoneyValue(int delta) {
    const int coins = std::min(boundedSum(GetIntDataInfoValue(SaveKey::kCoins), delta), kMaxCoins);
    // Leaves before either write, so record and save stay equal to what they were.
    if (coins < 0) return;
    DataSceneInfo.Coins = coins;
    SetIntDataInfoValue(SaveKey::kCoins, coins);
}

void SetGameMoneyKindValue(PublicDataGame::ValuMoneyType kind, int delta) {
    if (delta < -kLargestChange || delta > kLargestChange) return;
    const auto [record, key] = balanceOf(kind);
    addTo(record, key, delta);
}

bool canHoldCoins(int delta) { return fitsUnder(GetIntDataInfoValue(SaveKey::kCoins), delta, kMaxCoins); }

bool canHold(PublicDataGame::ValuMoneyType kind, int delta) {
    return delta <= kLargestChange && fitsUnder(GetIntDataInfoValue(balanceOf(kind).key), delta, kMostInt);
}

bool canHoldActivityMoney(int delta) { return fitsUnder(DataSceneInfo.ActivityMoney, delta, kMostInt); }

void SetMoneyActValue(int delta) {
    DataSceneInfo.ActivityMoney = boundedSum(DataSceneInfo.ActivityMoney, delta);
    SetIntDataInfoValue(SaveKey::kActivityMoney, DataSceneInfo.ActivityMoney, DataServerData.ActivityId);
}

}  // namespace DataLevelRead
