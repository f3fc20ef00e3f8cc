// Every timed event, the eight that only a forced id reaches included: its buttons on the home screen, its own
// screen, its shop or guest outfits, and the prize that its levels and stories drop, with nothing missing.
#include <gtest/gtest.h>

#include "data/calendar.h"
#include "data/player_records.h"
#include "home/home_activities.h"
#include "home/scene_home.h"
#include "tests/home/at_home.h"
#include "ui/pictures.h"

namespace {

using engine::fill;

constexpr std::string_view kNoEventDay = "2026-08-01";

// The home on a day without an event, given the buttons and money bar of `activity`.
Driver atHomeDuring(int activity) {
    auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .date = std::string(kNoEventDay)});
    DataServerData.ActivityId = activity;
    DataServerData.ClothActivityId = activity == 9 ? 0 : GameControl::kNoEvent;
    auto* home = game.find<SceneHome>();
    engine::Node* buttons = home->add(engine::make(), 90);
    home->add(engine::make<HomeActivities>(buttons), 90);
    game.wait(0.5);
    return game;
}

std::string missingOf(const Driver& game) {
    const auto missing = game.missing();
    if (!missing.files.empty()) return *missing.files.begin();
    if (!missing.keys.empty()) return *missing.keys.begin();
    return {};
}

}  // namespace

TEST(EveryEvent, OpensItsScreensWithNothingMissing) {
    const struct {
        int activity;
        std::string_view second;  // the button beside the event's own, and the picture its screen shows
        std::string_view secondShows;
    } cases[] = {
        {0, "Btn_Activity_Coin", "ActivityConvert_Big.png"},
        {1, "Btn_Activity_Coin", "ActivityConvert_Big.png"},
        {2, "Btn_Activity_Coin", "ActivityConvert_Big.png"},
        {3, "Btn_Activity_Coin", "ActivityConvert_Big.png"},
        {4, "", ""},
        {5, "", ""},
        {6, "Btn_Activity_Coin", "ActivityConvert_Big.png"},
        {7, "", ""},
        {8, "", ""},
        {9, "Name_Limit", "Base_Node.png"},
    };
    for (const auto& [activity, second, secondShows] : cases) {
        SCOPED_TRACE(activity);
        auto game = atHomeDuring(activity);
        EXPECT_TRUE(game.shows(fill("Activity_%d.png", activity)));
        EXPECT_TRUE(game.shows(fill("Home_Bar_Act_%d.png", activity)));

        const std::string name = fill("Btn_Activity_Id_%d", activity);
        game.press(name).wait(1.5);
        const bool clothing = !GameControl::GetActNormal();
        EXPECT_TRUE(game.shows(clothing ? "Cloth/ClothNode.png" : "ActivityNode.png"));
        EXPECT_TRUE(game.shows(fill("Activity_Logo_%d.png", activity)));
        EXPECT_TRUE(game.showsText(fill("Activity_%d_Name_0", activity)));
        EXPECT_EQ(missingOf(game), "");
        game.press("Btn_Clear.png").wait(1.5);

        if (!second.empty()) {
            game.press(second).wait(1.5);
            EXPECT_TRUE(game.shows(secondShows));
            EXPECT_EQ(missingOf(game), "");
        }

        // What a level or the event's story hands out, in the event's money.
        GameControl::CreateSprite(fill("SceneHome/UI_Layer_Activity/Win_Money_%d.png", activity),
                                  game.find<SceneHome>(), 90, {100, 100});
        EXPECT_EQ(missingOf(game), "");
    }
}
