/*
 * Shows the story activity's screen: a pager that sells chapters for activity money, and five
 * boxes that open as the number of chapters bought reaches their thresholds. The pager owns the
 * count, and the boxes take it from there, both when they are built and when one is tapped. A box
 * under its threshold only shows what it contains, while one that has reached it can be claimed
 * once, the claim being saved by activity and box. The factory at the end decides whether this
 * screen, the clothing one or none is made.
 */
#include "events/story_event_screen.h"

#include "events/clothing_event.h"

#include "data/activities.h"
#include "data/calendar.h"
#include "data/currency.h"
#include "data/decoration_state.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "events/days_left.h"
#include "home/appear_after.h"
#include "home/home_activities.h"
#include "home/scene_home.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace StoryEvent;

namespace {

constexpr double kArrivalSeconds = 1.5;
constexpr Point kBoxPlaces[kBoxes] = {{168, 218}, {294, 218}, {421, 218}, {545, 218}, {670, 218}};
constexpr float kPlanX[kBoxes] = {183, 309, 435, 559, 681};
constexpr float kBubbleX[kBoxes] = {148, 272, 400, 524, 650};
// These are offsets, not places on the panel: the dot's from its box's place, the others within
// the box button and the bubble. The first box's dot thus stands at {203, 248}.
constexpr Point kBoxDot{35, 30}, kOnBox{55.5f, 47.5f}, kInBubble{44, 43};

struct ActivityBoxes {
    int activity;
    std::array<Decoration, kBoxes> boxes;
};
// Listed by activity number, which is not the row's position: 4 and 5 have no row, and 6 is the
// fifth. Within a row the pairs are kind and item, in box order.
constexpr ActivityBoxes kBoxDecorations[] = {
    {0, {{{1, 4}, {5, 3}, {2, 4}, {14, 3}, {12, 3}}}}, {1, {{{12, 5}, {6, 5}, {4, 5}, {1, 6}, {5, 5}}}},
    {2, {{{6, 6}, {5, 6}, {1, 7}, {7, 6}, {2, 7}}}},   {3, {{{6, 7}, {14, 7}, {1, 8}, {12, 7}, {5, 7}}}},
    {6, {{{6, 8}, {14, 8}, {1, 9}, {12, 8}, {5, 8}}}},
};

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Activity/%s.png", name); }
std::string activityPicture(std::string_view pattern, int activity, int box = kNoIndex) {
    return picture(fillIndices(pattern, activity, box, kNoIndex));
}

bool claimed(int activity, int box) { return GetBoolDataInfoValue(SaveKey::kActivityBoxClaimed, false, activity, box); }

}  // namespace

// Activity 2, box 3 gives kind 7, item 6. A box out of range, or an activity without a row, gives
// nothing, and GetGoodsAwary then grants no decoration.
std::optional<Decoration> StoryEvent::boxDecoration(int activity, int box) {
    if (box < 0 || box >= kBoxes) return std::nullopt;
    for (const auto& [id, boxes] : kBoxDecorations)
        if (id == activity) return boxes[box];
    return std::nullopt;
}

// The activity is read once, so pictures, prices and claims keep to the same one while the screen
// lives. With a delay the content is built only after 1.5 seconds, and until then pager_ is empty
// and the boxes have no nodes.
UI_Layer_Activity::UI_Layer_Activity(SceneHome* home, bool delayed)
    : home_(home), activity_(DataServerData.ActivityId) {
    appearAfter(this, delayed ? kArrivalSeconds : 0, [this, delayed] {
        if (delayed) ZpAudio::playEffect(Sound::Button);
        InitCreate();
    });
}

void UI_Layer_Activity::InitCreate() {
    Sprite* panel = open(picture("ActivityNode"), {.scale = 0.95f, .offset = {0, -30}});
    CreateSprite(activityPicture("Activity_Base_%d", activity_), panel, -1, {422, 397});
    CreateSprite(activityPicture("Activity_Logo_%d", activity_), panel, kBadgeZ, GetActivityLogoPost(0));
    ActivityContinueTime(panel);
    addLabel(panel, mainText("Btn_Activity_Id_%d", activity_), {421, 548},
             {.size = 42, .color = {254, 212, 0}, .outline = {{97, 37, 0}, 2}, .fit = {330, 0}});
    addCloseButton({816, 488}, [this] { ClearButtonFunc(); }, {.sound = Sound::Button, .once = true});

    const ChapterPagerLayout layout{
        .button = {420, 89},
        .left = {236, 91},
        .right = {604, 91},
        .name = {419, 299},
        .nameStyle = {.size = 19, .color = {255, 234, 212}, .outline = {{139, 74, 46}, 2}, .fit = {300, 0}},
    };
    // The pager must exist before InitAwardCreate, which asks it how many chapters are bought. The
    // balance is a function rather than a number, so it gives the money as it stands when called,
    // after earlier purchases too.
    pager_.emplace(panel, activity_, layout,
                   ChapterSale{.prices = kActivityChapterPrices,
                               .priceLogo = activityPicture("Act_Money_%d", activity_),
                               .balance = [] { return DataSceneInfo.ActivityMoney; },
                               .refusal = "Need_More_Value",
                               .pay = [this](int price, int) { MoneyConsume(price); }});
    InitAwardCreate(panel);
    SetIntDataInfoValue(SaveKey::kActivitySeen, activity_);
}

void UI_Layer_Activity::ActivityContinueTime(Node* panel) { addDaysLeft(panel, {152, 540}, 18); }

// Builds the boxes from the saved claims and the pager's count. Bubbles are made for all five and
// hidden, so a tap only has to show one.
void UI_Layer_Activity::InitAwardCreate(Node* panel) {
    const int bought = pager_->bought();
    for (int i = 0; i < kBoxes; ++i) {
        Box& box = boxes_[i];
        box.opened = claimed(activity_, i);
        box.button = AddGeneralButton(picture("Award_Btn"), panel, kContentZ, kBoxPlaces[i]);
        box.picture = CreateSprite(activityPicture(box.opened ? "Award_%d_Open" : "Award_%d_Close", activity_),
                                   box.button, 1, kOnBox);
        onTap(box.button, [this, i] { BtnOpenAward(i); }, {.press = Press::None, .sound = Sound::None});

        box.dot = CreateSprite("PublicRes/Hint_Red.png", panel, kBadgeZ, kBoxPlaces[i] + kBoxDot);
        ZpAnimation::ActNodeBreatheAct(box.dot, 1, 0.1f, 0.5);
        // The dot means there is something to collect: the threshold is reached and the box not
        // yet claimed.
        box.dot->setVisible(bought >= kBoxThresholds[i] && !box.opened);

        addLabel(
            panel,
            textOf("StoryInfo", "Activity_Story_Plan").with(std::min(bought, kBoxThresholds[i]), kBoxThresholds[i]),
            {kPlanX[i], 181}, {.size = 16, .color = {255, 241, 228}, .z = kBadgeZ});

        box.bubble = CreateSprite(picture("Logo_Story_Pop"), panel, kBadgeZ + 1, {kBubbleX[i], 234});
        CreateSprite(activityPicture("Get_%d_%d", activity_, i), box.bubble, 1, kInBubble);
        box.bubble->hide();
    }
}

// The pager calls this to pay for a chapter. The price arrives positive and is negated here, then
// the home's money display is refreshed if its activities are there.
void UI_Layer_Activity::MoneyConsume(int price) {
    DataLevelRead::SetMoneyActValue(-price);
    if (HomeActivities* activities = home_->activities()) activities->MoneyActStateUpData();
    Sprite* money = CreateSprite(activityPicture("Act_Money_%d", activity_), panel(), kBadgeZ + 2, {396, 96});
    GetNumLabel(fill("-%d", price), money, {money->size().width + 6, money->size().height / 2}, kFontInSea, 30,
                {.outline = {ClorBtnGreen, 2}, .anchor = {0, 0.5f}});
    LabelMoveHintTextVanish(money);
}

// Does one of two things by the count of chapters bought: under the threshold it opens or closes
// the box's bubble, and from the threshold on it claims the box. A box already opened does nothing
// either way.
void UI_Layer_Activity::BtnOpenAward(int i) {
    Box& box = boxes_[i];
    if (pager_->bought() < kBoxThresholds[i]) {
        if (box.opened) return;
        ZpAudio::playEffect(Sound::Click);
        // Noted before any bubble moves, since it decides the rest: the others are sent away
        // first, then this one closes if it was showing and pops up if not. One bubble at most is
        // thus left open.
        const bool showing = box.bubble->visible();
        for (Box& other : boxes_)
            if (&other != &box && other.bubble->visible()) ZpAnimation::ActNodeOutAct(other.bubble);
        if (showing) return ZpAnimation::ActNodeOutAct(box.bubble);
        box.bubble->show();
        return ZpAnimation::ActNodePopupAct(box.bubble, true);
    }
    if (box.opened) return;
    ZpAudio::playEffect(Sound::Ready);
    box.dot->hide();
    // Set along with the saved claim, so a second tap on this screen stops at the test above and a
    // later visit finds the box open.
    box.opened = true;
    SaveTogether together;
    SetBoolDataInfoValue(SaveKey::kActivityBoxClaimed, true, activity_, i);
    GetGoodsAwary(i);
    box.picture->setPicture(activityPicture("Award_%d_Open", activity_));
    playOnce(ReturnStudioNode("GameAction/CommonAct/GoodsUpNode.csb", panel(), 3, kBoxPlaces[i]));

    // The picture of the gain is added to the popup itself, not to the panel, so it is placed from
    // the screen's centre.
    Sprite* gain =
        CreateSprite(activityPicture("Get_%d_%d", activity_, i), this, kBadgeZ + 3, screenCentre() + Point{-50, 5});
    addLabel(gain, "x 1", {140, 62}, {.size = 46, .color = {255, 241, 229}, .outline = {{107, 71, 35}, 2}});
    LabelMoveHintTextVanish(gain, 2);
}

// The progress counter rises by one for a claimed box, even where the table has no decoration for
// the activity.
void UI_Layer_Activity::GetGoodsAwary(int box) {
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
    if (const auto decoration = boxDecoration(activity_, box)) Deco::grant(decoration->kind, decoration->item);
}

// Runs when the close button is tapped and has the home renew its red hint, as claims made here
// may have changed what is left to collect.
void UI_Layer_Activity::ClearButtonFunc() {
    if (HomeActivities* activities = home_->activities()) activities->PushActRedHint();
}

// Returns null when no activity is running, so the caller must test the result before adding it.
// The delay is passed on to whichever screen is made.
engine::Layer* Screens::activityScreen(SceneHome* home, bool delayed) {
    if (DataServerData.ActivityId == kNoEvent) return nullptr;
    if (GetActNormal()) return make<UI_Layer_Activity>(home, delayed);
    return make<UI_Layer_Activity_Cloth>(home, delayed);
}
