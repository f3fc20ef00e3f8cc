/*
 * Builds the panel where a path is chosen, its level described, the stall's goods upgraded and the
 * level started. `DataSceneInfo.NightSubMode` is the state it shares with the hub: it names the
 * run when the panel opens, and `InitCreatePtKnInfo` then narrows it to the chosen path. Each
 * change of tab goes through that method, which prepares the level and redraws the level text and
 * then the goods. Both start buttons end in `startLevel`, which saves the path and replaces the
 * scene. After jade or vitality is spent, the hub is told to refresh its bars.
 */
#include "night/night_entry.h"

#include "data/currency.h"
#include "data/goods_upgrades.h"
#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "home/appear_after.h"
#include "home/entry/entry_look.h"
#include "night/night_hub.h"
#include "play/level_preparation.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kNightInfo = "GuiShi";
constexpr std::string_view kFolder = "SceneHome/UI_House_Top/GuiShi/Main_GuiShi/";
// One past the last stall: a path whose saved restaurant has reached this number is finished.
constexpr int kDoneRestaurant = kFirstNightRestaurant + kNightRestaurants;
constexpr std::array<Point, kNightGoodsKinds> kIconOffsets{
    {{33, 30}, {33, 32}, {33, 30}, {32, 30}, {32.5, 31}, {32.5, 30}}};
constexpr Color kGoodsInk{165, 80, 31};
constexpr int kTabZ = -1, kTabButtonZ = 5, kBurstZ = 10;

std::string picture(std::string_view name) { return std::string(kFolder) + std::string(name); }

int stored(const SaveKey::Int<>& key, int fallback) { return GetIntDataInfoValue(key, fallback); }

// Goods levels beyond this one are bought only on the harder paths.
int stopLevel(int goods, bool normalMainRun) {
    const int top = goods == kNightCandyGoods ? kTopCandyLevel : kTopGoodsLevel;
    if (!normalMainRun) return top;
    // On the main run's normal path candy stops at 3 and the other goods at 5; the main run's hard
    // path and both paths of the second run go on to the top.
    return goods == kNightCandyGoods ? 3 : 5;
}

// The top whatever the path. Saved levels are bounded by this and not by the normal path's stop,
// so a level bought on the hard path still shows in full on the normal one.
int topLevel(int goods) { return stopLevel(goods, false); }

// Zero means that nothing is left to buy, and `SelectGoodsButton` refuses on it. Candy has a price
// table of its own.
int priceOf(int goods, int level) {
    if (level >= topLevel(goods)) return 0;
    return LevelUpGoodsData::nextPrice(
        level, goods == kNightCandyGoods ? LevelUpGoodsData::kLastNightGoodsPrices : LevelUpGoodsData::kNightPrices);
}

// Row 0 stands at 413 and row 5 at 78. The upgrade burst and the spent price use the same height,
// so they appear at the row that was bought.
float goodsRowY(int goods) { return 413 - 67 * static_cast<float>(goods); }

}  // namespace

// Nothing but the hub is set here. Until `InitCreateUI` runs, `difficulty()` and `goodsLevel()`
// give their initial zeros.
UI_Layer_GuiShi_Main::UI_Layer_GuiShi_Main(UI_Scene_GuiShi* hub, double delaySeconds) : hub_(hub) {
    appearAfter(this, delaySeconds, [this] { InitCreateUI(); });
}

// Both paths count, because `InitCreatePtKnInfo` overwrites the mode with the path: the answer has
// to stay the same after a change of tab.
bool UI_Layer_GuiShi_Main::secondRun() const {
    const NightMode run = DataSceneInfo.NightSubMode;
    return run == NightMode::Second || run == NightMode::SecondHard;
}

void UI_Layer_GuiShi_Main::InitCreateUI() {
    open(picture("Layer_Base.png"), {.offset = {0, -30}, .z = kContentZ});
    CreateSprite("SceneHome/UI_House_Top/GuiShi/Collect/Light_Logo.png", panel(), 1, {29, 389});
    addCloseButton({858, 396}, {}, {.sound = Sound::Button, .once = true});
    // Holds what depends on the path, so that a redraw can empty this node and leave the panel's
    // pictures, tabs and close button alone.
    info_ = panel()->add(make<Node>(), kContentZ);
    if (secondRun()) {
        CreateSprite(picture("Logo_Hero_Hj.png"), panel(), 3, {5, 158});
        CreateSprite(picture("Logo_Pet_Hj.png"), panel(), 3, {617, 510});
    } else {
        CreateSprite(picture("Logo_Hero.png"), panel(), 3, {5, 158});
        CreateSprite(picture("Logo_Pet.png"), panel(), 3, {642, 528});
    }
    // The order matters from here: the path must be known before anything is prepared or coloured,
    // and the tabs must exist before `PushTabInfo` paints them.
    chooseFirstDifficulty();
    InitCreateTabUI();
    InitCreatePtKnInfo();
    PushTabInfo();
    ZpAudio::playEffect(Sound::Button);
}

// The path chosen last; the main run's hard path only while it is behind the normal one, and at once once the
// normal path is done.
void UI_Layer_GuiShi_Main::chooseFirstDifficulty() {
    if (secondRun()) {
        // Any saved value other than 1 counts as the normal path.
        difficulty_ = stored(SaveKey::kSecondRunDifficulty, 0) == 1 ? 1 : 0;
        return;
    }
    difficulty_ = stored(SaveKey::kNightMainDifficulty, 0) == 1 ? 1 : 0;
    const int normal = stored(SaveKey::kNightRestaurant, kFirstNightRestaurant);
    const int hard = stored(SaveKey::kNightHardRestaurant, kFirstNightRestaurant);
    // With the normal path at stall 102, a hard path at 101 may be resumed, but one at 102 has
    // caught up and the panel opens on the normal path.
    if (difficulty_ == 1 && hard >= normal) difficulty_ = 0;
    // Comes after the test above and can overrule a saved 0. When both paths are finished, neither
    // condition leads to the hard one, and the normal path is shown.
    if (difficulty_ == 0 && normal >= kDoneRestaurant && hard < kDoneRestaurant) difficulty_ = 1;
}

void UI_Layer_GuiShi_Main::InitCreateTabUI() {
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        const Point place{168.f + 162 * static_cast<float>(index), 414};
        Tab& tab = tabs_[index];
        tab.picture = CreateSprite(picture("Btn_Gray.png"), panel(), kTabZ, place);
        const Text caption = textOf(kNightInfo, index == 0 ? "Level_Diff_Pt" : "Level_Diff_Kn");
        // The second run's tabs carry a caption alone; their `progress` stays empty, which
        // `PushTabInfo` tests for.
        if (secondRun()) {
            tab.caption = addLabel(tab.picture, caption, {74, 39}, {.size = 26, .color = {255, 246, 237}});
        } else {
            tab.caption = addLabel(tab.picture, caption, {74, 50}, {.size = 24, .color = {255, 246, 237}});
            // Each tab reads the keys of its own path, whichever path is chosen.
            const auto keys = LevelPreparation::nightRunKeys(index == 0 ? NightMode::Main : NightMode::MainHard);
            const int restaurant = stored(keys.restaurant, kFirstNightRestaurant);
            // Stalls and levels are shown counted from one: stall 100 with saved level 0 gives 1
            // and 1, stall 102 with level 4 gives 3 and 5.
            const Text progress =
                restaurant >= kDoneRestaurant
                    ? textOf(kNightInfo, "Name_Complete")
                    : textOf(kNightInfo, "Level_Info_Id").with(restaurant - 99, stored(keys.level, 0) + 1);
            tab.progress =
                addLabel(tab.picture, progress, {74, 25}, {.size = 16, .color = {255, 246, 237}, .font = kFontInSea});
        }
        // Taps are taken by a separate button laid 12 above the tab's centre. It is silent because
        // `selectTab` plays the sound that fits the outcome.
        Button* touch =
            AddGeneralButton("PublicRes/TouchFangNull.png", panel(), kTabButtonZ, place + Point{0, 12}, {1.4f, 0.55f});
        onTap(touch, [this, index] { selectTab(index); }, {.press = Press::None, .sound = Sound::None});
    }
}

// Recolours the existing tabs: the chosen one green for normal or red for hard, the other grey,
// with the outlines of its texts to match.
void UI_Layer_GuiShi_Main::PushTabInfo() {
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        const Tab& tab = tabs_[index];
        const bool chosen = index == difficulty_;
        tab.picture->setPicture(picture(!chosen ? "Btn_Gray.png" : index == 0 ? "Btn_Green.png" : "Btn_Red.png"));
        const Color outline = !chosen ? Color{71, 71, 71} : index == 0 ? Color{54, 136, 25} : Color{156, 36, 36};
        tab.caption->setOutline(outline, 2);
        if (tab.progress) tab.progress->setOutline(outline, 2);
    }
}

// A refused tap returns before `difficulty_` changes, so the panel stays as it was. Going back to
// the normal path is not restricted.
void UI_Layer_GuiShi_Main::selectTab(int difficulty) {
    if (difficulty == difficulty_) return;
    // The second run's hard path opens once the main run's hard path has passed its first stall,
    // so a saved 100 is refused and 101 is enough.
    if (difficulty == 1 && secondRun() && stored(SaveKey::kNightHardRestaurant, 0) <= kFirstNightRestaurant) {
        ZpAudio::playEffect(Sound::Refused);
        return hintNamingRestaurant(this, "Hint_ClearKn_Info", kFirstNightRestaurant);
    }
    if (difficulty == 1 && !secondRun()) {
        const int hard = stored(SaveKey::kNightHardRestaurant, 0);
        // A finished hard path has nothing left to choose, and the tap is ignored without a hint.
        if (hard >= kDoneRestaurant) return;
        // The hard path must stay behind the normal one: with both at 101 the tap is refused, with
        // normal at 102 and hard at 101 it is accepted.
        if (stored(SaveKey::kNightRestaurant, 0) <= hard) {
            ZpAudio::playEffect(Sound::Refused);
            return CustomNeedMoreHint("Hint_UnLockScene_Gs", 48);
        }
    }
    difficulty_ = difficulty;
    InitCreatePtKnInfo();
    PushTabInfo();
    ZpAudio::playEffect(Sound::Button);
}

void UI_Layer_GuiShi_Main::InitCreatePtKnInfo() {
    const bool second = secondRun();
    auto& info = DataSceneInfo;
    // Written before anything else, since `prepareNightLevel` is given no argument and the methods
    // that draw the level and the goods read the mode from here.
    info.NightSubMode = second ? (difficulty_ == 1 ? NightMode::SecondHard : NightMode::Second)
                               : (difficulty_ == 1 ? NightMode::MainHard : NightMode::Main);
    runComplete_ = !LevelPreparation::prepareNightLevel();
    second ? PushLevelInfoHuoJi() : PushLevelInfo();
    // Must follow the level text: both methods above begin by emptying `info_`, and the goods'
    // rows are its children too.
    InitGoodsUpInfo();
}

// The caller passes the play kind because the runs keep it differently: the main run has one for
// each level, the second run a single one.
void UI_Layer_GuiShi_Main::addLevelLines(int playKind) {
    const auto& info = DataSceneInfo;
    addLabel(info_, mainText("Scene_Name_Id_%d", info.CurSceneId), {249, 315}, {.size = 28, .color = {159, 86, 36}});
    CreateSprite(kEntryRule, info_, 1, {249, 284});
    CreateSprite(kEntryRule, info_, 1, {249, 140});
    const LabelStyle line{.size = 22, .color = kEntryInk, .anchor = {0, 0.5f}, .fit = {250, 0}};
    addLabel(info_, mainText("Level_Info_Win_%d", toInt(info.GoalKind)).with(info.GoalTarget), {149, 259}, line);
    addLabel(info_, mainText("Level_Info_Fail_%d", toInt(info.FailRule)), {149, 228}, line);
    addLabel(info_, mainText("Level_Info_NumTime_%d", info.TimedLevel ? 1 : 0).with(info.LevelLimit), {149, 197}, line);
    addLabel(info_, mainText("Level_Info_Play_%d", playKind), {149, 166}, line);
}

// As the level entry of a restaurant says it: the stall is shut, and its start button greyed.
bool UI_Layer_GuiShi_Main::PushUnreadableInfo() {
    // True tells the caller to stop before it makes a working start button; the grey one added
    // below has no tap action.
    if (LevelPreparation::unreadableTables().empty()) return false;
    addLabel(info_, mainText("Level_Name_Shut"), {249, 315}, {.size = 28, .color = {159, 86, 36}});
    CreateSprite(kEntryRule, info_, 1, {249, 284});
    addLabel(info_, mainText("Level_Unreadable_Info"), {249, 212},
             {.size = 22, .color = kEntryInk, .lineHeight = 32, .align = Align::Centre, .fit = {280, 0}});
    addColourButton(info_, BtnColor::Grey, mainText("Level_Begin"), {249, 90}, {.fontSize = 40});
    return true;
}

// A finished path is handled first, as it has no level to describe and gets no start button.
void UI_Layer_GuiShi_Main::PushLevelInfo() {
    info_->removeChildren();
    if (runComplete_) {
        addLabel(info_, mainText("Name_Unfinished"), {249, 209}, {.size = 48, .color = {158, 87, 31}});
        return;
    }
    if (PushUnreadableInfo()) return;
    // Bounded because the saved number is used as an index into `PlayKind` just below.
    const int level =
        GetIntWithin(LevelPreparation::nightRunKeys(DataSceneInfo.NightSubMode).level, {0, kMaxLevels - 1});
    addLevelLines(DataSceneInfo.PlayKind[level]);
    startButton_ = addColourButton(info_, BtnColor::Green, mainText("Level_Begin"), {249, 90}, {.fontSize = 40});
    onTap(startButton_, [this] { BtnBeginMainFunc(); }, {.sound = Sound::None});
}

// Unlike the main run, this one costs vitality, so the button carries the price beside its
// caption.
void UI_Layer_GuiShi_Main::PushLevelInfoHuoJi() {
    info_->removeChildren();
    if (PushUnreadableInfo()) return;
    addLevelLines(DataSceneInfo.SecondRunPlayKind);
    startButton_ = CreateButtonColour(info_, BtnColor::Green, {249, 90});
    addCaption(startButton_, mainText("Level_Begin"), BtnColor::Green, 32, {109, 44});
    Node* caption = captionHolder(startButton_);
    CreateSprite("SceneHome/UI_Layer_Main/Vit_Logo.png", caption, 1, {30, 43});
    addEntryCost(caption, LevelPreparation::entryCost().vitality, {63, 44}, 22);
    onTap(startButton_, [this] { BtnBeginHuoFunc(); }, {.sound = Sound::None});
}

void UI_Layer_GuiShi_Main::InitGoodsUpInfo() {
    for (Handle<Sprite>& row : goodsRows_) row.remove();
    // On a finished path a large notice takes the place of the goods, and none can be bought.
    if (runComplete_) {
        addLabel(info_, mainText("Level_UnLock"), {634, 247},
                 {.size = 72,
                  .color = {255, 237, 227},
                  .outline = {{118, 38, 38}},
                  .wrap = BoolLangueChineseFon() ? 20 : 0,
                  .fit = {400, 0}});
        return;
    }
    for (int goods = 0; goods < kNightGoodsKinds; ++goods) {
        goodsRows_[goods] = CreateSprite(picture("Tab_Node.png"), info_, 1, {634, goodsRowY(goods)});
        // Levels are saved by stall and by good, so the same good starts afresh at the next stall.
        goodsLevels_[goods] =
            GetIntWithin(SaveKey::kNightGoodsLevel, {0, topLevel(goods)}, DataSceneInfo.CurSceneId, goods);
        PushGoodsInfo(goods, goodsLevels_[goods]);
    }
}

// Rebuilds one row in one of three forms: a blue button with the price, a grey one where the
// normal main run stops short, or no button at all once the good is at its top. Candy at level 3,
// for instance, is grey on the main run's normal path.
void UI_Layer_GuiShi_Main::PushGoodsInfo(int goods, int level) {
    Sprite* row = goodsRows_[goods];
    row->removeChildren();
    CreateSprite(fill("SceneHome/UI_Layer_Main/UpGoods/Up_Logo_%d.png", goods), row, 1, kIconOffsets[goods], 0.78f);
    addLabel(row, fill("Lv:%d", level), {32, 14},
             {.size = 14, .color = {255, 242, 230}, .outline = {{163, 92, 29}}, .font = kFontInSea});

    const bool normalMainRun = DataSceneInfo.NightSubMode == NightMode::Main;
    const bool buyable = level < stopLevel(goods, normalMainRun);
    const bool topped = !buyable && !normalMainRun;
    // Without a button the texts move 35 to the right.
    const float x = topped ? 170 : 135;
    CreateSprite(topped ? "SceneHome/UI_Layer_Main/UpGoods/Up_Gang.png" : picture("Up_Gang.png"), row, 1, {x, 32});
    addLabel(row, textOf(kNightInfo, "Level_UpGoods_Name_%d", goods), {x, 46},
             {.size = 18, .color = kGoodsInk, .fit = {130, 0}});
    // The figure is the good's value for one level times its level, so level 0 shows zero; candy's
    // text takes no figure.
    const Text effect =
        goods == kNightCandyGoods
            ? textOf(kNightInfo, "Level_UpGoods_Info_%d", goods)
            : textOf(kNightInfo, "Level_UpGoods_Info_%d", goods).with(LevelUpGoodsData::GetInfoGsValue(goods) * level);
    addLabel(row, effect, {x, 17}, {.size = 16, .color = kGoodsInk, .fit = {140, 0}});
    if (topped) return;

    if (buyable) {
        const int price = priceOf(goods, level);
        Button* buy = AddGeneralButton("SceneHome/UI_DayTask/Btn_Blue.png", row, kContentZ, {246, 30}, 0.8f);
        // A price of two digits is set smaller.
        addCaption(buy, textOf(kNightInfo, "Goods_BaoYu_Sum").with(price), BtnColor::Blue, price >= 10 ? 22 : 24,
                   {48, 25});
        onTap(buy, [this, goods] { SelectGoodsButton(goods); }, {.sound = Sound::None});
    } else {
        Button* full = AddGeneralButton("SceneHome/UI_DayTask/Btn_Gray.png", row, kContentZ, {246, 30}, 0.8f);
        addCaption(full, textOf(kNightInfo, "Goods_Up_Max"), BtnColor::Grey, 24, {48, 25});
        onTap(full, [] {});
    }
}

// Takes the level from `goodsLevels_` at the tap, so each purchase leads on to the next level and
// its price. Only the top level is checked here; the normal path's lower stop is kept by
// `PushGoodsInfo`, which draws no buying button there.
void UI_Layer_GuiShi_Main::SelectGoodsButton(int goods) {
    SaveTogether together;
    const int level = goodsLevels_[goods];
    const int price = priceOf(goods, level);
    if (closing() || price <= 0) return;
    // Tested before any change, so a refusal leaves jade and level untouched.
    if (DataSceneInfo.Jade < price) {
        ZpAudio::playEffect(Sound::Refused);
        return hintTooFewCoins(this);
    }
    ZpAudio::playFanfare();
    DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Jade, -price);
    // Comes after the payment, because the hub's counter shows the balance as it stands at the
    // call.
    hub_->MoneyStateUpData();
    goodsLevels_[goods] = level + 1;
    SetIntDataInfoValue(SaveKey::kNightGoodsLevel, level + 1, DataSceneInfo.CurSceneId, goods);
    // Empties the row and draws it for the new level, the tapped button included. The burst and
    // the price below are therefore put on the panel, where redrawing the row does not remove
    // them.
    PushGoodsInfo(goods, level + 1);
    playUpgradeBurst(panel(), kBurstZ, {522.5, goodsRowY(goods)});
    Label* spent = addLabel(panel(), textOf(kNightInfo, "Goods_BaoYu_Sum").with(price), {736, goodsRowY(goods)},
                            {.size = 24, .color = kCaptionColor, .outline = {ClorBtnBlue}, .z = kBurstZ});
    LabelMoveHintTextVanishDIY(spent, 0.9f, 20);
}

// The normal main run waits for the campaign's hard mode: stall 100 for its first restaurant, stall 101 its second.
void UI_Layer_GuiShi_Main::BtnBeginMainFunc() {
    if (difficulty_ == 0) {
        const int stall = stored(SaveKey::kNightRestaurant, kFirstNightRestaurant);
        const int campaignHard = stored(SaveKey::kHardRestaurant, 0);
        // Stall 101 needs a saved campaign value of at least 2. With 1 saved, 1 <= 101 - 100
        // holds, and the hint names restaurant 1 as the one still to clear. The hard path skips
        // this test.
        if (campaignHard <= stall - kFirstNightRestaurant) {
            ZpAudio::playEffect(Sound::Click);
            return hintNamingRestaurant(this, "Hint_ClearMainKn_Info_Gs", campaignHard);
        }
    }
    ZpAudio::playEffect(Sound::Click);
    startLevel(SaveKey::kNightMainDifficulty);
}

void UI_Layer_GuiShi_Main::BtnBeginHuoFunc() {
    // Too little vitality leads to the hub's popup instead, before anything is paid or started.
    if (!LevelPreparation::canPayEntryCost()) return hub_->ShowAddVitLayer();
    ZpAudio::playEffect(Sound::Click);
    VitConsume();
    startLevel(SaveKey::kSecondRunDifficulty);
}

// Pays first and then refreshes the hub's bar, so that the bar shows the reduced vitality. The
// cost also floats up over the panel as a sign.
void UI_Layer_GuiShi_Main::VitConsume() {
    LevelPreparation::payEntryCost();
    hub_->VitStateUpData();
    Sprite* sign = CreateSprite("SceneHome/UI_Layer_Main/Vit_Logo.png", panel(), kBadgeZ, {207, 95}, 0.8);
    addEntryCost(sign, LevelPreparation::entryCost().vitality, {58, 17}, 28);
    LabelMoveHintTextVanish(sign);
}

void UI_Layer_GuiShi_Main::startLevel(const SaveKey::Int<>& difficultyKey) {
    // Stops a second tap while the scene is being replaced; in the second run that tap would pay
    // the entry cost again.
    startButton_->setEnabled(false);
    LevelPreparation::InitBeginGameData();
    // The path is saved here and not in `selectTab`: looking at the other tab is not remembered,
    // only a level started on it.
    SetIntDataInfoValue(difficultyKey, difficulty_);
    stage().replaceScene(Screens::level(), 1);
}
