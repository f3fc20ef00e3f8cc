// A game at the night market's hub, from a save at the campaign's twentieth restaurant.
#pragma once

#include "data/save_format.h"
#include "data/scene_info.h"
#include "night/night_entry.h"
#include "night/night_hub.h"
#include "tests/driver/driver.h"
#include "tests/driver/sight.h"
#include "ui/screens.h"

struct HubSetup {
    std::vector<SavedValue> save;
    int open = 0;  // as the result panel opens the hub
    int language = defaultLook.language;
    std::string_view date = "2026-03-04T20:00:00";  // an evening while the night market's event runs
    std::filesystem::path assets;                   // the baked pack if empty
};

inline Driver atNightHub(HubSetup setup) {
    std::vector<SavedValue> save{
        {"Int_Game_Scene_Id", 20}, {"Int_Game_Scene_Id_Kn", 3}, {"Int_Show_Up_Data_Id", SaveFormat::kNewestNotice}};
    save.insert(save.end(), setup.save.begin(), setup.save.end());
    auto game = Driver::loaded({.save = std::move(save),
                                .language = setup.language,
                                .date = std::string(setup.date),
                                .assetFolder = setup.assets});
    game.open(Screens::home()).wait(0.5);  // which reads the events of the day, as on the way up to the rooftop
    game.open(Screens::nightHub(setup.open)).wait(setup.open == 0 ? 0.5 : 2.5);
    return game;
}

// The tab of the normal path, or of the hard one.
inline void tapTab(Driver& game, bool hard) {
    game.tap(sight::label(hard ? "Level_Diff_Kn" : "Level_Diff_Pt")).wait(0.5);
}

inline UI_Layer_GuiShi_Main* nightEntry(const Driver& game) { return game.find<UI_Layer_GuiShi_Main>(); }
