/*
 * Shows a popup with a button for each page, and pays jade the first time a page is opened from
 * it. A tap sends the page's message to the host and, while the page's flag in the save is
 * pending, puts a reward layer over the popup. When the reward is closed, that layer pays, clears
 * the flag and has the popup fade the page's bubble.
 */
#include "rooftop/follow_rewards.h"

#include "bridge/ad_and_analysis.h"
#include "data/currency.h"
#include "data/player_records.h"
#include "data/progress.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "rooftop/scene_house_top.h"
#include "ui/panels/reward_popup.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kBubbleZ = 5, kRewardZ = 2;
// Indexed by page, so it needs one entry for each of the kPages.
constexpr Java_Type_Enum kPageMessage[] = {Java_Type_Enum::FollowFirst, Java_Type_Enum::FollowSecond};
constexpr double kRewardDelay = 1.5, kRewardWait = 1, kBubbleFade = 0.2;

}  // namespace

UI_Layer_Top_Monthly::UI_Layer_Top_Monthly(SceneHouseTop* hub) : hub_(hub) {
    Sprite* panel = open("SceneHome/UI_Layer_Save/Node_Save.png");
    addCloseButton({607, 376}, {}, {.sound = Sound::Button});
    addLabel(panel, mainText("Btn_Top_Monthly"), {320, 400},
             {.size = 42, .color = {254, 212, 0}, .outline = {{97, 37, 0}}, .fit = {420, 0}});
    for (int page = 0; page < kPages; ++page) {
        Button* button = AddGeneralButton("SceneHome/UI_Layer_Save/Btn_Base.png", panel, 0, {320, 255 - 110.0f * page});
        Node* holder = captionHolder(button);
        CreateSprite(fill("SceneHome/UI_Layer_Save/Logo_Gz_%d.png", page), holder, 0, {77, 40});
        CreateSprite("SceneHome/UI_Layer_Save/Btn_Logo.png", holder, 0, {237, 38});
        addLabel(holder, mainText("Name_Monthly_%d", page), {236, 37},
                 {.size = 28, .color = {189, 100, 15}, .fit = {150, 0}});
        onTap(button, [this, page] { GzButtonFunc(page); }, {.press = Press::Tint});

        Sprite* bubble =
            CreateSprite("SceneHome/UI_Layer_Activity/Win_Pop.png", panel, kBubbleZ, {160, 275 - 110.0f * page}, 0.7f);
        CreateSprite("SceneHome/UI/House_Top_1.png", bubble, 0, {57, 72});
        addLabel(bubble, fill("x%d", kJade), {90, 49},
                 {.size = 32, .color = {255, 247, 241}, .outline = {{168, 104, 57}, 3}, .font = kFontInSea});
        ZpAnimation::ActNodeBreatheAct(bubble, 0.7f, 0.03f, 2);
        // The flag means that the reward is still to be paid, and it defaults to true, so a new
        // save shows both bubbles. A paid page gets its bubble too, only hidden.
        bubble->setVisible(GetBoolDataInfoValue(SaveKey::kFollowRewardPending, true, page));
        bubbles_[page] = bubble;
    }
    // The hint is settled before the hub is asked to update its red dot.
    DataLevelRead::SetGameTeachInfo(kFollowHint);
    hub_->PushRedMonthlyFunc();
}

// The host opens the page; the game cannot tell what the player does there, and pays for the visit alone.
void UI_Layer_Top_Monthly::GzButtonFunc(int page) {
    AdAndAnalysis::ChanneLoginGame(kPageMessage[page]);
    // A page that has paid still opens, but adds no reward layer.
    if (GetBoolDataInfoValue(SaveKey::kFollowRewardPending, true, page))
        add(make<MonthlySendAwardLayer>(hub_, this, page), kRewardZ);
}

void UI_Layer_Top_Monthly::FadeAwaryHint(int page) {
    if (bubbles_[page]) bubbles_[page]->run(fadeOut(kBubbleFade));
}

MonthlySendAwardLayer::MonthlySendAwardLayer(SceneHouseTop* hub, UI_Layer_Top_Monthly* popup, int page)
    : hub_(hub), popup_(popup), page_(page) {
    CreateShadowLayer(this);
    TouchDispatcher(true);
    after(kRewardDelay, [this] { InitCreate(); });
}

void MonthlySendAwardLayer::InitCreate() {
    DeleteShadowLayer();  // the reward brings its own
    RewardPopup* reward = RewardPopup::create({.wait = kRewardWait});
    reward->showAmount(RewardKind::Jade, UI_Layer_Top_Monthly::kJade)->onClose([this] {
        // The flag is cleared only here, beside the payment. If the layer goes before the reward
        // is closed, the page stays pending and can still pay.
        SaveTogether together;
        DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Jade, UI_Layer_Top_Monthly::kJade);
        hub_->MoneyStateUpData();
        SetBoolDataInfoValue(SaveKey::kFollowRewardPending, false, page_);
        popup_->FadeAwaryHint(page_);
        // The reward popup is a child of this layer and would vanish with it, so the layer stays
        // until the closing time has passed.
        after(kPopupCloseSeconds, [this] { removeFromParent(); });
    });
    add(reward);
}
