// How a level is tuned for its mode and for what the player brings along, and where its guests sit.
// These work on the global records, for the level that was prepared last.
#pragma once

#include <span>

#include "data/kinds.h"

inline constexpr int kMaxSeats = 4;
inline constexpr int kNoTable = -1;

namespace LevelRules {

// Whether the level is played in that mode. In the night market `PlayMode` is a leftover, and the answer is no.
bool playing(Mode mode);
bool inFreePlay();
bool inNightMarket();
bool inSecondRun();  // of the night market

// The hard campaign, free play at top difficulty, or a hard run of the night market.
bool atHardest();

struct Tuning {
    int seats = 3;
    int patience = 0;  // seconds
    float refill = 0;  // seconds won back by each dish
    float arrivalInterval = 0;
    float moneyMultiplier = 1;
    bool burnFree = false;
};
Tuning tuning();

// Sets `OrderPlayMode`, `CoinPickupMode` and `SpecialGuest`.
void InitGamePlayKind();

// Sets `LevelGuestCloth`: for each kind of guest, one of the outfits that are worn.
void drawGuestOutfits();

// The middle tables fill first, then the outer ones at random. `kNoTable` if all are taken.
int chooseTable(std::span<const bool> taken);

// The seconds, with all bonuses, or the guests that the level starts with.
int startingLimit();

float comboSeconds();
int rescuePrice();  // in coins

}  // namespace LevelRules
