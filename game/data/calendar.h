// Time as the game keeps it: stamps in the save file, the daily reset, and the calendars of the timed events.
#pragma once

#include <string_view>

#include "data/save_store.h"

namespace GameControl {

// Stamps the key with the current time.
void TimeSetNowTime(const SaveKey::Int<>& key);
// Seconds since the key's stamp, 0 when it has none; negative after the clock was set back.
int GetSaveNameTimeDiffTime(const SaveKey::Int<>& key);
// The same, and renews the stamp.
int TimeGetNowTimeDiffTimeSec(const SaveKey::Int<>& key);

// Refreshes the clock fields of `DataServerData`. On a new day it resets the daily values and returns true;
// otherwise it loads them.
bool TimeBoolNewDay();

// The calendars go by those clock fields, and give -1 when nothing is running.
inline constexpr int kNoEvent = -1;
// The running story activity, or its days left.
int GetActKindIdOrActTime(bool daysLeft);
// The running night-market event, or its days left.
int GetGhostAct(bool daysLeft);
// Whether `ActivityId` names a story activity rather than a clothing one.
bool GetActNormal();
// Which day it is of the spring festival's cat quiz (0 to 27), and of its rooftop stories (0 to 7).
int GetActXcCatIndexId();
int GetActXcHomeTop();

}  // namespace GameControl
