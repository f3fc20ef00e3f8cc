// A game at the level entry.
#pragma once

#include <filesystem>
#include <optional>

#include "data/scene_info.h"
#include "home/entry/level_entry.h"
#include "home/scene_home.h"
#include "tests/driver/driver.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

struct EntrySetup {
    Mode mode = Mode::Campaign;
    int restaurant = 0;  // of the campaign; the other modes are at restaurant 0
    int level = 0;
    int coins = 0;
    std::vector<SavedValue> save;
    int language = defaultLook.language;
    std::filesystem::path assets;  // the baked pack if empty
};

inline Driver atLevelEntry(EntrySetup setup) {
    std::vector<SavedValue> save{{"Int_Game_Scene_Id", setup.restaurant},
                                 {"Int_Game_Scene_Level", setup.level},
                                 {"Int_Game_Money_Value", setup.coins}};
    for (int lesson = 0; lesson < 4; ++lesson) save.emplace_back(fill("Bool_Teach_Id_%d", lesson), false);
    save.insert(save.end(), setup.save.begin(), setup.save.end());

    auto game = Driver::loaded({.save = std::move(save), .language = setup.language, .assetFolder = setup.assets});
    DataSceneInfo.PlayMode = setup.mode;
    game.open(Screens::home(Screens::Reopen::LevelEntry)).wait(2.5);
    return game;
}

inline bool reachesLevel(Driver& game) { return game.wait(1.2).scene() == "SceneGame"; }

// The baked pack, but for one table that is missing or that holds other contents.
class DamagedPack {
public:
    DamagedPack(std::string_view table, std::optional<std::string_view> contents) {
        linkPack(folder.path());
        // Written as if baked so, for the game's own check of its tables to find.
        if (contents) writeIntoPack(folder.path(), std::string(table), *contents);
        if (!contents) std::filesystem::remove(folder.path() / table);
    }
    const std::filesystem::path& path() const { return folder.path(); }

private:
    TempFolder folder;
};
