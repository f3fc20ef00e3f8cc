/*
 * Splits the work on the save in two: beginLoading needs only the stored volumes to start the
 * music, and loadProgress reads the rest once the player is let in.
 */
#include "app/start_up_steps.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/content_tables.h"
#include "data/records.h"
#include "data/save_format.h"
#include "data/save_image.h"
#include "data/save_keys.h"
#include "ui/sound.h"

namespace StartUp {
namespace {

using namespace GameControl;

constexpr int kFullVolume = 100;

int storedVolume(int index) {
    // A volume that was never stored counts as 100. A stored 130 becomes 100, and -5 becomes 0.
    return std::clamp(GetIntDataInfoValue(SaveKey::kVolume, kFullVolume, index), 0, kFullVolume);
}

void applyVolumes() {
    ZpAudio::SetBGMVolume(PublicDataBase.MusicVolume);
    ZpAudio::SetSoundVolume(PublicDataBase.SoundVolume);
}

}  // namespace

void beginLoading() {
    TimeSetNowTime(SaveKey::kVideoWaitStamp);
    PublicDataBase.MusicVolume = storedVolume(0);
    PublicDataBase.SoundVolume = storedVolume(1);
    // Without this call the music would start at whatever volume was in force before.
    applyVolumes();
    ZpAudio::playBGM(Tune::Map);
    applyVolumes();
    AndroidDataRead();
}

void loadProgress() {
    SaveFormat::InitVerSionsData();
    DataLevelRead::InitGameSceneInfoData();
    DataLevelRead::ReadSceneData();
    TimeSetNowTime(SaveKey::kLeftAtStamp);
    // LogInGameFunc takes the flag as a sign that loading is still to be done, so it falls only
    // after the reads.
    DataSceneInfo.StartupFlag = false;
}

}  // namespace StartUp
