/*
 * Puts a title and three actions around the shared settings block, and holds the level still while
 * the popup is open. The constructor pauses the level, and resuming undoes that before the popup
 * closes; leaving and restarting replace the whole scene instead. The title comes from the night
 * market's sub-mode or from the play mode.
 */
#include "home/pause_popup.h"

#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "play/level_preparation.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

// Both numbers are stored from 0 and shown from 1: restaurant 2 at level 4 is named with 3 and 5.
Text levelName(int restaurant, int level) {
    return mainText("PauseGame_Level_Lang").with(restaurant + 1, boundedSum(level, 1));
}

Text nightLevelName() {
    // Stalls are numbered on from `kFirstNightRestaurant`, so the first one becomes 0 here and is
    // shown as 1.
    const int stall = DataSceneInfo.CurSceneId - kFirstNightRestaurant;
    switch (DataSceneInfo.NightSubMode) {
        case NightMode::Main: return levelName(stall, GetIntDataInfoValue(SaveKey::kNightLevel));
        case NightMode::MainHard: return levelName(stall, GetIntDataInfoValue(SaveKey::kNightHardLevel));
        case NightMode::Second: return textOf("GuiShi", "Level_Diff_Pt");
        case NightMode::SecondHard: return textOf("GuiShi", "Level_Diff_Kn");
        default: return "";
    }
}

}  // namespace

Layer* Screens::pausePopup() { return make<UI_Layer_Pause>(); }

UI_Layer_Pause::UI_Layer_Pause() : SettingDataClass(true) {
    PauseNodeFunc();
    openSettings({}, true);
    addLevelTitle();
    addCloseAction(Sound::Click, [this] { resumeLevel(); });
    addAction(0, BtnColor::Yellow, mainText("Pause_Name_%d", 0), [this] { leaveLevel(); });
    addAction(1, BtnColor::Red, mainText("Pause_Name_%d", 1), [this] { restartLevel(); });
    addAction(2, BtnColor::Green, mainText("Pause_Name_%d", 2), [this] { resumeLevel(); });
}

void UI_Layer_Pause::addLevelTitle() {
    const auto& info = DataSceneInfo;
    // The night market is asked about first, since its title depends on `NightSubMode` and not on
    // `PlayMode`.
    if (DataLevelRead::GetBoolMainGs()) return addTitle(nightLevelName(), 38);
    if (info.PlayMode == Mode::Campaign) return addTitle(levelName(info.CurSceneId, info.StoryLevel), 38);
    if (info.PlayMode == Mode::HardCampaign) return addTitle(levelName(info.CurSceneId, info.HardLevel), 38);
    addTitle(mainText("PauseGame_Lang"), 48);
}

void UI_Layer_Pause::leaveLevel() {
    ZpAudio::playBGM(Tune::Map);
    stage().replaceScene(DataLevelRead::GetBoolMainGs() ? Screens::nightHub(0) : Screens::home(), 1);
}

void UI_Layer_Pause::restartLevel() {
    // The cost is taken before the scene is replaced. If it cannot be paid, the popup stays open
    // over the paused level, and the hint names vitality when the entry costs some.
    if (!LevelPreparation::payEntryCost()) {
        const bool costsVitality = LevelPreparation::entryCost().vitality > 0;
        return NeedMoreValueBold(this, costsVitality ? "Need_More_Vit" : "Need_More_Value", screenCentre());
    }
    stage().replaceScene(Screens::level(), 1);
}

void UI_Layer_Pause::resumeLevel() {
    ResumeNodeFunc();
    close();
}
