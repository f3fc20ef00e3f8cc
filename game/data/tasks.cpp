/*
 * Counts progress on daily tasks, night-market tasks, the night puzzle and the video track, and
 * writes it to the save store. Daily tasks are changed in DataServerData first and then copied to
 * the save, while night tasks are read from and written to the save directly. A task that is
 * Running becomes Reached once its progress meets its target; no function here moves it on from
 * there.
 */
#include "data/tasks.h"

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"

using namespace GameControl;

namespace DataLevelRead {

void SetTaskPlan(int task, int amount) {
    SaveTogether together;
    int& progress = DataServerData.TaskProgress[task];
    progress = boundedSum(progress, amount);
    SetIntDataInfoValue(SaveKey::kTaskProgress, progress, task);

    TaskStatus& status = DataServerData.TaskState[task];
    // Progress keeps counting after the target, but the state changes once: with a target of 100,
    // adding 10 to 95 gives 105 and Reached.
    if (status != TaskStatus::Running || progress < kDailyTaskTargets[task]) return;
    status = TaskStatus::Reached;
    SetIntDataInfoValue(SaveKey::kTaskState, toInt(status), task);
}

void SetTaskPlanGs(int task) {
    SaveTogether together;
    SetAddIntDataInfoValue(SaveKey::kNightTaskProgress, 1, task);
    // The progress is read back after the addition, so the step just counted can itself reach the
    // target.
    if (GetIntDataInfoValue(SaveKey::kNightTaskState, 0, task) == toInt(TaskStatus::Running) &&
        GetIntDataInfoValue(SaveKey::kNightTaskProgress, 0, task) >= kNightTaskTargets[task]) {
        SetIntDataInfoValue(SaveKey::kNightTaskState, toInt(TaskStatus::Reached), task);
    }
}

void SetGhostPlan(int piece, int amount) {
    if (DataServerData.NightEventKind != piece) return;
    SetAddIntDataInfoValue(SaveKey::kPuzzleProgress, amount, DataServerData.NightEventIndex);
}

void SetAgatePlayAdsSum(int videos) { SetIntDataInfoValue(SaveKey::kAdTrackVideos, videos); }

void SetAgateBoxState(int state, int box) { SetIntDataInfoValue(SaveKey::kAdTrackBox, state, box); }

}  // namespace DataLevelRead
