/*
 * Moves the saved position on after a win, with one routine for each family of modes, chosen in
 * `advance`. The campaign goes up level by level and is the one mode that reports a chapter or
 * repair step as due. Free play and the night market's second run draw what comes next at random,
 * while steering away from what was just played. The night market's main run goes through its
 * levels and restaurants in order.
 */
#include "play/result/advance.h"

#include <algorithm>

#include "data/free_play.h"
#include "data/progress.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/tasks.h"
#include "engine/base/random.h"
#include "play/level_rules.h"

namespace LevelResult {
namespace {

using namespace GameControl;
using namespace LevelRules;
using engine::dice;

constexpr int kGoalKinds = 3, kHardRules = 3;
constexpr int kLastNightLevel = kNightLevels - 1;

// The levels before which a chapter is told, by the restaurant's size class.
constexpr Grid<int, 3, 10> kChapterLevels{{
    {0, 2, 4, 6, 8, 10, 12, 14, 16, 18},
    {1, 4, 7, 10, 13, 16, 19, 22, 25, 28},
    {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
}};

// A number below `count` that is not in the same group as `last`.
int drawOther(int count, int last, int groupSize = 1) {
    // Draws again until the group differs, so there must be at least two groups below `count`, or
    // the loop would not end. With groups of 10 and a last value of 14, the numbers 10 to 19 are
    // rejected.
    for (;;) {
        if (const int drawn = dice().below(count); drawn / groupSize != last / groupSize) return drawn;
    }
}

Outcome advanceCampaign() {
    auto& info = DataSceneInfo;
    DataLevelRead::SetLevelValue();
    // Read after `SetLevelValue()`, because everything below goes by the level that call leaves
    // behind.
    const int level = info.StoryLevel;

    Outcome outcome;
    const auto& chapters = kChapterLevels[GetLevelState()];
    if (const auto chapter = std::ranges::find(chapters, level); chapter != chapters.end()) {
        // The position in the row is the chapter's number: in the second row, level 7 is chapter
        // 2. A chapter takes precedence over a repair step.
        outcome.chapterDue = static_cast<int>(chapter - chapters.begin());
        SetIntDataInfoValue(SaveKey::kStoryId, *outcome.chapterDue);
        SetBoolDataInfoValue(SaveKey::kStoryPending, true);
    } else if (info.CurSceneId == 0 && info.FixCatStep < kRepairSteps && level % 2 == 1) {
        // Odd levels bring the steps, so level 5 gives step 2.
        outcome.repairDue = info.FixCatStep = level / 2;
        SetIntDataInfoValue(SaveKey::kRepairStep, info.FixCatStep);
        SetBoolDataInfoValue(SaveKey::kRepairPending, true);
    }
    if (info.CurSceneId == 1 && level == 2) {
        for (const int func : {HomeFunc::MoneyMode, HomeFunc::GuestOutfits, HomeFunc::Decoration}) openHomeFunc(func);
    }
    return outcome;
}

// The first half of free play's levels are counted, the second timed. The balance keeps either from coming too often.
int drawBalancedLevel(const SaveKey::Int<>& balanceKey) {
    constexpr int kHalf = kFreePlayLevels / 2;
    const int balance = std::max(0, GetIntDataInfoValue(balanceKey));
    // A balance of 0 draws from the first half, 1 from all levels, and 2 from the second half.
    // Each draw moves it one step, up for the first half and down for the second, so it stays
    // between 0 and 2 and neither half comes more than twice running.
    const int level = balance == 1 ? dice().below(kFreePlayLevels) : (balance > 1 ? kHalf : 0) + dice().below(kHalf);
    SetIntDataInfoValue(balanceKey, level < kHalf ? balance + 1 : balance - 1);
    return level;
}

void advanceFreePlay() {
    auto& info = DataSceneInfo;
    const bool challenge = playing(Mode::Challenge);
    const FreePlayState state = freePlayState(info.PlayMode);
    const bool raised = state.difficulty > Difficulty::Normal;
    DataLevelRead::SetCountRandLevelFunc(info.CurSceneId);

    if (challenge) {
        // `LessTime` is the highest number that can be drawn, and it is in the draw at a raised
        // difficulty only.
        const int handicaps = toInt(Handicap::LessTime) + (raised ? 1 : 0);
        info.TzChallengeKind = static_cast<Handicap>(drawOther(handicaps, toInt(info.TzChallengeKind)));
        SetIntDataInfoValue(SaveKey::kTzHandicap, toInt(info.TzChallengeKind));
    }
    // A raised difficulty changes both the goal and the rule from last time; otherwise a numbered
    // level is drawn.
    if (raised) {
        state.hardGoal = static_cast<Goal>(drawOther(kGoalKinds, toInt(state.hardGoal)));
        state.hardRule = drawOther(kHardRules, state.hardRule);
        SetIntDataInfoValue(state.hardGoalKey, toInt(state.hardGoal));
        SetIntDataInfoValue(state.hardRuleKey, state.hardRule);
    } else {
        state.level = drawBalancedLevel(challenge ? SaveKey::kTzBalance : SaveKey::kYsBalance);
        SetIntDataInfoValue(state.levelKey, state.level);
    }
    if (challenge) {
        DataLevelRead::SetTaskPlan(DailyTask::WinChallenge, 1);
    } else {
        SetAddIntDataInfoValue(SaveKey::kYsWinsForEvent, 1);
    }
}

// The night market at one difficulty.
struct NightRuns {
    SaveKey::Int<> restaurant, level;
    SaveKey::Int<> secondRestaurant, secondLevel;
    int secondLevels;  // a third of them for each goal
    int tasks;         // the first so many count a win of the second run
};
constexpr NightRuns kNormalNight{SaveKey::kNightRestaurant, SaveKey::kNightLevel, SaveKey::kSecondRunRestaurant,
                                 SaveKey::kSecondRunLevel,  kSecondRunLevels,     2};
constexpr NightRuns kHardNight{
    SaveKey::kNightHardRestaurant, SaveKey::kNightHardLevel, SaveKey::kSecondRunHardRestaurant,
    SaveKey::kSecondRunHardLevel,  kSecondRunHardLevels,     3};

int nightRestaurant(const SaveKey::Int<>& key) {
    return GetIntWithin(key, {kFirstNightRestaurant, kFirstNightRestaurant + kNightRestaurants});
}

void advanceMainRun(const NightRuns& runs) {
    const int level = GetIntDataInfoValue(runs.level);
    // Levels count from 0. Winning the last one goes back to 0 and on to the next restaurant.
    if (level < kLastNightLevel) return SetIntDataInfoValue(runs.level, level + 1);
    SetIntDataInfoValue(runs.level, 0);
    SetIntDataInfoValue(runs.restaurant, nightRestaurant(runs.restaurant) + 1);
}

void advanceSecondRun(const NightRuns& runs) {
    const int last = GetIntDataInfoValue(runs.secondLevel);
    // Each goal has a third of the levels, so drawing from another third also changes the goal.
    SetIntDataInfoValue(runs.secondLevel, drawOther(runs.secondLevels, last, runs.secondLevels / kGoalKinds));
    for (int task = 0; task < runs.tasks; ++task) DataLevelRead::SetTaskPlanGs(task);

    const int finished = nightRestaurant(runs.restaurant) - kFirstNightRestaurant;
    // The second run visits restaurants that the main run has finished. With fewer than two there
    // is no other one to draw, and `drawOther` could not return. With three finished and the first
    // just played, it draws the second or third.
    if (finished < 2) return;
    const int played = nightRestaurant(runs.secondRestaurant) - kFirstNightRestaurant;
    SetIntDataInfoValue(runs.secondRestaurant, kFirstNightRestaurant + drawOther(finished, played));
}

}  // namespace

Outcome advance() {
    if (playing(Mode::Campaign)) return advanceCampaign();
    if (playing(Mode::HardCampaign)) DataLevelRead::SetLevelValueKn();
    if (inFreePlay()) advanceFreePlay();
    // Playing from the catalogue leaves both runs where they are.
    if (inNightMarket() && DataSceneInfo.NightSubMode != NightMode::Catalogue) {
        const NightRuns& runs = atHardest() ? kHardNight : kNormalNight;
        inSecondRun() ? advanceSecondRun(runs) : advanceMainRun(runs);
    }
    return {};
}

}  // namespace LevelResult
