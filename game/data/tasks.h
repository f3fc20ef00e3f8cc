// Progress on what the player does on the side: tasks, the night market's puzzle and the track of video rewards.
#pragma once

#include <array>

#include "data/sizes.h"

namespace DailyTask {
enum : int { CatQuiz = 0, WinChallenge = 1, RooftopStory = 2, ServeGuests = 3, EarnCoins = 4 };
}

inline constexpr std::array<int, kDailyTasks> kDailyTaskTargets{1, 1, 1, 100, 8000};
inline constexpr std::array<int, kNightTasks> kNightTaskTargets{5, 10, 10};

namespace DataLevelRead {

void SetTaskPlan(int task, int amount);
// One step of a night-market task.
void SetTaskPlanGs(int task);
// Counts toward the puzzle's next piece, if that is the piece with the number `piece`.
void SetGhostPlan(int piece, int amount);

void SetAgatePlayAdsSum(int videos);
void SetAgateBoxState(int state, int box);

}  // namespace DataLevelRead
