/*
 * Supplies the shared `TaskList` with what differs between the home screen and the night market:
 * looks, starting progress and states, rewards, and where a go button leads. The base class
 * decides when a reward is due and then calls `pay` and `keepState` in that order. Home tasks are
 * read from `DataServerData`, and their states are written both there and to the save; night tasks
 * use the save alone.
 */
#include "meta/daily_tasks.h"

#include <optional>

#include "data/currency.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "data/tasks.h"
#include "home/scene_home.h"
#include "ui/panels/reward_popup.h"
#include "ui/toolkit.h"

using namespace GameControl;
using PublicDataGame::ValuMoneyType;

namespace {

constexpr std::string_view kRewardPlate = "SceneHome/UI_DayTask/Get_Base.png";
constexpr LabelStyle kAmountStyle{.size = 20, .color = {255, 246, 240}, .outline = {{155, 89, 44}}, .font = kFontKl};

// On the home screen.
constexpr std::array<int, kDailyTasks> kTaskCoins{500, 500, 500, 500, 500};
// A plain claim pays 500 coins and 1 token, and the video after it pays 1000 and 2 on top, so a
// task can bring 1500 coins and 3 tokens in all.
constexpr std::array<int, kDailyTasks> kTaskPlumTokens{1, 1, 1, 1, 1};
constexpr int kHomeRewardZ = 100;

// Where a task's go button leads: the level entry in a free-play mode, or nowhere.
constexpr std::array<std::optional<Mode>, kDailyTasks> kTaskModes{std::nullopt, Mode::Challenge, std::nullopt,
                                                                  Mode::Money, Mode::Money};

const TaskListLook kHomeLook{
    .panel = "SceneHome/UI_DayTask/Node_Task.png",
    .closeAt = {778, 470},
    .view = {615, 485},
    .viewAt = {95, 44},
    .row = "SceneHome/UI_DayTask/Task_Base.png",
    .rowX = 308,
    .textX = 335,
    .buttonX = 524,
    .nameKey = "Task_Name_Info_%d",
    .smallNameTask = DailyTask::RooftopStory,
    .videoCaption = "Level_double",
    .live = &Scene_Home_Task_This,
    .video = ADSVIDEO_TYPE_ENUM::DailyTask,
};

// In the night market.
constexpr int kNightJade = 1;
constexpr int kNightRewardZ = 55;
// The stored night restaurant must have reached this number before a night task's go button leads
// anywhere.
constexpr int kSecondStall = kFirstNightRestaurant + 1;

const TaskListLook kNightLook{
    .panel = "SceneHome/UI_DayTask/Node_Task_Gs.png",
    .closeAt = {700, 470},
    .view = {557, 485},
    .viewAt = {85, 44},
    .row = "SceneHome/UI_DayTask/Task_Base2.png",
    .rowX = 280,
    .textX = 251,
    .buttonX = 460,
    .nameKey = "Task_Name_Info_%d_Gs",
    .videoCaption = "Name_Get",
    .live = &Scene_Home_Task_Gs_This,
    .video = ADSVIDEO_TYPE_ENUM::NightDailyTask,
};

std::vector<TaskList::Task> homeTasks() {
    std::vector<TaskList::Task> tasks;
    for (int task = 0; task < kDailyTasks; ++task)
        tasks.push_back({DataServerData.TaskProgress[task], kDailyTaskTargets[task], DataServerData.TaskState[task]});
    return tasks;
}

// The state is cast from a stored number without a check here; the `TaskList` constructor brings
// it into range.
std::vector<TaskList::Task> nightTasks() {
    std::vector<TaskList::Task> tasks;
    for (int task = 0; task < kNightTasks; ++task) {
        tasks.push_back({GetIntDataInfoValue(SaveKey::kNightTaskProgress, 0, task), kNightTaskTargets[task],
                         static_cast<TaskStatus>(GetIntDataInfoValue(SaveKey::kNightTaskState, 0, task))});
    }
    return tasks;
}

Sprite* addPlate(Node* row, Point position, std::string_view icon, Point iconAt, float iconScale) {
    Sprite* plate = CreateSprite(kRewardPlate, row, kContentZ, position);
    CreateSprite(icon, plate, kContentZ, iconAt, iconScale);
    return plate;
}

}  // namespace

// `InitCreateUI` is called here and not by the base constructor, because it reaches `addReward`
// and `PushLabelState`: while the base is being constructed, virtual calls do not get to the
// overrides of this class.
UI_Layer_DayTask::UI_Layer_DayTask(SceneHome* home) : TaskList(kHomeLook, homeTasks()), home_(home) { InitCreateUI(); }

// The two labels start empty. `PushLabelState` fills them when the row's button is first dressed,
// so this has to run before that.
void UI_Layer_DayTask::addReward(Node* row, int task) {
    Sprite* coins = addPlate(row, {71, 47}, "PublicRes/Money_Logo.png", {42, 40}, 1);
    labels_[task].coins = addLabel(coins, "", {43, 14}, kAmountStyle);
    Sprite* plumTokens = addPlate(row, {162, 47}, "SceneHome/UI/House_Top_0.png", {44, 40}, 0.66f);
    labels_[task].plumTokens = addLabel(plumTokens, "", {43, 14}, kAmountStyle);
}

// `doubled` is true from `Claimed` on, so after the plain claim the row shows what the video would
// pay: 1000 coins in place of 500.
void UI_Layer_DayTask::PushLabelState(int task, bool doubled) {
    const int times = doubled ? 2 : 1;
    showText(labels_[task].coins, kTaskCoins[task] * times);
    showText(labels_[task].plumTokens, kTaskPlumTokens[task] * times);
}

// A task without a mode, or the challenge while `HomeFuncOpen` is not set for it, just closes the
// list. With a mode, `PlayMode` is set before the level entry is opened.
bool UI_Layer_DayTask::GoToTaskFunc(int task) {
    const std::optional<Mode> mode = kTaskModes[task];
    // The challenge has its own way of opening.
    if (mode && (mode != Mode::Challenge || DataSceneInfo.HomeFuncOpen[HomeFunc::Challenge])) {
        DataSceneInfo.PlayMode = *mode;
        home_->GoToSettingFunc();
    }
    leave(true);
    return true;
}

// Called once for the plain claim and once more if a video is watched; each call pays its own
// amount in full, not the difference.
void UI_Layer_DayTask::pay(int task, bool byVideo) {
    const int times = byVideo ? 2 : 1;
    const int coins = kTaskCoins[task] * times;
    const int plumTokens = kTaskPlumTokens[task] * times;
    DataLevelRead::SetMoneyValue(coins);
    home_->MoneyStateUpData();
    DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::PlumTokens, plumTokens);
    // The award layer hangs on the home screen, not on this list, so that closing the list does
    // not take it away.
    home_->add(Other_Layer_GetAward::create(), kHomeRewardZ)
        ->PlayActTowNum(RewardKind::Coins, RewardKind::PlumTokens, coins, plumTokens);
    // Counts the plain claim alone, so a task that is also paid by video moves the counter once.
    if (!byVideo) SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
}

// `state(task)` already holds the new value here. `DataServerData` gets it too, because
// `homeTasks` reads from there when the list is next opened.
void UI_Layer_DayTask::keepState(int task) {
    DataServerData.TaskState[task] = state(task);
    SetIntDataInfoValue(SaveKey::kTaskState, toInt(state(task)), task);
}

void UI_Layer_DayTask::refreshOpener() { home_->RedHidePushTask(); }

UI_Layer_DayTask_Gs::UI_Layer_DayTask_Gs(Node* hub, Screens::NightTaskLinks links)
    : TaskList(kNightLook, nightTasks()), hub_(hub), links_(std::move(links)) {
    InitCreateUI();
}

// The reward is the same before and after the claim, so the plate carries no amount and this class
// has no `PushLabelState` of its own.
void UI_Layer_DayTask_Gs::addReward(Node* row, int) {
    addPlate(row, {71, 47}, "SceneHome/UI/House_Top_1.png", {44, 39}, 0.7f);
}

// All night tasks lead to the same place, so the index is unused. Returning false keeps the list
// open and the button enabled, and the player reads in a hint which stall has to be cleared.
bool UI_Layer_DayTask_Gs::GoToTaskFunc(int) {
    if (GetIntDataInfoValue(SaveKey::kNightRestaurant, kFirstNightRestaurant) < kSecondStall) {
        ZpAudio::playEffect(Sound::Click);
        const Text stall = mainText("Scene_Name_Id_%d", kFirstNightRestaurant);
        riseFilledHint(this, mainText("Hint_ClearMain_Info_Gs").with(stall.words), 42, 2);
        return false;
    }
    // The links are optional callbacks, so each is tested before it is called.
    if (links_.openSecondRun) links_.openSecondRun();
    leave(false);
    return true;
}

// Pays 1 jade whether for the claim or for the video, 2 at most for a task. `byVideo` merely
// decides whether the counter moves, here by 2.
void UI_Layer_DayTask_Gs::pay(int, bool byVideo) {
    DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::Jade, kNightJade);
    if (links_.refreshBalances) links_.refreshBalances();
    // Made without a parent, since the award layer below is handed the picture to show.
    Sprite* jade = CreateSpriteWith("SceneHome/UI_Layer_Activity/PetPray/B_logo_2.png", nullptr, 0, {});
    hub_->add(Other_Layer_Flower_Award::create(jade, {163, 162}, 0.98f), kNightRewardZ);
    if (!byVideo) SetAddIntDataInfoValue(SaveKey::kProgressCounter, 2);
}

void UI_Layer_DayTask_Gs::keepState(int task) {
    SetIntDataInfoValue(SaveKey::kNightTaskState, toInt(state(task)), task);
}

void UI_Layer_DayTask_Gs::refreshOpener() {
    if (links_.refreshTaskDot) links_.refreshTaskDot();
}

Layer* Screens::dailyTasks(SceneHome* home) { return make<UI_Layer_DayTask>(home); }

Layer* Screens::nightTasks(Node* hub, NightTaskLinks links) { return make<UI_Layer_DayTask_Gs>(hub, std::move(links)); }
