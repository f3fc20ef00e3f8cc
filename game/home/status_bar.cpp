/*
 * Draws the coin and vitality counters and offers their parts to other screens. The numbers live
 * in `DataSceneInfo`, so whoever changes them has to call the matching update method. While
 * vitality is below full, a timer calls `VitTimeAuto` each second, which counts down the shared
 * countdown and grants a point when it runs out.
 */
#include "home/status_bar.h"

#include "data/scene_info.h"
#include "data/vitality.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kVitalityClock = "vitality";
constexpr Point kCoinsPosition{187, 40};

}  // namespace

Label* addCounter(Node* bar, int value, Point position, int size, int outline) {
    return addLabel(bar, value, position,
                    {.size = size, .color = {255, 224, 189}, .outline = {kBlack, outline}, .font = kFontInSea});
}

// Only the height is adapted to the screen; x is used as given.
Point statusBarPlace(float x, int aboveCentre) { return {x, AdaptiveGamePost(aboveCentre).y}; }

Label* addCoinBar(Node* screen, int z, Point position) {
    Sprite* bar = CreateSprite("SceneHome/UI/Home_Status_Bar.png", screen, z, position);
    onTap(AddGeneralButton("SceneHome/UI/Home_Status_Bar_Add.png", bar, 2, {319, 43}), [] {});
    return addLabel(bar, DataSceneInfo.Coins, {186, 39},
                    {.size = 32, .color = {255, 224, 189}, .outline = {kBlack}, .font = kFontInSea, .fit = {190, 0}});
}

Sprite* addShortBar(Node* parent, int z, Point place, std::string_view icon, ShortBarIcon look) {
    Sprite* bar = CreateSprite("PublicRes/Status_Short.png", parent, z, place);
    CreateSprite(icon, bar, 2, look.at, look.scale);
    return bar;
}

HomeStatusBar::HomeStatusBar() {
    // Runs before the vitality and its countdown are read for the labels below.
    DataLevelRead::VitDiffTimeSec();

    coinBar_ = CreateSprite("SceneHome/UI/Home_Status_Bar.png", this, 0, statusBarPlace(203, 306));
    onTap(AddGeneralButton("SceneHome/UI/Home_Status_Bar_Add.png", coinBar_, kContentZ, {319, 43}), [] {});
    coins_ = addCounter(coinBar_, DataSceneInfo.Coins, kCoinsPosition, 32);

    vitalityBar_ = CreateSprite("SceneHome/UI/Home_Vit_Bar.png", this, 0, statusBarPlace(545, 308));
    vitality_ = addCounter(vitalityBar_, DataSceneInfo.Vitality, {154, 36}, 30);
    clock_ = CreateSprite("SceneHome/UI/Home_Vit_Time.png", vitalityBar_, -1, {285, 33});
    countdown_ = addCounter(clock_, 0, {67, 26}, 22, 1);
    VitStateUpData();
}

void HomeStatusBar::MoneyStateUpData() { showText(coins_, DataSceneInfo.Coins); }

void HomeStatusBar::AddMoneyAct(int amount, bool sound) {
    if (sound) ZpAudio::playEffect(Sound::CoinsAdded);
    LabelMoveHintTextVanish(addCounter(coinBar_, amount, kCoinsPosition, 40));
}

// Keeps the value it shows, so that `VitTimeAuto` can notice a change made elsewhere. A running
// timer is left alone, so frequent calls do not put off its next tick.
void HomeStatusBar::VitStateUpData() {
    shownVitality_ = DataSceneInfo.Vitality;
    showText(vitality_, fill("%d/%d", shownVitality_, kFullVitality));

    const bool growing = shownVitality_ < kFullVitality;
    clock_->setVisible(growing);
    if (!growing) {
        unschedule(kVitalityClock);
    } else if (!scheduled(kVitalityClock)) {
        // The label was made with 0, and the first tick is a second away.
        showCountdown();
        every(kVitalityClock, 1, [this] { VitTimeAuto(); });
    }
}

void HomeStatusBar::makeRoomForActivityBar() { vitalityBar_->setX(780); }

// Shows the time before taking a second off. From 1 it shows 00:01 and leaves 0; the next tick
// shows 00:00, leaves -1, and so adds a point and starts the countdown again.
void HomeStatusBar::VitTimeAuto() {
    showCountdown();
    --DataSceneInfo.VitalityCountdown;
    if (DataSceneInfo.Vitality != shownVitality_) VitStateUpData();
    // Vitality is tested again because it may have been filled from elsewhere, in which case no
    // point is due.
    if (DataSceneInfo.Vitality < kFullVitality && DataSceneInfo.VitalityCountdown < 0) {
        DataSceneInfo.VitalityCountdown = kSecondsPerVitality;
        DataLevelRead::VitAddNumData(1);
        VitStateUpData();
    }
}

// 125 seconds show as 02:05.
void HomeStatusBar::showCountdown() {
    const int seconds = DataSceneInfo.VitalityCountdown;
    showText(countdown_, fill("%02d:%02d", seconds / 60, seconds % 60));
}
