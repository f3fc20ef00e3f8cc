/*
 * Fills the shared settings panel for the home screen. The close button only closes, while a
 * language button saves the choice and replaces the whole scene.
 */
#include "home/settings_popup.h"

#include "data/save_keys.h"
#include "data/scene_info.h"
#include "ui/screens.h"

namespace {

// A new home screen has every text in the new language.
void BtnLangFunc(int language) {
    DataSceneInfo.Language = language;
    GameControl::SetIntDataInfoValue(SaveKey::kLanguage, language);
    stage().replaceScene(Screens::home(), 1);
}

}  // namespace

UI_Layer_Setting::UI_Layer_Setting() : SettingDataClass(false) {
    openSettings({0, -20}, false);
    addTitle(mainText("Btn_Map_Id_4"), 48);
    addCloseAction(Sound::Button, [this] { close(); });
    for (int language : {0, 1}) {
        // The current language is green but can still be pressed, which rebuilds the home screen
        // all the same.
        const BtnColor color = language == DataSceneInfo.Language ? BtnColor::Green : BtnColor::Yellow;
        addAction(language, color, mainText("Name_Lang_%d", language), [language] { BtnLangFunc(language); });
    }
    addAction(2, BtnColor::Red, mainText("ExitGame_Lang"), [] { stage().quit(); });
}
