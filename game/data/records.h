// All global records together: the state that outlives a screen.
#pragma once

#include "data/level_records.h"
#include "data/player_records.h"
#include "data/scene_info.h"

// Gives every record the values it has at launch.
void resetGlobalRecords();

namespace DataLevelRead {

// Fills the records from the save file, once a start. A stored number that is out of its range is taken as the
// nearest legal one, so the loaded fields are safe to index with; the file itself is left as it is.
void InitGameSceneInfoData();

}  // namespace DataLevelRead
