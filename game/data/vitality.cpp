/*
 * Grows vitality from the seconds passed since the saved stamp, and applies what is spent or
 * rewarded. Both methods work on DataSceneInfo and end in storeVitality, unless there is nothing
 * to grow. That helper saves points, countdown and a new stamp as a set, so the next growth is
 * measured from the last stored change.
 */
#include "data/vitality.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"

using namespace GameControl;

namespace {

void storeVitality() {
    SaveTogether together;
    SetIntDataInfoValue(SaveKey::kVitality, DataSceneInfo.Vitality);
    SetIntDataInfoValue(SaveKey::kVitalityCountdown, DataSceneInfo.VitalityCountdown);
    TimeSetNowTime(SaveKey::kVitalityStamp);
}

}  // namespace

void DataLevelRead::VitDiffTimeSec() {
    auto& info = DataSceneInfo;
    // Rewards can lift vitality above full, and the min further down would cut such a surplus back
    // to 10.
    if (info.StartupFlag || info.Vitality >= kFullVitality) return;

    // A clock that was set back takes nothing away.
    const int elapsed = std::max(0, GetSaveNameTimeDiffTime(SaveKey::kVitalityStamp));
    const int stored = GetIntDataInfoValue(SaveKey::kVitalityCountdown, info.VitalityCountdown);
    int grown = elapsed / kSecondsPerVitality;
    // A remainder below 1 means that one more point came due. With 100 seconds stored and 500
    // elapsed, grown is 1 and countdown is 100 - 140 = -40, which turns into 2 points and 320
    // seconds to go.
    int countdown = std::clamp(stored, 0, kSecondsPerVitality) - elapsed % kSecondsPerVitality;
    if (countdown < 1) {
        ++grown;
        countdown += kSecondsPerVitality;
    }
    info.Vitality = std::min(info.Vitality + grown, kFullVitality);
    info.VitalityCountdown = info.Vitality == kFullVitality ? kSecondsPerVitality : countdown;
    storeVitality();
}

void DataLevelRead::VitAddNumData(int delta) {
    auto& info = DataSceneInfo;
    const bool wasFull = info.Vitality >= kFullVitality;
    info.Vitality = boundedSum(info.Vitality, delta);
    // No countdown runs while vitality is full, so falling below full starts a whole period. If it
    // was below full already, the running countdown is kept.
    if (wasFull && info.Vitality < kFullVitality) info.VitalityCountdown = kSecondsPerVitality;
    storeVitality();
}
