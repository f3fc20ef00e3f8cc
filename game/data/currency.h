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

}  // namespace DataLevelRead
