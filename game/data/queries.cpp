/*
 * Answers questions about the current play from DataSceneInfo and caches nothing, so an answer
 * changes as soon as that record does; the channel name is a constant.
 */
#include "data/queries.h"

#include "data/free_play.h"
#include "data/progress.h"
#include "data/scene_info.h"
#include "data/table_ranges.h"

namespace GameControl {

std::string_view GetChannelName() { return "TapTap"; }

bool BoolLangueChineseFon() { return DataSceneInfo.Language == 1; }

int GetLevelState() { return sizeClassOf(DataSceneInfo.CurSceneId); }

int GetNowMusic() {
    // Scenes up to 9 get tune 1, scenes 10 to 19 tune 3, and 20 upwards tune 4.
    if (DataSceneInfo.CurSceneId < 10) return 1;
    return DataSceneInfo.CurSceneId < 20 ? 3 : 4;
}

}  // namespace GameControl

namespace DataLevelRead {

bool GetBoolPeopleNum() { return DataSceneInfo.LevelLimit > TableRanges::kGuests.most; }

bool GetBoolPeopleNumYsTz() { return GetBoolPeopleNum(); }

bool GetBoolGameDiffKn() {
    const Mode mode = DataSceneInfo.PlayMode;
    // The mode test comes first so that freePlayState is never asked about a mode outside free
    // play.
    return isFreePlay(mode) && freePlayState(mode).difficulty > Difficulty::Normal;
}

bool GetBoolGameMainKn() { return DataSceneInfo.PlayMode == Mode::HardCampaign; }

bool GetBoolGsDiffKn() {
    return DataSceneInfo.NightSubMode == NightMode::MainHard || DataSceneInfo.NightSubMode == NightMode::SecondHard;
}

bool GetBoolMainGs() { return DataSceneInfo.CurSceneId >= kFirstNightRestaurant; }

}  // namespace DataLevelRead
