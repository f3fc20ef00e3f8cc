// The features around the level entry that wear a red dot until the player has opened them once.
#pragma once

#include "data/player_records.h"
#include "data/progress.h"

// The numbers index `TeachPending`.
enum class Feature { MoneySetup = 0, ChallengeSetup = 1, MoneyPet = 2, ChallengePet = 3, Goods = 6, HardTab = 7 };

inline bool isNew(Feature feature) { return DataServerData.TeachPending[toInt(feature)]; }

inline void markOpened(Feature feature) {
    if (isNew(feature)) DataLevelRead::SetGameTeachInfo(toInt(feature));
}

constexpr Feature setupOf(Mode mode) { return mode == Mode::Money ? Feature::MoneySetup : Feature::ChallengeSetup; }
constexpr Feature petOf(Mode mode) { return mode == Mode::Money ? Feature::MoneyPet : Feature::ChallengePet; }
