// The level entry's row of buttons, and what starting a level costs.
#include <utility>

#include "data/content_tables.h"
#include "data/free_play.h"
#include "data/goods_upgrades.h"
#include "home/entry/entry_look.h"
#include "home/entry/goods_popup.h"
#include "home/entry/level_entry.h"
#include "home/entry/new_features.h"
#include "home/no_vitality.h"
#include "home/scene_home.h"
#include "play/level_preparation.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace LevelPreparation;

namespace {

constexpr float kRowY = 94;
constexpr Point kMiddleButton{kEntryMiddle, kRowY};
constexpr float kButtonScale = 0.8f;
constexpr int kPetRestaurant = 1;  // the campaign must have reached it
constexpr Color kFeeColor{244, 255, 236};
constexpr std::string_view kVitalityLogo = "SceneHome/UI_Layer_Main/Vit_Logo.png";

Mode mode() { return DataSceneInfo.PlayMode; }

// The shade is a suffix in three picture names: for the pet icon, "_Gray" gives
// Btn_State_0_Gray.png, Btn_State_1_Gray.png and State_Pet_Gray.png, while an empty one gives the
// normal pictures.
Button* addSquareButton(Node* parent, float x, std::string_view icon, std::string_view shade = "") {
    Button* button =
        AddGeneralButtonCom(fill("PublicRes/Btn_State_0%s.png", shade), fill("PublicRes/Btn_State_1%s.png", shade),
                            parent, kContentZ, {x, kRowY}, kButtonScale);
    CreateSprite(fill("PublicRes/State_%s%s.png", icon, shade), captionHolder(button), 0,
                 button->size().centre() + Point{0, 3});
    return button;
}

}  // namespace

// A state other than Playable gets a single middle button and returns early, so startButton_ is
// set only for a level that can be played. The normal campaign stops after the start button; the
// other modes go on to the pet and goods buttons.
void UI_Layer_Main::addButtons(EntryState state) {
    const auto addOnly = [this](BtnColor color, std::string_view key, Callback action) {
        onTap(addColourButton(info_, color, mainText(key), kMiddleButton, {.scale = 0.9f}), std::move(action),
              {.once = true});
    };
    switch (state) {
        case EntryState::RestaurantDone: return addOnly(BtnColor::Blue, "Name_Clear", [this] { BtnClearScane(); });
        case EntryState::CampaignOver: return addOnly(BtnColor::Green, "Name_True", [this] { close(); });
        case EntryState::HardLocked:
            return addOnly(BtnColor::Blue, "Name_Rest", [this] { SetMainPtKnTabLayer(Mode::Campaign); });
        case EntryState::Unreadable:
            // It has no action, so a tap cannot start a level whose tables could not be read.
            addColourButton(info_, BtnColor::Grey, mainText("Level_Begin"), kMiddleButton, {.scale = 0.9f});
            return;
        case EntryState::Playable: break;
    }
    addStartButton();
    if (mode() == Mode::Campaign) return;
    addPetButton();
    addGoodsButton();
}

// The cost on the button is the one its handler pays: coins for Challenge, vitality for Money,
// nothing in either campaign. None of the three is limited to one tap, because a refused payment
// or the dish warning leaves the panel open for another try.
void UI_Layer_Main::addStartButton() {
    startButton_ =
        CreateButtonColour(info_, BtnColor::Green, kMiddleButton, mode() == Mode::Campaign ? 1 : kButtonScale);
    Node* caption = captionHolder(startButton_);
    const TapOptions silent{.sound = Sound::None};
    if (mode() == Mode::Challenge) {
        CreateSprite(kEntryCoin, caption, 1, {39, 46});
        addEntryCost(caption, entryCost().coins, {98, 45}, 28, kFeeColor);
        onTap(startButton_, [this] { BtnBeginChallengeFunc(); });
    } else if (mode() == Mode::Money) {
        addCaption(startButton_, mainText("Level_Begin"), BtnColor::Green, 32, {52, 45});
        CreateSprite(kVitalityLogo, caption, 1, {102, 46}, 0.65f);
        addEntryCost(caption, entryCost().vitality, {128, 44}, 22);
        onTap(
            startButton_, [this] { BtnBeginYsFunc(); }, silent);
    } else {
        addCaption(startButton_, mainText("Level_Begin"), BtnColor::Green, 40);
        onTap(
            startButton_, [this] { BtnBeginMainFunc(); }, silent);
    }
}

// The hard campaign shows it grey, with a hint instead of the pets. Past that branch the mode is
// Money or Challenge, the two that petOf() tells apart.
void UI_Layer_Main::addPetButton() {
    constexpr float kX = 407;
    if (mode() == Mode::HardCampaign) {
        onTap(addSquareButton(info_, kX, "Pet", "_Gray"), [] { CustomNeedMoreHint("Hint_Main_NoPet", 48); });
        return;
    }
    Button* button = onTap(addSquareButton(info_, kX, "Pet"), [this] { BtnPetYsFunc(); }, {.sound = Sound::None});
    if (isNew(petOf(mode()))) addRedDot(button, {14, 80}, 1, 1.5f);
}

// The button is silent and not limited to one tap: both ways out play their own sound, and a
// refusal must leave it working.
void UI_Layer_Main::BtnPetYsFunc() {
    if (DataSceneInfo.StorySceneId < kPetRestaurant) {
        ZpAudio::playEffect(Sound::Click);
        return NeedScreenTextShow("Clear_Chapter", 72, kPetRestaurant + 1);
    }
    handOverTo(Screens::pets(home_, false), kPopupZ);
}

void UI_Layer_Main::addGoodsButton() {
    Button* button =
        onTap(addSquareButton(info_, 601, "Up"), [this] { handOverTo(make<UI_Layer_UpGoods>(home_), kHomeOverlayZ); },
              {.sound = Sound::None, .once = true});
    if (LevelUpGoodsData::allAtTopLevel(DataSceneInfo.CurSceneId)) CreateSprite(kTopLevelSeal, button, 5, {62, 14});
    if (isNew(Feature::Goods)) addRedDot(button, {70, 80}, 1, 1.5f);
}

void UI_Layer_Main::BtnClearScane() {
    // The progress moves on first, so that the read sees the new state; replacing the scene then
    // builds home and this panel again from it.
    DataLevelRead::SetClearScene();
    DataLevelRead::ReadSceneData();
    stage().replaceScene(Screens::home(Screens::Reopen::LevelEntry), 1);
}

// A coin goal that is out of reach is pointed out once; whoever insists may try.
void UI_Layer_Main::BtnBeginMainFunc() {
    // Only a goal out of reach sets the flag, since && stops before the exchange otherwise. The
    // first tap shows the notice, the second finds true and starts the level; prepare() clears the
    // flag.
    if (dishesTooCheapForGoal() && !std::exchange(warnedOfCheapDishes_, true))
        return add(make<UI_Layer_NoVit>(), kHomeStatusZ)->CreateInitFoods();
    ZpAudio::playEffect(Sound::Click);
    startLevel();
}

void UI_Layer_Main::BtnBeginYsFunc() {
    // The payment is the check as well: if it fails, the player is offered vitality and nothing
    // below runs.
    if (!payEntryCost()) return home_->ShowAddVitLayer();
    ZpAudio::playEffect(Sound::Click);
    home_->VitStateUpData();
    floatEntryCost(panel(), kVitalityLogo, {467, 98}, entryCost().vitality, 24, kWhite);
    startLevel();
}

void UI_Layer_Main::BtnBeginChallengeFunc() {
    if (!payEntryCost()) return hintTooFewCoins(this);
    home_->MoneyStateUpData();
    floatEntryCost(panel(), kEntryCoin, {478, 99}, entryCost().coins, 32, kFeeColor);
    startLevel();
}

void UI_Layer_Main::startLevel() {
    // Replacing the scene takes a while, and a second tap in that time would pay and start again.
    startButton_->setEnabled(false);
    // Comes before Screens::level(), so the level scene is made after the game data is set up.
    InitBeginGameData();
    stage().replaceScene(Screens::level(), 1);
}
