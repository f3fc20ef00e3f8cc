// Small questions about what is being played.
#pragma once

#include <string_view>

namespace GameControl {

// The distribution channel, sent with every request to a server.
std::string_view GetChannelName();
// Whether the texts come from the second language folder.
bool BoolLangueChineseFon();
// The size class of the current restaurant: 0, 1 or 2 for 20, 30 or 40 levels.
int GetLevelState();
// The number of the current restaurant's tune.
int GetNowMusic();

}  // namespace GameControl

namespace DataLevelRead {

// Despite the names: whether the chosen level is timed, not counted by guests.
bool GetBoolPeopleNum();
bool GetBoolPeopleNumYsTz();
// Free play above normal difficulty.
bool GetBoolGameDiffKn();
// The hard campaign.
bool GetBoolGameMainKn();
// A hard run of the night market.
bool GetBoolGsDiffKn();
// The current restaurant belongs to the night market.
bool GetBoolMainGs();

}  // namespace DataLevelRead
