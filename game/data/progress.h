// The way through the campaign: levels, restaurants, upgrades and tutorials.
#pragma once

// The index of a restaurant's last level in the normal campaign.
int lastLevelOf(int restaurant);
// The level that the night market's main run has reached, counted from 1 like unlock levels.
int nightLevelNumber();
// 0, 1 or 2 for a restaurant of 20, 30 or 40 levels.
int sizeClassOf(int restaurant);
// Unlocks one of `HomeFunc`, in the record and the save file.
void openHomeFunc(int func);

namespace DataLevelRead {

// After a win: the next level, or after the last one a restaurant that waits for `SetClearScene`.
void SetLevelValue();
// The same for the hard campaign, which moves on to its next restaurant by itself.
void SetLevelValueKn();
// Finishes the current restaurant, and opens the next with whatever comes with it.
void SetClearScene();

// One upgrade level more, in the current campaign restaurant. Paying is the caller's part.
void SetFoodsUpLevel(int food);
void SetKitsUpLevel(int station);
void SetGoodsUpLevel(int goods);

// Decides `FoodAvailable` for the level being entered. The food table must be read.
void ClearFoodsInfo();

// Flags as `StationUpgraded` the stations that have more slots than the player last saw.
void BoolKitchenPlayAct();
// Remembers one slot for every station, as in a new restaurant.
void InitKitchenActData();

// Marks an in-level tutorial as done.
void SetGameTeachInfo(int tutorial);

}  // namespace DataLevelRead
