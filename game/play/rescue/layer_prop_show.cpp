/*
 * Builds the rescue popup and carries out the player's choice. The constructor puts up either a
 * free revive or the paid choices, and each way of agreeing ends in `accept`, which closes the
 * popup and tells the level. A watched video does not close it: `AdsSucceedCallBack` sets
 * `watched_` and swaps the paid buttons for a plain one. From then on the close button accepts as
 * well, and the paid buttons do nothing.
 */
#include "play/rescue/layer_prop_show.h"

#include "bridge/rewarded_videos.h"
#include "data/currency.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "play/scene_game.h"
#include "ui/toolkit.h"
#include "ui/video_button.h"

using namespace GameControl;

namespace {

constexpr int kRescueVideosADay = 30;
// Shared by the buttons that stand alone: the free revive, a beginner's video button, and the one
// that replaces the paid choices.
constexpr Point kOnlyButton{347, 88};
constexpr Color kPale{244, 255, 236};

}  // namespace

LayerPropShow::LayerPropShow(SceneGame& host, Rescue kind) : host_(host), kind_(kind) {
    // After a mishap the screen is dim already.
    Sprite* panel = open("SceneGame/OverNode/FailNode.png", {.fadeDimmer = !isMishap(kind)});
    CreateSprite("SceneGame/OverNode/FailLogo.png", panel, 2, {351, 308});
    CreateSprite("SceneGame/OverNode/Goods_Info_Gang.png", panel, 2, {347, 201}, {1.4, 1});
    addLabel(panel, mainText("Fail_Name_%d", toInt(kind)), {348, 178}, {.size = 22, .color = {196, 50, 10}});
    addLabel(panel, mainText("Fail_Info_%d", toInt(kind)), {348, 145}, {.size = 22, .color = {208, 87, 8}});
    onTap(AddGeneralButton("PublicRes/Btn_Clear.png", panel, kBadgeZ, {666, 352}),
          [this] { watched_ ? accept() : decline(); });

    const int revives = GetIntDataInfoValue(SaveKey::kFreeRevives, kFirstFreeRevives);
    revives > 0 ? addFreeRevive(revives) : addPaidRescues();
    // Made for both kinds of offer but hidden, since it accepts without any payment.
    // `AdsSucceedCallBack` brings it out.
    nextButton_ = addColourButton(panel, BtnColor::Green, mainText("Level_Next"), kOnlyButton, {.fontSize = 32});
    onTap(nextButton_, [this] { accept(); })->hide();
    ZpAudio::playEffect(Sound::Button);
}

void LayerPropShow::addFreeRevive(int revives) {
    Button* button = CreateButtonColour(panel(), BtnColor::Green, kOnlyButton);
    addCaption(button, mainText("Free_Revive_Name").with(revives), BtnColor::Green, 28, {80, 44})->setTextColor(kPale);
    // The revive is used up on the tap, not when the offer appears, so declining costs nothing.
    onTap(button, [this, revives] {
        SetIntDataInfoValue(SaveKey::kFreeRevives, revives - 1);
        accept();
    });
}

void LayerPropShow::addPaidRescues() {
    const bool beginner = GetBoolDataInfoValue(SaveKey::kLessonPending, true, 0);
    videoButton_ = addVideoButton(panel(), mainText("Level_Next"), beginner ? kOnlyButton : Point{430, 88}, !beginner);
    onTap(videoButton_, [this] { BtnTrueMovieFunc(); });
    // While the lesson is pending there is no coin button, and `coinButton_` stays empty.
    if (beginner) return;

    coinButton_ = CreateButtonColour(panel(), BtnColor::Yellow, {265, 88});
    CreateSprite("SceneHome/UI_Layer_Main/Money_Logo.png", captionHolder(coinButton_), 2, {36, 45});
    addCaption(coinButton_, fill("-%d", LevelRules::rescuePrice()), BtnColor::Yellow, 28, {99, 44})
        ->setTextColor(kPale);
    onTap(coinButton_, [this] { BtnTrueFunc(); });
}

void LayerPropShow::BtnTrueMovieFunc() {
    if (watched_) return;
    if (PublicDataBase.VideoKind3Today >= kRescueVideosADay)
        return NeedMoreValueBold(this, "Need_More_Prop", screenCentre());
    AdAndAnalysis::PlayAdsVideo(ADSVIDEO_TYPE_ENUM::Rescue);
}

void LayerPropShow::AdsSucceedCallBack() {
    // An offer of a free revive has no video button, and a video's success changes nothing there.
    if (!videoButton_) return;
    watched_ = true;
    if (coinButton_) coinButton_->hide();
    videoButton_->hide();
    nextButton_->show();
}

void LayerPropShow::BtnTrueFunc() {
    if (watched_) return;
    // Having exactly the price is enough. With less, the offer stays open and no coins are taken.
    const int price = LevelRules::rescuePrice();
    if (DataSceneInfo.Coins < price) return NeedMoreValueBold(this, "Need_More_Value", screenCentre());
    DataLevelRead::SetMoneyValue(-price);
    accept();
}

void LayerPropShow::accept() {
    // `host_` and `kind_` are read after `close()`, so the popup has to outlive that call.
    close();
    host_.UseOverPropIdFunc(kind_);
}

void LayerPropShow::decline() {
    close();
    host_.declineRescue(kind_);
}
