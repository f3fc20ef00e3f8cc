/*
 * Builds the popup in which the player picks a hero, sees the hero's stages as buttons on a board,
 * starts one of them or collects the rewards of the endings. A tap on a hero empties one content
 * node and rebuilds the board in it from the save. Starting a stage writes the event and stage to
 * DataSceneInfo and replaces the scene; the popup reads the same event number when it is built, to
 * choose the hero shown first. Heroes go by button position in the panel but by event number in
 * the save and the texts, and kEventOfButton translates between the two.
 */
#include "rooftop/event_heroes.h"

#include "data/currency.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "home/lists/list_frame.h"
#include "rooftop/scene_house_top.h"
#include "story/scene_thing.h"
#include "ui/full_screen.h"
#include "ui/hints.h"
#include "ui/room/prize_sign.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace EventHeroes;
using Money = PublicDataGame::ValuMoneyType;

namespace {

constexpr std::string_view kThingInfo = "ThingInfo";
constexpr int kRisingZ = 100;

// The stages stand as a tree on the board: stage 0 at the top, the endings along the foot.
constexpr Point kStagePlaces[kStages] = {{407, 267}, {198, 150}, {616, 150}, {94, 35}, {305, 35}, {510, 35}, {720, 35}};
constexpr Point kRewardPlaces[] = {{174, 60}, {385, 60}, {590, 60}, {800, 60}};  // on the top corner of each ending
constexpr Point kCaptionPlace{85, 24};

// Rows go by event number, not by button, and columns by stage minus kFirstEnding: event 2 with
// stage 5 reads row 2, column 2, which is 2 luxury.
constexpr Reward kRewards[kEventHeroes][4] = {
    {{Money::Silk, 2}, {Money::Luxury, 1}, {Money::Silk, 2}, {Money::Luxury, 2}},
    {{Money::Luxury, 2}, {Money::Silk, 2}, {Money::Luxury, 1}, {Money::Silk, 2}},
    {{Money::Silk, 2}, {Money::Silk, 2}, {Money::Luxury, 2}, {Money::Luxury, 1}},
    {{Money::Luxury, 1}, {Money::Luxury, 2}, {Money::Silk, 2}, {Money::Silk, 2}},
    {{Money::Silk, 2}, {Money::Luxury, 2}, {Money::Luxury, 2}, {Money::Silk, 2}},
    {{Money::Silk, 2}, {Money::Silk, 2}, {Money::Luxury, 1}, {Money::Luxury, 2}},
};

// The save keeps these as plain integers, so their order must stay, or stored values would change
// their meaning. NotEarned is also what an ending without an entry reads as.
enum RewardState { NotEarned, Earned, Collected };

// How a stage's button looks: an ending whose reward is still to be earned is blue, other open stages green.
struct StageLook {
    std::string_view picture;
    Color outline;
};
constexpr StageLook kGreenStage{"Btn_Event_Green", {75, 120, 27}}, kBlueStage{"Btn_Event_Blue", {0, 82, 146}},
    kGreyStage{"Btn_Event_Gray", {160, 100, 40}};

std::string picture(std::string_view name) { return fill("SceneHome/UI_House_Top/Event/%s.png", name); }

// Button 5 stands at 83 + 142 * 5 = 793, within the strip's content width of 142 * 6 + 24 = 876.
Point heroPlace(int button) { return {83.0f + 142 * button, 65}; }

// Stage 0 is always open, once the pack tells the hero's story.
bool isOpen(int event, int stage) {
    // The story data is asked first, so a stage without a main branch stays closed even if the
    // save marks it as open.
    if (!SceneStoryData::readHeroBranch(event, stage, Scene_Thing_Data::Branch::Main)) return false;
    return stage == 0 || GetBoolDataInfoValue(SaveKey::kEventHeroStageOpen, false, event, stage);
}

int rewardState(int event, int stage) {
    return GetIntDataInfoValue(SaveKey::kEventHeroReward, NotEarned, event, stage);
}

}  // namespace

namespace EventHeroes {

// `stage` must be an ending: the subtraction makes it a column, and a stage below 3 would index
// before the row.
Reward rewardOf(int event, int stage) { return kRewards[event][stage - kFirstEnding]; }

}  // namespace EventHeroes

engine::Layer* Screens::eventHeroes(SceneHouseTop* hub, bool delayed) { return make<UI_Layer_Top_Event>(hub, delayed); }

UI_Layer_Top_Event::UI_Layer_Top_Event(SceneHouseTop* hub, bool delayed) : hub_(hub) {
    TouchDispatcher(true);
    if (delayed) {
        // TouchDispatcher is called before this wait, so it already holds while no panel is shown.
        // Until InitCreate runs, content_ and frame_ are empty.
        run(sequence(delay(1.2), call([this] { InitCreate(); })));
    } else {
        InitCreate();
    }
}

void UI_Layer_Top_Event::InitCreate() {
    Sprite* panel = open(picture("Event_Layer"));
    CreateSprite(picture("Event_Base"), panel, -2, {541, 105});
    addCloseButton({1040, 506}, {}, {.sound = Sound::Button, .once = true});
    addColumn(panel, mainText("Btn_Top_Id_2"), {45, 480}, 300,
              {.size = 40, .color = {255, 214, 83}, .outline = {{65, 27, 0}}, .font = kFontKl, .lineHeight = 45});
    // Whatever depends on the chosen hero hangs under this node, so that one removeChildren clears
    // it. It must exist before InitCreateHero, which ends by selecting a hero.
    content_ = panel->add(make<Node>(), 2);
    InitCreateHero(panel);
}

void UI_Layer_Top_Event::InitCreateHero(Node* panel) {
    ScrollView* strip = CreateScrollViewZoder(panel, -1, ScrollAxis::Horizontal, {875, 135},
                                              {142.0f * kEventHeroes + 24, 135}, {103, 39});
    frame_ = CreateSprite("SceneHome/UI_Layer_Hero/Select_Node.png", strip->content(), 3, {});
    for (int button = 0; button < kEventHeroes; ++button) {
        const std::string face = fill("SceneHome/UI_House_Top/Event/EventHero/Hero_ID_%d.png", kEventOfButton[button]);
        onTap(AddGeneralButton(face, strip->content(), kContentZ, heroPlace(button)),
              [this, button] { SetSeleteHeroId(button); });
    }
    // selected_ is still -1 here, so the early return for a repeated choice cannot skip this first
    // one. Event 3, for example, gives button 2, and an unknown event gives button 0.
    SetSeleteHeroId(buttonOfEvent(DataSceneInfo.EventId));
}

void UI_Layer_Top_Event::SetSeleteHeroId(int button) {
    if (button == selected_) return;
    selected_ = button;
    frame_->setPosition(heroPlace(button));
    content_->removeChildren();
    // The threshold goes by button, not by event: button 1 needs StorySceneId to be at least 4. A
    // hero that is still closed takes the frame and becomes selected_ all the same, but gets this
    // hint in place of a board.
    if (DataSceneInfo.StorySceneId < kRestaurantNeeded[button]) {
        addLabel(content_, mainText("Hint_Event_Clear_Condition").with(kRestaurantNeeded[button]), {545, 388},
                 {.size = 60, .color = {255, 249, 228}, .fit = {860, 0}});
        return;
    }
    const int event = kEventOfButton[button];
    Sprite* board = CreateSprite(picture("Info_Bg"), content_, 0, {540, 390});
    for (int stage = 0; stage < kStages; ++stage) addStageButton(board, event, button, stage);
    for (int stage = kFirstEnding; stage < kStages; ++stage) addRewardButton(board, event, button, stage);

    Sprite* plate = CreateSprite(picture("Name_Base"), content_, 1, {175, 453});
    addColumn(plate, textOf(kThingInfo, "Thing_Name_%d", event), {26, 82}, 150,
              {.size = 20, .color = {166, 93, 29}, .lineHeight = 25});
}

void UI_Layer_Top_Event::addStageButton(Node* board, int event, int button, int stage) {
    const bool open = isOpen(event, stage);
    // The order of the tests matters: a closed stage is grey whatever its reward state. Open stage
    // 4 is blue while NotEarned and green once Earned or Collected; open stage 1 is green in any
    // case.
    const StageLook& look = !open                                                             ? kGreyStage
                            : stage >= kFirstEnding && rewardState(event, stage) == NotEarned ? kBlueStage
                                                                                              : kGreenStage;
    Button* stageButton = AddGeneralButton(picture(look.picture), board, kContentZ, kStagePlaces[stage]);
    const Text caption =
        open ? textOf(kThingInfo, "Name_%d_Section_%d", event, stage) : textOf(kThingInfo, "Name_Unknown");
    addLabel(stageButton, caption, kCaptionPlace,
             {.size = 28, .color = {255, 252, 230}, .outline = {look.outline}, .fit = {160, 0}});
    if (open) {
        onTap(stageButton, [this, button, stage] { SelectGoodsButton(button, stage); }, {.sound = Sound::None});
    } else {
        onTap(stageButton, [] {});
    }
}

void UI_Layer_Top_Event::addRewardButton(Node* board, int event, int button, int stage) {
    const int state = rewardState(event, stage);
    const Point place = kRewardPlaces[stage - kFirstEnding];
    if (state == Collected) {
        onTap(AddGeneralButton(picture("Baby_Clear"), board, 5, place), [] {});
    } else if (state == Earned || state == NotEarned) {
        Button* reward = AddGeneralButton(picture("Baby_Lock"), board, 5, place);
        // `earned` is fixed when the board is built, so GetBabyButton reads the save again before
        // it pays. The button goes along so that its picture can change without a rebuild of the
        // board.
        onTap(reward,
              [this, earned = state == Earned, button, stage, reward] { GetBabyButton(earned, button, stage, reward); },
              {.sound = Sound::None});
    }
}

void UI_Layer_Top_Event::SelectGoodsButton(int button, int chosen) {
    // Scene_Thing::scene() takes no argument that names the story, so both fields are written
    // before the call. A parameter named `stage` would hide the stage() function used here, hence
    // `chosen`.
    DataSceneInfo.EventId = kEventOfButton[button];
    DataSceneInfo.EventStage = chosen;
    stage().replaceScene(Scene_Thing::scene(), 1);
}

void UI_Layer_Top_Event::GetBabyButton(bool earned, int button, int stage, Button* reward) {
    const int event = kEventOfButton[button];
    const Size screen = visibleSize();
    if (!earned) {
        Label* hint = addLabel(hub_, textOf(kThingInfo, "Hint_Awards_Con"), screenCentre(),
                               {.size = 48, .color = {255, 244, 222}, .outline = {{148, 73, 0}, 3}, .z = kRisingZ});
        LabelMoveHintTextVanish(hint);
        ZpAudio::playEffect(Sound::Click);
        return;
    }
    // After a payment the button keeps its handler, with `earned` still true. This fresh read is
    // what stops a second tap from paying again.
    if (rewardState(event, stage) != Earned) return ZpAudio::playEffect(Sound::Click);

    ZpAudio::playEffect(Sound::Ready);
    // Lives until the method returns, so the payment and the Collected mark both fall within its
    // scope.
    SaveTogether together;
    const auto [currency, amount] = rewardOf(event, stage);
    // Two logos are enough because kRewards holds only silk and luxury; a third currency would be
    // shown as silk.
    const std::string_view logo = currency == Money::Luxury ? "SceneHome/UI_Scene_Cloth/Logo_SheHua.png"
                                                            : "SceneHome/UI_Scene_Cloth/Logo_Sichou.png";
    Sprite* sign = CreateSprite(logo, hub_, kRisingZ, {screen.width / 2 - 40, screen.height / 2 + 110});
    DataLevelRead::SetGameMoneyKindValue(currency, amount);
    addPrizeAmount(sign, amount, {126, 40}, 48, 3);
    LabelMoveHintTextVanish(sign);
    SetIntDataInfoValue(SaveKey::kEventHeroReward, Collected, event, stage);
    const std::string collected = picture("Baby_Clear");
    // This is the picture that addRewardButton gives a collected ending, so the board looks as it
    // would after a rebuild.
    reward->setPictures(collected, collected, collected);
    hub_->MoneyStateUpData();
}
