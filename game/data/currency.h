// Earning and spending. Every setter takes a signed change, and writes the record and the save file together.
#pragma once

#include "data/kinds.h"

inline constexpr int kMaxCoins = 100'000'000;

namespace DataLevelRead {

// A payment larger than the balance changes nothing.
void SetMoneyValue(int delta);
// A change of more than 9999 either way is ignored. The balance has no floor: callers check it first.
void SetGameMoneyKindValue(PublicDataGame::ValuMoneyType kind, int delta);
// The money of the running story activity.
void SetMoneyActValue(int delta);

// Whether a balance would take a gain of `delta` whole from its setter above: a purchase must not pay for goods that
// are capped or ignored.
bool canHoldCoins(int delta);
bool canHold(PublicDataGame::ValuMoneyType kind, int delta);
bool canHoldActivityMoney(int delta);

}  // namespace DataLevelRead
