/*
 * Runs the popup of the reward track: a count of agates, a bar and five boxes, all restored from
 * the save. The free button and a finished video both end in `AdsPlaySucceed`, which pays, counts
 * the agate, moves the bar and readies the boxes reached. Pressing a ready box collects through
 * `SelectGoodsButton`. Both ways pay through `GoToGetAwayMoney`, which credits the coins and hangs
 * the reward popup on the home screen.
 */
#include "meta/ad_track.h"

#include <algorithm>

#include "bridge/live_screens.h"
#include "bridge/rewarded_videos.h"
#include "data/currency.h"
#include "data/pet_skills.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "data/save_keys.h"
#include "data/tasks.h"
#include "engine/base/random.h"
#include "home/entry/entry_look.h"
#include "home/scene_home.h"
#include "ui/panels/reward_popup.h"
#include "ui/toolkit.h"
#include "ui/video_button.h"

using namespace GameControl;
using AdTrack::BoxState;

namespace {

constexpr int kLuckyPet = 10;  // its skills are for this track
constexpr int kAgateCoins = 1200;
constexpr int kDoublingPercent = 6;
// Indexed by the number of agates, in uneven steps. The boxes, due at 3, 6, 9, 12 and 15, match
// 21, 39, 59, 78 and 100 percent.
constexpr std::array<float, 16> kBarPercents{0, 8, 13, 21, 27, 32, 39, 46, 52, 59, 66, 71, 78, 85, 90, 100};
constexpr double kCoinsTapWait = 0.8;
constexpr float kCoinsScale = 0.8f;

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Agate/%s.png", name); }

// The coins, already credited, in the big open box. The home's balance shows them as the popup goes.
RewardPopup* coinsPopup(SceneHome* home, int coins) {
    Sprite* box = CreateSpriteWith(picture("Big_Baby_Clear"), nullptr, 0, {});
    GetNumLabel(fill("%d", coins), box, {198, 284}, kFontInSea, 68,
                {.color = {255, 236, 211}, .outline = {{173, 51, 8}, 3}});
    RewardPopup* popup = RewardPopup::create({.node = kBareRewardNode, .wait = kCoinsTapWait})
                             ->showPicture(box, {0, 50}, kCoinsScale)
                             ->onClose([home, coins] {
                                 home->MoneyStateUpData();
                                 home->AddMoneyAct(coins, true);
                             });
    ZpAnimation::ActNodePopupAct(box, true, kCoinsScale);
    return popup;
}

}  // namespace

namespace AdTrack {

// Without the pet the draw is ignored and the pay is 1200. With it, a skill amount of 25 gives
// 1.25 * 1200 = 1500, and a draw of 0 to 5 doubles that to 3000. The bonus is cut to whole coins
// before the doubling.
int agateCoins(bool petOwned, int percentDraw) {
    if (!petOwned) return kAgateCoins;
    const float bonus = static_cast<float>(PetInfoData::skillAmount(kLuckyPet, PetSkill::TrackCoins)) / 100;
    const int coins = static_cast<int>((bonus + 1) * kAgateCoins);
    return percentDraw < kDoublingPercent ? 2 * coins : coins;
}

// The count can go on past the last box, so 20 agates read the entry for 15 and the bar stays
// full.
float barPercent(int agates) { return kBarPercents[std::clamp<int>(agates, 0, kBarPercents.size() - 1)]; }

}  // namespace AdTrack

engine::Layer* Screens::adTrack(SceneHome* home) { return make<UI_Layer_Agate>(home); }

UI_Layer_Agate::UI_Layer_Agate(SceneHome* home) : home_(home) {
    Sprite* panel = open(picture("Layer_Agate"), {.offset = {0, -35}});
    CreateSprite(picture("Node_Base"), panel, -1, {428, 407});
    playLoop(ReturnStudioNode("GameAction/CommonAct/AgateNode.csb", panel, 1, {420, 345}));
    addNamePlate(panel, "SceneHome/UI/Name_Base_C.png", {28, 420}, mainText("Btn_Right_Id_1"),
                 BoolLangueChineseFon() ? 38 : 40);
    // The callback registered below holds `this`, so closing takes the registration back.
    addCloseButton({831, 467}, [] { Scene_Home_Agate_This.set(nullptr, {}); }, {.sound = Sound::Button, .once = true});
    InitCreatePro(panel);
    ZpAudio::playEffect(Sound::Button);
    // Comes after `InitCreatePro`, which makes the bar, the boxes and the buttons that
    // `AdsPlaySucceed` updates.
    Scene_Home_Agate_This.set(this, [this] { AdsPlaySucceed(); });
}

void UI_Layer_Agate::InitCreatePro(Node* panel) {
    // A negative saved count is taken as 0.
    agates_ = std::max(0, GetIntDataInfoValue(SaveKey::kAdTrackVideos));
    Sprite* base = CreateSprite(picture("Pro_Base"), panel, kContentZ, {434, 202});
    bar_ = base->add(CreateProgressTimer(picture("Pro_Bar"), TimerType::Bar, {306, 17}), 1);
    Sprite* marker = CreateSprite(picture("Map_Logo"), base, 3, {10, 15});
    count_ = GetNumLabel("", marker, marker->size().centre(), kFontInSea, 30,
                         {.color = {255, 246, 228}, .outline = {{120, 40, 12}, 2}});

    for (int box = 0; box < kAdTrackBoxes; ++box) {
        Button* button = AddGeneralButton(picture("Btn_Awary"), base, 2, {122.f + 117 * box, 17});
        onTap(button, [this, box] { SelectGoodsButton(box); });
        BoxNodes& nodes = boxNodes_[box];
        nodes.ready = CreateSprite(picture("Get"), button, 1, {42.5f, 42});
        ZpAnimation::ActNodeBreatheAct(nodes.ready, 1, 0.08f, 0.6);
        nodes.picture = CreateSprite(picture("Baby_Lock"), button, 2, {43, 46});
        GetNumLabel(fill("%d", AdTrack::kBoxCoins[box]), button, {44, 15}, kFontInSea, 20,
                    {.color = {255, 240, 214}, .z = 3});

        // The state comes from the save, not from the agate count, so a claimed box stays claimed.
        // Any number other than Ready or Claimed is read as Locked.
        const int saved = GetIntDataInfoValue(SaveKey::kAdTrackBox, 0, box);
        boxes_[box] =
            saved == toInt(BoxState::Ready) || saved == toInt(BoxState::Claimed) ? BoxState{saved} : BoxState::Locked;
        nodes.ready->setVisible(boxes_[box] == BoxState::Ready);
        if (boxes_[box] == BoxState::Claimed) nodes.picture->setPicture(picture("Baby_Clear"));
    }

    constexpr Point kActionPlace{429, 80};
    constexpr float kActionScale = 0.85f;
    // The free button and the video button share one place; `BoolShowBtnKind` shows one of them at
    // a time.
    free_ = addColourButton(panel, BtnColor::Blue, mainText("Name_Free"), kActionPlace, {.scale = kActionScale});
    onTap(free_, [this] { BtnTrueFreeFunc(); });
    video_ = addVideoButton(panel, mainText("Name_Agate"), kActionPlace);
    video_->setScale(kActionScale);
    onTap(video_, [this] { BtnTrueMovieFunc(); });
    BoolShowBtnKind();
    SetNowProBarPlan();
}

// The pet draw is rolled only for its owner. As the count goes from 2 to 3, box 0 becomes ready.
// Testing for at least the needed count also catches a box passed earlier but still locked, and
// testing for Locked keeps claimed boxes from opening again.
void UI_Layer_Agate::AdsPlaySucceed() {
    SaveTogether together;
    const bool petOwned = DataServerData.PetOwned[kLuckyPet];
    GoToGetAwayMoney(AdTrack::agateCoins(petOwned, petOwned ? dice().below(100) : 0));
    DataLevelRead::SetAgatePlayAdsSum(++agates_);
    SetNowProBarPlan();
    for (int box = 0; box < kAdTrackBoxes; ++box) {
        if (agates_ >= AdTrack::agatesToOpen(box) && boxes_[box] == BoxState::Locked) SetBoxState(box, BoxState::Ready);
    }
    showVideosLeft(video_);
}

// The pressed box gathers every box that is ready, into one payment.
void UI_Layer_Agate::SelectGoodsButton(int box) {
    SaveTogether together;
    if (boxes_[box] != BoxState::Ready) return;
    // With boxes 0 and 2 ready, pressing either pays 1000 + 2000 = 3000 in one popup. Claimed
    // boxes add nothing.
    int coins = 0;
    for (int ready = 0; ready < kAdTrackBoxes; ++ready) {
        if (boxes_[ready] == BoxState::Ready) coins += AdTrack::kBoxCoins[ready];
    }
    GoToGetAwayMoney(coins);
    for (int ready = 0; ready < kAdTrackBoxes; ++ready) {
        if (boxes_[ready] == BoxState::Ready) SetBoxState(ready, BoxState::Claimed);
    }
}

// The first agate takes the count from 0 to 1, so the buttons have to be swapped here. Later
// agates leave the video button in place, which is why `AdsPlaySucceed` does not do it.
void UI_Layer_Agate::BtnTrueFreeFunc() {
    AdsPlaySucceed();
    BoolShowBtnKind();
}

// The daily limit is tested before the video starts, not when its reward arrives. At 50 agates the
// player gets a hint instead.
void UI_Layer_Agate::BtnTrueMovieFunc() {
    if (agates_ >= AdTrack::kMostAgates) return CustomNeedMoreHint("Need_More_Agate", 36);
    AdAndAnalysis::PlayAdsVideo(ADSVIDEO_TYPE_ENUM::AdTrack);
}

void UI_Layer_Agate::SetNowProBarPlan() {
    bar_->setPercent(AdTrack::barPercent(agates_));
    showText(count_, fill("%d", agates_));
}

// Changes the look, the state in memory and the save together, so the three agree. A request for
// Locked returns before anything is written, so no box is locked again through here.
void UI_Layer_Agate::SetBoxState(int box, BoxState state) {
    BoxNodes& nodes = boxNodes_[box];
    if (state == BoxState::Claimed) {
        nodes.picture->setPicture(picture("Baby_Clear"));
        nodes.ready->setVisible(false);
    } else if (state == BoxState::Ready) {
        nodes.ready->setVisible(true);
    } else {
        return;
    }
    boxes_[box] = state;
    DataLevelRead::SetAgateBoxState(toInt(state), box);
}

void UI_Layer_Agate::BoolShowBtnKind() {
    free_->setVisible(agates_ == 0);
    video_->setVisible(agates_ != 0);
}

// Credited before the popup opens, so that the coins are kept however the game is left while it shows.
void UI_Layer_Agate::GoToGetAwayMoney(int coins) {
    // Takes the amount earned, not the new balance.
    DataLevelRead::SetMoneyValue(coins);
    // Counts payments, not boxes: several boxes gathered at once add 1.
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
    // A child of the home screen rather than of this popup, and placed above the status bar.
    home_->add(coinsPopup(home_, coins), kHomeOverlayZ);
}
