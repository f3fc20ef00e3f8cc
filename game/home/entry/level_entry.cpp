/*
 * Builds the panel from which a level starts, with its tabs, upgrade cards and badge. The
 * constructor prepares the level at once, but InitCreateUI makes the widgets only after the delay,
 * so the handles to them are null until then. InitMainInfo asks for the entry state once and
 * passes that answer to the cards, the description, the badge and the buttons, so that they agree.
 * The play mode is shared through DataSceneInfo: a change of tab writes it there, prepares anew
 * and rebuilds what hangs under info_.
 */
#include "home/entry/level_entry.h"

#include <utility>

#include "data/free_play.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "home/appear_after.h"
#include "home/entry/entry_look.h"
#include "home/entry/free_play_setup.h"
#include "home/entry/new_features.h"
#include "home/entry/upgrade_card.h"
#include "home/scene_home.h"
#include "play/level_preparation.h"
#include "ui/toolkit.h"
#include "ui/upright_label.h"

using namespace GameControl;

namespace {

// Restaurant ids count from 0 but the hint adds one, so id 10 is announced as 11.
constexpr int kHardModeRestaurant = 10;  // the campaign must have reached it
// Both ends count, and StoryLevel starts at 0, so these are the second to the fourth level.
constexpr IntRange kUpgradeLessonLevels{1, 3};
constexpr int kCardZ = 1, kHeroZ = 3, kBurstZ = 3, kTabButtonZ = 5, kLessonZ = 3;

Mode mode() { return DataSceneInfo.PlayMode; }
bool hardModeOpen() { return DataSceneInfo.StorySceneId >= kHardModeRestaurant; }

Sprite* addTabDot(Node* tab) { return addRedDot(tab, {70, 175}, 0.9f, 1.5f); }

}  // namespace

Layer* Screens::levelEntry(SceneHome* home, double delaySeconds) { return make<UI_Layer_Main>(home, delaySeconds); }

UI_Layer_Main::UI_Layer_Main(SceneHome* home, double delaySeconds) : home_(home) {
    prepare();
    appearAfter(this, delaySeconds, [this] { InitCreateUI(); });
}

// Runs again after a change of mode, so the newly prepared level gets its own warning about cheap
// dishes.
void UI_Layer_Main::prepare() {
    LevelPreparation::prepareLevel();
    if (mode() == Mode::Challenge) LevelPreparation::drawChallengeKind();
    warnedOfCheapDishes_ = false;
}

// The order matters: SetSeleteOption restyles the tabs just made, InitMainInfo places the badge
// that InitPassLevelMeiHua created, and chooseLessonUpgrade reads the offers of the finished
// cards.
void UI_Layer_Main::InitCreateUI() {
    open("SceneHome/UI_Layer_Main/Main_Node.png", {.offset = {0, -30}, .z = kContentZ});
    info_ = panel()->add(make<Node>(), 1);
    addCloseButton({980, 399}, {}, {.sound = Sound::Button, .once = true});
    InitPassLevelMeiHua();
    addMascots();
    isFreePlay(mode()) ? InitOptionYsTz() : InitOptionInfo();
    SetSeleteOption();
    InitMainInfo();
    ZpAudio::playEffect(Sound::Button);
    chooseLessonUpgrade();
    if (lessonUpgrade_)
        add(Screens::upgradeLesson(lessonUpgrade_ == UpgradeKind::Station, [this] { TeachGoodsUpFunc(); }), kLessonZ);
}

void UI_Layer_Main::addMascots() {
    Sprite* cat = CreateSprite("SceneHome/UI_Layer_Main/Mood_Cat.png", panel(), kBadgeZ, {750, 535});
    if (!isFreePlay(mode())) {
        CreateSprite("SceneHome/UI_Layer_Main/Mood_Hero2.png", panel(), kHeroZ, {968, 123}, 0.9f);
        return;
    }
    const std::string_view mood = mode() == Mode::Money ? "Money" : "Challenge";
    CreateSprite(fill("SceneHome/UI_Layer_Main/Mood_Cat_%s.png", mood), cat, 1, {40, 31});
    CreateSprite(fill("SceneHome/UI_Layer_Main/Mood_Hero_%s.png", mood), panel(), kHeroZ, {940, 130}, {-0.95f, 0.95f});
}

void UI_Layer_Main::InitOptionInfo() {
    onTap(addTab(0, mainText("Diff_Name_Pt")), [this] { SetMainPtKnTabLayer(Mode::Campaign); });
    onTap(addTab(1, mainText("Diff_Name_Kn")), [this] { SetMainPtKnTabLayer(Mode::HardCampaign); });
    if (isNew(Feature::HardTab) && hardModeOpen()) hardTabDot_ = addTabDot(tabs_[1].picture);
}

// The first tab only names the current free-play mode and takes no tap. The second closes this
// panel in favour of the setup screen, so it is not drawn as selected.
void UI_Layer_Main::InitOptionYsTz() {
    addTab(0, mainText("Btn_Info_Id_%d", freePlayState(mode()).index));
    onTap(addTab(1, mainText("Setting_Model_ZiXuan")),
          [this] { handOverTo(make<UI_Level_Setting>(home_), kHomeOverlayZ); }, {.sound = Sound::None, .once = true});
    if (isNew(setupOf(mode()))) addTabDot(tabs_[1].picture);
}

// Returns the button that takes the taps, which is separate from the picture. Index 0 sits at y
// 340, index 1 at 340 - 133 = 207.
Button* UI_Layer_Main::addTab(int index, const Text& caption) {
    const Point place{27, 340.f - 133 * index};
    Tab& tab = tabs_[index];
    tab.picture = CreateSprite("SceneHome/UI_House_Top/Selete_Node_0.png", panel(), kContentZ + index, place);
    tab.label = addUprightLabel(tab.picture, caption, {38, 132}, 96,
                                {.size = BoolLangueChineseFon() ? 28 : 30, .color = {255, 240, 232}, .lineHeight = 35});
    return AddGeneralButton("PublicRes/TouchFangNull.png", panel(), kTabButtonZ, place + Point{0, 36}, {1.02f, 1.25f});
}

void UI_Layer_Main::SetSeleteOption() {
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        const bool selected = index == (mode() == Mode::HardCampaign ? 1 : 0);
        const Tab& tab = tabs_[index];
        tab.picture->setPicture(fill("SceneHome/UI_House_Top/Selete_Node_%d.png", selected ? 0 : 1));
        tab.label->setScale(selected ? 1.1f : 1);
        tab.label->setOutline(selected ? Color{200, 94, 0} : Color{150, 113, 77}, 2);
    }
}

// A tap on the locked hard tab changes nothing. On an open one the dot goes even if the hard mode
// is already on, since that check comes only afterwards.
void UI_Layer_Main::SetMainPtKnTabLayer(Mode wanted) {
    if (wanted == Mode::HardCampaign) {
        if (!hardModeOpen()) return NeedScreenTextShow("Clear_Chapter", 72, kHardModeRestaurant + 1);
        markOpened(Feature::HardTab);
        if (hardTabDot_) hardTabDot_->hide();
    }
    if (wanted == mode()) return;
    // Must be set first: the tab styles, the preparation and the entry state read the mode from
    // here.
    DataSceneInfo.PlayMode = wanted;
    SetSeleteOption();
    prepare();
    info_->removeChildren();
    InitMainInfo();
}

// The plum blossom of a restaurant whose hard mode is done; pale until then.
void UI_Layer_Main::InitPassLevelMeiHua() {
    passBadge_ =
        onTap(AddGeneralButton("SceneHome/UI_Layer_Main/Logo_Main_Kn.png", panel(), kContentZ, {}),
              [this] { NeedMoreValueBold(this, "Hint_PassLevel_Award", screenCentre()); }, {.sound = Sound::Refused});
    // With 3 saved, restaurants 0 to 2 show the badge in full and restaurant 3 is pale. Its
    // position follows later, in SetMeiHuaPost.
    passBadge_->setOpacity(GetIntDataInfoValue(SaveKey::kHardRestaurant) > DataSceneInfo.CurSceneId ? 255 : 128);
}

void UI_Layer_Main::SetMeiHuaPost(EntryState state) {
    passBadge_->setVisible(mode() != Mode::Campaign && state != EntryState::CampaignOver);
    if (!passBadge_->visible()) return;
    // The label is made only to count letters: a name of three or fewer puts the badge at x 560
    // instead of 572.
    const bool shortName = makeLabel(mainText("Scene_Name_Id_%d", DataSceneInfo.CurSceneId), {})->letterCount() < 4;
    passBadge_->setPosition({shortName ? 560.f : 572.f, mode() == Mode::Money ? 305.5f : 311.5f});
}

void UI_Layer_Main::InitMainInfo() {
    const EntryState state = entryState();
    const bool upgradable = state == EntryState::Playable || state == EntryState::RestaurantDone;
    for (const UpgradeKind kind : {UpgradeKind::Dish, UpgradeKind::Station})
        cards_[toInt(kind)] =
            info_->add(make<UpgradeCard>(kind, upgradable, [this, kind] { buyFromCard(kind); }), kCardZ);
    addLevelDescription(info_, state);
    SetMeiHuaPost(state);
    addButtons(state);
}

void UI_Layer_Main::buyFromCard(UpgradeKind kind) {
    // A copy, since showUpgrade makes the card replace its own offer.
    const std::optional<UpgradeOffer> offer = card(kind)->offer();
    if (closing() || !offer) return;
    if (!buyUpgrade(*offer)) {
        ZpAudio::playEffect(Sound::Click);
        return hintTooFewCoins(this);
    }
    showUpgrade(kind);
}

// Call it only once the upgrade is made: the refresh looks up the next offer from the new level.
void UI_Layer_Main::showUpgrade(UpgradeKind kind) {
    ZpAudio::playFanfare();
    home_->MoneyStateUpData();
    playUpgradeBurst(panel(), kBurstZ, card(kind)->picturePosition());
    card(kind)->refresh();
}

// The lesson is about what the level has unlocked, whatever the coins; the kitchenware comes before the dish.
void UI_Layer_Main::chooseLessonUpgrade() {
    const auto& info = DataSceneInfo;
    if (mode() != Mode::Campaign || info.StorySceneId != 0) return;
    if (info.StoryLevel < kUpgradeLessonLevels.lowest || info.StoryLevel > kUpgradeLessonLevels.highest) return;
    // The loop runs on after a match: cards_ holds the dish first and the station second, so with
    // both available the station overwrites the dish.
    for (const UpgradeCard* each : cards_)
        if (each->offer() && each->offer()->available) lessonUpgrade_ = each->offer()->kind;
}

void UI_Layer_Main::TeachGoodsUpFunc() {
    // Emptied before the checks, so a second call finds nothing and cannot upgrade twice.
    const auto kind = std::exchange(lessonUpgrade_, std::nullopt);
    const std::optional<UpgradeOffer> offer = kind ? card(*kind)->offer() : std::nullopt;
    if (closing() || !offer) return;
    giveLessonUpgrade(*offer);
    showUpgrade(*kind);
}

// The popup hangs on home_, not on this panel, so it stays when the panel closes.
void UI_Layer_Main::handOverTo(Layer* popup, int z) {
    home_->add(popup, z);
    ZpAudio::playEffect(Sound::Button);
    close();
}
