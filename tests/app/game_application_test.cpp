/*
 * Runs the whole game through the driver to check how the window size becomes the visible size,
 * what a stay in the background does, and what a restart clears. Simulated time passes through
 * `wait` and `background`, so the order of the chained calls is the order of events.
 */
#include "app/game_application.h"

#include <gtest/gtest.h>

#include "app/start_up_scene.h"
#include "data/records.h"
#include "data/vitality.h"
#include "tests/driver/driver.h"
#include "ui/wait_overlay.h"

namespace {

TEST(GameApplication, NarrowScreensKeepTheirWidthAndWideOnesTheirHeight) {
    // The last case lies just past the change-over: 1640 by 1000 is 1.64 wide, and 1.64 * 720 =
    // 1180.8, barely over the 1180 that narrower windows keep.
    const std::pair<Size, Size> cases[] = {
        {{1920, 1080}, {1280, 720}}, {{1024, 768}, {1180, 885}}, {{1640, 1000}, {1180.8, 720}}};
    for (const auto& [window, visible] : cases) {
        const auto game = Driver::loaded({.size = window});
        EXPECT_NEAR(visibleSize().width, visible.width, 0.3) << window.width;
        EXPECT_NEAR(visibleSize().height, visible.height, 0.3) << window.width;
    }
}

TEST(GameApplication, ShortAbsencesCatchUpVitalityAndALongOneRestarts) {
    auto game = Driver::loaded();
    DataLevelRead::VitAddNumData(-DataSceneInfo.Vitality);
    GameControl::AdsVedioCreateShieldLayer();
    // Absences are not added up: two of 7199 seconds come to 14398, yet only a single one of 7200
    // restarts.
    game.background(7199).background(7199).wait(1.6);
    EXPECT_EQ(DataSceneInfo.Vitality, kFullVitality);
    EXPECT_FALSE(game.has<PayShieldLayer>());
    EXPECT_FALSE(game.has<SceneBrightfen>());

    const Handle restarted = game.background(7200).find<SceneBrightfen>();
    EXPECT_TRUE(restarted);
    EXPECT_EQ(game.savedInt("Int_Game_Play_Day_Time"), 5);

    // Start-up itself is never restarted.
    EXPECT_EQ(game.wait(1).background(3 * 3600).find<SceneBrightfen>(), restarted.get());
}

TEST(GameApplication, ALaunchForgetsTheRunBefore) {
    auto game = Driver::launched();
    DataServerData.LevelRunning = true;
    game.restart();
    EXPECT_FALSE(DataServerData.LevelRunning);
}

}  // namespace
