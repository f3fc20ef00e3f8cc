/*
 * Builds a scrolling list of tasks and takes each from `Reached` to `Claimed` to `Doubled` as its
 * button is tapped. A tap on a running task goes to where it is played, on a reached one pays it,
 * and on a claimed one starts a video whose success pays again. Rewards, storage and destinations
 * are left to virtual methods. The video's success arrives through `look_.live`, which points at
 * this list from its construction until `leave`.
 */
#include "meta/task_list.h"

#include <algorithm>
#include <utility>

#include "bridge/ad_and_analysis.h"
#include "data/save_store.h"
#include "home/entry/entry_look.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kPictures = "SceneHome/UI_DayTask/";
constexpr float kPopupScale = 0.94f;
constexpr float kListHeight = 530;  // of what scrolls, as wide as the view
constexpr float kRowStep = 104;
constexpr float kStampScale = 0.9f;

std::string picture(std::string_view name) { return fill("%s%s.png", kPictures, name); }

// Row 0 stands at 472 and row 4 at 56, so five rows fit into the 530 that scroll.
float rowY(int task) { return 472 - kRowStep * task; }
// The buttons are children of the list, not of the rows, and so need a height of their own, 3
// below the row's.
float buttonY(int task) { return 469 - kRowStep * task; }

// How the button looks in each state before the last, in which it gives way to the stamp.
struct Dress {
    std::string_view picture;
    std::string_view caption;  // empty for the list's own video caption
    BtnColor color;
    int fontSize;
    Point captionAt;
    bool video = false;
};
constexpr Dress kDresses[] = {
    {"Btn_Yellow", "Name_GoGo", BtnColor::Yellow, 24, {48, 26}},
    {"Btn_Green", "Name_Get", BtnColor::Green, 24, {48, 26}},
    {"Btn_Blue", "", BtnColor::Blue, 22, {64, 26}, true},
};

}  // namespace

// `rows_` takes its size from `tasks_`, because the parameter has been moved from by then. Members
// are initialised in order of declaration, so `tasks_` has to be declared first.
TaskList::TaskList(const TaskListLook& look, std::vector<Task> tasks)
    : look_(look), tasks_(std::move(tasks)), rows_(tasks_.size()) {
    // A save may hold anything; a state beyond the last counts as the last.
    for (Task& task : tasks_) task.state = std::clamp(task.state, TaskStatus::Running, TaskStatus::Doubled);
    look_.live->set(this, [this] { AdsGetAwaySucceed(); });
}

void TaskList::InitCreateUI() {
    Sprite* panel = open(look_.panel, {.scale = kPopupScale, .offset = {0, -30}, .z = 2});
    onTap(AddGeneralButton("PublicRes/Btn_Clear.png", panel, kBadgeZ, look_.closeAt), [this] { ClearButtonFunc(); },
          {.sound = Sound::None, .once = true});
    addNamePlate(panel, "SceneHome/UI/Name_Base.png", {25, 435}, mainText("Btn_Right_Id_0"), 40);
    CreateScrollViewInit();
    ZpAudio::playEffect(Sound::Button);
}

void TaskList::CreateScrollViewInit() {
    ScrollView* view =
        CreateScrollView(panel(), ScrollAxis::Vertical, look_.view, {look_.view.width, kListHeight}, look_.viewAt);
    for (int task = 0; task < std::ssize(tasks_); ++task) addRow(view->content(), task);
}

void TaskList::addRow(Node* list, int task) {
    const Task& shown = tasks_[task];
    Sprite* row = CreateSprite(look_.row, list, kContentZ, {look_.rowX, rowY(task)});
    addReward(row, task);

    const float x = look_.textX;
    addLabel(row, mainText(look_.nameKey, task), {x, 61},
             {.size = task == look_.smallNameTask ? 18 : 22, .color = {157, 86, 20}, .fit = {240, 0}});
    // Progress past the target is cut: 7 of 5 reads 5/5 and fills the bar. The target must be
    // above zero, as it is both the upper bound here and the divisor below.
    const int done = std::clamp(shown.progress, 0, shown.target);
    addLabel(row, fill("%d/%d", done, shown.target), {x + 2, 26},
             {.size = 18, .color = {255, 239, 224}, .font = kFontKl, .z = 4});
    CreateSprite(picture("Pro_Base"), row, kContentZ, {x, 26});
    ProgressTimer* bar = row->add(CreateProgressTimer(picture("Pro_Bar"), TimerType::Bar, {x, 26}), 3);
    bar->setTag(kFadingNodeTag);
    bar->setPercent(100.f * done / shown.target);

    Button* button = AddGeneralButton(picture("Btn_Yellow"), list, kContentZ, {look_.buttonX, buttonY(task)});
    rows_[task].button = button;
    onTap(button, [this, task] { SelectGoodsButton(task); }, {.press = Press::Tint, .sound = Sound::None});
    // Comes last, since it needs the button in `rows_` and the reward labels made by `addReward`.
    SetUpBtnStateFun(task, false);
}

void TaskList::SetUpBtnStateFun(int task, bool stampAnimation) {
    Row& row = rows_[task];
    if (!row.button) return;
    // Caption and video logo hang on this one node, so removing it strips the button for its next
    // look.
    if (row.dress) row.dress->removeFromParent();
    const TaskStatus state = tasks_[task].state;
    PushLabelState(task, state >= TaskStatus::Claimed);

    if (state >= TaskStatus::Doubled) {
        row.button->setVisible(false);
        // Placed on the button's parent, because a child of the hidden button would be hidden with
        // it. The stamp is animated when the video has just paid, not when the list opens with the
        // task already done.
        Sprite* stamp = CreateSprite("PublicRes/TaskEnd.png", row.button->parent(), kBadgeZ,
                                     row.button->position() + Point{0, 2}, kStampScale);
        stamp->setRotation(-9);
        if (stampAnimation) ZpAnimation::ActNodeSignStamp(stamp, kStampScale);
        return;
    }
    // `Doubled` has returned above and the constructor has clamped the rest, so the state is 0, 1
    // or 2 and has a row in the table.
    const Dress& dress = kDresses[toInt(state)];
    const std::string normal = picture(dress.picture);
    row.button->setPictures(normal, normal, normal);
    row.dress = row.button->add(make(), kContentZ);
    row.dress->setSize(row.button->size());  // which the caption must fit
    const std::string_view caption = dress.video ? look_.videoCaption : dress.caption;
    CreateAddButtonText(kMainInfo, caption, row.dress, dress.color, dress.captionAt, dress.fontSize);
    if (dress.video) CreateSprite("PublicRes/VideoLogo.png", row.dress, kContentZ, {26, 26}, 0.55f);
}

void TaskList::SelectGoodsButton(int task) {
    switch (tasks_[task].state) {
        case TaskStatus::Running:
            // Going to the task may close the list, so the button's handle is tested again after
            // the call. Disabling it stops a second tap from going there twice.
            if (GoToTaskFunc(task) && rows_[task].button) rows_[task].button->setEnabled(false);
            return;
        case TaskStatus::Reached: settle(task, false, TaskStatus::Claimed); return SetUpBtnStateFun(task, false);
        // The task is noted before the video starts, because the success call brings no task
        // number with it.
        case TaskStatus::Claimed: videoTask_ = task; return AdAndAnalysis::PlayAdsVideo(look_.video);
        case TaskStatus::Doubled: return ZpAudio::playEffect(Sound::Click);
    }
}

void TaskList::AdsGetAwaySucceed() {
    // Taking the number out means that a second success call for the same video finds none and
    // pays nothing.
    const std::optional<int> task = std::exchange(videoTask_, std::nullopt);
    if (!task || tasks_[*task].state != TaskStatus::Claimed) return;
    settle(*task, true, TaskStatus::Doubled);
    SetUpBtnStateFun(*task, true);
}

// The reward and the state that says it was paid are saved as one: a crash between them would pay the task again.
void TaskList::settle(int task, bool byVideo, TaskStatus paid) {
    // The grouping lasts as long as this object, so it has to be a named local made before `pay`;
    // an unnamed one would be gone by the next line.
    const SaveTogether together;
    pay(task, byVideo);
    setState(task, paid);
}

void TaskList::setState(int task, TaskStatus state) {
    // Set before `keepState`, which stores what `state(task)` returns.
    tasks_[task].state = state;
    keepState(task);
}

void TaskList::ClearButtonFunc() { leave(true); }

void TaskList::leave(bool sound) {
    // The close button and a go button can both lead here; once the list is closing, the second
    // call does nothing.
    if (closing()) return;
    if (sound) ZpAudio::playEffect(Sound::Button);
    refreshOpener();
    // Another list may have registered itself meanwhile, and clearing its entry would cut it off
    // from its video's success.
    if (look_.live->screen() == this) look_.live->set(nullptr, {});
    close();
}
