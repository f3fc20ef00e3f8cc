/*
 * Builds the home screen in layers: the room, the status bar, the edge buttons, an activity's
 * buttons if one runs, and then the popup that should greet the player. Buttons lead to other
 * scenes or add popups over this one, and those that open a level entry set `PlayMode` first.
 * Popups given this scene call back into it to refresh coins, vitality and red dots, which it
 * passes on to the status bar or works out from the saved data.
 */
#include "home/scene_home.h"

#include <algorithm>

#include "bridge/ad_and_analysis.h"
#include "bridge/live_screens.h"
#include "data/account.h"
#include "data/activities.h"
#include "data/calendar.h"
#include "data/records.h"
#include "data/save_image.h"
#include "data/save_keys.h"
#include "data/vitality.h"
#include "home/edge_button.h"
#include "home/home_activities.h"
#include "home/home_room.h"
#include "home/no_vitality.h"
#include "home/settings_popup.h"
#include "home/status_bar.h"
#include "home/store_prompts.h"
#include "home/whats_new.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using Screens::Reopen;

namespace {

constexpr double kHandBackSeconds = 0.5;
constexpr int kLockHintSize = 72;

namespace MapButton {
// The order is also the order on screen and the number in each button's picture and text, so these
// have to change together.
enum : int { News, Dishes, Heroes, Stories, Settings, CloudSave, Count };
}
namespace Lesson {
enum : int { MoneyMode = 0, Challenge = 1, RatingPrompt = 2, PlayButton = 3 };
}

// Where a button of the bottom row opens, counted from 1 as its hint says it.
struct Lock {
    int restaurant;
    int level = kNoIndex;  // without one, arriving at the restaurant opens the button, whatever its flag says
};
// With {4}, a button opens on reaching the fourth restaurant; with {2, 2}, once its flag in
// `HomeFuncOpen` is set, and the two numbers then serve just for the hint.
constexpr std::array<Lock, kHomeFuncs> kLocks = {{{2, 2}, {4}, {2, 2}, {2, 2}, {2}, {2, 1}}};  // by HomeFunc

bool isOpen(int func) {
    const Lock& lock = kLocks[func];
    // `StorySceneId` counts from 0 and the lock from 1: with {4}, a `StorySceneId` of 3 gives 4 >=
    // 4 and opens.
    return lock.level == kNoIndex ? DataSceneInfo.StorySceneId + 1 >= lock.restaurant
                                  : DataSceneInfo.HomeFuncOpen[func];
}

// Takes both numbers from 0, unlike `Lock`.
bool campaignIsAt(int restaurant, int level) {
    return DataSceneInfo.StorySceneId == restaurant && DataSceneInfo.StoryLevel == level;
}

// The lessons given at the campaign's present level, in their order.
std::vector<int> lessonsOfThisLevel() {
    // The second restaurant with two levels behind it, which is what a lock of {2, 2} asks for;
    // the next line is arrival at the fourth, as with {4}.
    if (campaignIsAt(1, 2)) return {Lesson::MoneyMode, Lesson::PlayButton};
    if (campaignIsAt(3, 0)) return {Lesson::Challenge};
    return {};
}

bool ratingPromptIsDue() {
    return DataServerData.HomeTeach2Pending && DataSceneInfo.StorySceneId >= 1 && DataServerData.NewDayFlag;
}

// With the current version installed the popup tells what is new, otherwise it points to the
// store.
Layer* newsPopup(double delaySeconds) {
    if (DataServerData.CurrentVersion) return make<UI_Layer_Updata>(delaySeconds);
    return make<UI_Layer_GoShop>(delaySeconds);
}

}  // namespace

Scene* Screens::home(Reopen reopen) { return make<Scene>(make<SceneHome>(reopen)); }

SceneHome::SceneHome(Reopen reopen) {
    TimeSetNowTime(SaveKey::kLeftAtStamp);
    DataServerData.LevelRunning = false;
    {
        SaveTogether together;  // a new day is begun whole
        if (TimeBoolNewDay()) SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
    }
    HomeActivities::InitHomeData();
    AdAndAnalysis::ChanneLoginGame(Java_Type_Enum::HomeShown);

    // Makes `status_` and `buttons_`, which the activity's part below already uses.
    InitHomeUI();
    // The activity's buttons must be there before `InitHomeUIRight`, which counts them to place
    // its own second button beneath.
    if (DataServerData.ActivityId != kNoEvent) {
        status_->makeRoomForActivityBar();
        activities_ = add(make<HomeActivities>(buttons_), kHomeStatusZ);
    }
    InitHomeUIRight();
    // Comes after the whole screen is built, since the popups and lessons are given this scene to
    // work with.
    GotoOpenLayer(reopen);

    // Registers the scene together with what to do when a vitality video has earned its reward.
    Scene_Home_This.set(this, [this] { AdsAddVitSucceed(); });
    ClearAndroidData();
    CreateBaseTopSprete(this, 0);
}

void SceneHome::InitHomeUI() {
    // Coins collected in the room run silently to the status bar, and its figure is then brought
    // up to date.
    room_ = add(make<HomeRoom>([this](int coins) {
        AddMoneyAct(coins, false);
        MoneyStateUpData();
    }));
    status_ = add(make<HomeStatusBar>(), kHomeStatusZ);
    // Centres the content vertically: on a screen 80 units taller than the content, everything on
    // this node is raised by 40.
    buttons_ = add(make(), kContentZ, {0, (visibleSize().height - kContentSize.height) / 2});

    const float right = visibleSize().width;
    Button* play = AddGeneralButton("SceneHome/UI/Btn_main.png", buttons_, kContentZ, {right - 90, 84}, 0.8);
    onTap(play, [this] { openLevelEntry(DataServerData.LastMainMode); }, {.sound = Sound::None});

    for (int func = 0; func < kHomeFuncs; ++func) {
        const bool lit = isOpen(func) || DataSceneInfo.HomeFuncOpen[func];
        // Laid out from the right edge leftwards, 105 apart: the first at `right - 225`, the
        // second at `right - 330`.
        Button* button = addEdgeButton(buttons_, Edge::Bottom, {right - 225 - 105 * func, 60},
                                       fill("SceneHome/UI/%sBtn_Info_%d.png", lit ? "" : "Un_", func),
                                       mainText("Btn_Info_Id_%d", func));
        onTap(button, [this, func, button] { BtnInfoFunc(func, button); }, {.sound = Sound::None});
        if (func == HomeFunc::Rooftop && lit && DataLevelRead::BoolRunHouseTop()) addRedDot(button);
    }

    for (int index = 0; index < MapButton::Count; ++index) {
        Button* button = addEdgeButton(buttons_, Edge::Left, {120, 565 - 100 * index},
                                       fill("SceneHome/UI/Btn_Map_%d.png", index), mainText("Btn_Map_Id_%d", index));
        const Sound sound = index == MapButton::Stories ? Sound::None : Sound::Button;
        onTap(button, [this, index] { BtnMapFunc(index); }, {.sound = sound});
        if (index == MapButton::News && !DataServerData.CurrentVersion) addRedDot(button);
        // Kept, because `BoolShowSaveRed` shows or hides this dot later, while the one for news is
        // settled here.
        if (index == MapButton::CloudSave) saveDot_ = addRedDot(button);
    }
    BoolShowSaveRed();
}

// The daily tasks above the activity's buttons, and the track of video rewards below.
void SceneHome::InitHomeUIRight() {
    // Until the money mode is open the right side stays empty, and `taskDot_` stays null.
    if (!DataSceneInfo.HomeFuncOpen[HomeFunc::MoneyMode]) return;
    const auto addButton = [this](int index, int row, Callback open) {
        Button* button =
            addEdgeButton(buttons_, Edge::Right, rightEdgePlace(row), fill("SceneHome/UI/Btn_Right_%d.png", index),
                          mainText("Btn_Right_Id_%d", index));
        return onTap(button, std::move(open), {.sound = Sound::None});
    };
    Button* tasks = addButton(0, 0, [this] { add(Screens::dailyTasks(this), kPopupZ); });
    taskDot_ = addRedDot(tasks);
    // Row 0 holds the tasks and the activity's buttons follow, so with 3 of them this one goes to
    // row 4, and without an activity to row 1.
    addButton(1, 1 + (activities_ ? activities_->buttonCount() : 0), [this] { add(Screens::adTrack(this), kPopupZ); });
    RedHidePushTask();
}

void SceneHome::GotoOpenLayer(Reopen reopen) {
    const std::vector<int> lessons = lessonsOfThisLevel();
    for (const int lesson : lessons) {
        if (!GetBoolDataInfoValue(SaveKey::kLessonPending, true, lesson)) continue;
        // If no lesson layer could be added, the loop tries the next one. The first that appears
        // ends the search, and `reopen` is then not followed.
        if (add(Screens::homeLesson(this, lesson), kHomeOverlayZ)) return;
    }
    // At a level that has lessons the prompt waits, even when those lessons have all been given.
    if (lessons.empty() && ratingPromptIsDue()) {
        // Both flags are cleared before the prompt is shown, so it does not come back on the next
        // visit.
        SetBoolDataInfoValue(SaveKey::kLessonPending, false, Lesson::RatingPrompt);
        DataServerData.HomeTeach2Pending = false;
        add(make<MapGoodLayer>(), kHomeOverlayZ);
        return;
    }
    NormalBreakLayer(reopen);
}

void SceneHome::NormalBreakLayer(Reopen reopen) {
    constexpr double kArrivalSeconds = 1.5;
    switch (reopen) {
        case Reopen::Nothing:
            // With the current version `ShowWhatsNew` decides, with an older one `NewerVersion`.
            // If the flag is not set, the player arrives without a popup.
            if (DataServerData.CurrentVersion ? DataServerData.ShowWhatsNew : DataServerData.NewerVersion)
                add(newsPopup(kArrivalSeconds), kPopupZ);
            break;
        case Reopen::LevelEntry: add(Screens::levelEntry(this, kArrivalSeconds), kPopupZ); break;
        case Reopen::StoryList: add(Screens::storyList(true), kPopupZ); break;
        case Reopen::Activity:
            // The activity may have no screen to give, and then nothing is opened.
            if (Layer* screen = Screens::activityScreen(this)) add(screen, kPopupZ);
            break;
    }
}

void SceneHome::BtnInfoFunc(int func, Button* button) {
    // A closed button still answers: it clicks and names the restaurant to reach, or the
    // restaurant and the level to clear.
    if (!isOpen(func)) {
        const Lock& lock = kLocks[func];
        ZpAudio::playEffect(Sound::Click);
        NeedScreenTextShow(lock.level == kNoIndex ? "Clear_Chapter" : "Clear_Level", kLockHintSize, lock.restaurant,
                           lock.level);
        return;
    }
    switch (func) {
        case HomeFunc::MoneyMode: return openLevelEntry(Mode::Money);
        case HomeFunc::Challenge: return openLevelEntry(Mode::Challenge);
        case HomeFunc::GuestOutfits:
            BtnEndedSetParameter(button, true, false);
            return stage().replaceScene(Screens::clothing(), 1);
        case HomeFunc::Decoration:
            BtnEndedSetParameter(button, true, false);
            return stage().replaceScene(Screens::decoration(), 1);
        case HomeFunc::Pets: add(Screens::pets(this, true), kPopupZ); return;
        case HomeFunc::Rooftop:  // by way of the story of the day, when one is waiting this evening
            BtnEndedSetParameter(button, true, false);
            return stage().replaceScene(DataLevelRead::BoolRunHouseTop() ? Screens::rooftopStory() : Screens::rooftop(),
                                        1);
        default: break;
    }
}

void SceneHome::BtnMapFunc(int index) {
    switch (index) {
        case MapButton::News: add(newsPopup(0), kPopupZ); break;
        case MapButton::Dishes:
            // The mode is set before the screen is made, here and for the stories, so that the new
            // screen already finds it.
            DataSceneInfo.PlayMode = Mode::Catalogue;
            add(Screens::dishCatalogue(), kPopupZ);
            break;
        case MapButton::Heroes: add(Screens::heroGallery(), kPopupZ); break;
        case MapButton::Stories:
            DataSceneInfo.PlayMode = Mode::StoryReplay;
            add(Screens::storyList(false), kPopupZ);
            break;
        case MapButton::Settings: add(make<UI_Layer_Setting>(), kPopupZ); break;
        case MapButton::CloudSave: add(Screens::cloudSave(this), kHomeOverlayZ); break;
    }
}

void SceneHome::openLevelEntry(Mode mode) {
    // Set first, as the entry and what opens from it, such as the pet screen, go by the current
    // mode.
    DataSceneInfo.PlayMode = mode;
    add(Screens::levelEntry(this, 0), kPopupZ);
}

// Entry 0 leads to the main mode last played and entry 1 to the money mode; other numbers do
// nothing.
void SceneHome::GoToBtnFunc(int entry) {
    if (entry == 0) openLevelEntry(DataServerData.LastMainMode);
    if (entry == 1) openLevelEntry(Mode::Money);
}

// Opens the entry again without touching `PlayMode`, so a player back from the pet screen finds
// the same mode.
void SceneHome::GoToSettingFunc() { add(Screens::levelEntry(this, kHandBackSeconds), kPopupZ); }

void SceneHome::MoneyStateUpData() { status_->MoneyStateUpData(); }

void SceneHome::VitStateUpData() { status_->VitStateUpData(); }

void SceneHome::AddMoneyAct(int amount, bool sound) { status_->AddMoneyAct(amount, sound); }

// The popup is remembered so that the video's reward can close it.
void SceneHome::ShowAddVitLayer() { noVitality_ = UI_Layer_NoVit::offerVideo(this, true); }

void SceneHome::AdsAddVitSucceed() {
    // The vitality is added first and the status bar refreshed after, or it would go on showing
    // the old number.
    UI_Layer_NoVit::payVideo(noVitality_);
    VitStateUpData();
}

void SceneHome::BoolShowSaveRed() {
    // The dot is a reminder for players who have no user id saved yet.
    if (saveDot_) saveDot_->setVisible(!Account::hasUserId(GetStringValue(SaveKey::kUserId)));
}

void SceneHome::RedHidePushTask() {
    // There is no dot to set before the money mode is open. Otherwise it shows while at least one
    // task stands at `Reached`.
    if (taskDot_) taskDot_->setVisible(std::ranges::count(DataServerData.TaskState, TaskStatus::Reached) > 0);
}
