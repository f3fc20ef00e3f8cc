/*
 * Checks that the settings panel stores volumes, trash options and language whichever way it is
 * left. Sliders are dragged and switches tapped as a player would, and the outcome is read from
 * the panel, the public records and a restarted game.
 */
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/widgets/slider.h"
#include "tests/home/at_home.h"

namespace {

// The drag starts at the middle of the track and ends at the given share of its width: 30 percent
// of a track 200 wide is x 60.
void slideTo(Driver& game, int slider, int percent) {
    const engine::Slider* track = game.findAll<engine::Slider>().at(slider);
    const engine::Size size = track->size();
    game.drag(track->worldPoint(size.centre()), track->worldPoint({size.width * percent / 100, size.height / 2}));
}

Driver inSettings() {
    auto game = atHome();
    game.press("Btn_Map_Id_4").wait(1);
    return game;
}

TEST(Settings, EveryWayOutKeepsThemAcrossARestart) {
    for (const char* wayOut : {"Btn_Clear.png", "Name_Lang_0", "ExitGame_Lang"}) {
        SCOPED_TRACE(wayOut);
        auto game = inSettings();
        slideTo(game, 0, 0);
        slideTo(game, 1, 30);
        game.tap(game.picture("Btn_On_Trash2.png"));
        EXPECT_TRUE(game.shows("Btn_Off_Trash2.png") && game.shows("Btn_On_Trash3.png") && game.showsWords("30%"));
        // The switch alone does not change the count; only leaving the settings brings it from 2
        // to 3.
        EXPECT_EQ(PublicDataBase.TrashTapCount, 2);

        EXPECT_EQ(game.press(wayOut).hasQuit(), wayOut == std::string_view("ExitGame_Lang"));
        EXPECT_EQ(PublicDataBase.TrashTapCount, 3);
        game.restart().open(Screens::home()).press("Btn_Map_Id_4").wait(1);
        EXPECT_TRUE(game.shows("Btn_On_Trash3.png") && game.showsWords("0%") && game.showsWords("30%"));
        EXPECT_FALSE(PublicDataBase.MusicOn);
        EXPECT_TRUE(PublicDataBase.SoundOn);
    }
}

TEST(Settings, NothingChangesOnceTheyAreClosing) {
    auto game = inSettings();
    // No wait in between, so the panel is still on screen while it closes, and its switches must
    // already be dead.
    game.press("Btn_Clear.png").tap(game.picture("Btn_On_Trash2.png"));
    EXPECT_TRUE(PublicDataBase.TrashDoubleTap);
}

TEST(Settings, TheOtherLanguageRebuildsTheHomeScreen) {
    auto game = inSettings();
    game.press("Name_Lang_1").wait(1.5);
    EXPECT_EQ(game.text("Btn_Map_Id_4"), "設置");
    EXPECT_EQ(game.savedInt("Int_Setting_Language"), 1);
    EXPECT_FALSE(game.hasLayer("UI_Layer_Setting"));
}

}  // namespace
