/*
 * Plays the rooftop hub through the driver, as a player would meet it on a chosen date with a
 * chosen save. The helpers add an opened rooftop and known balances to the save, then start the
 * game at home or on the roof; the tests press buttons and look at pictures, words, sounds and
 * saved values. The date decides much of what is expected: daylight or lanterns, a waiting story,
 * the night market, fireworks. Sounds are gathered by the host until taken, so tests that check
 * them empty it before the press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/player_records.h"
#include "rooftop/scene_house_top.h"
#include "tests/driver/driver.h"
#include "tests/rooftop/fireworks_shown.h"
#include "tests/rooftop/up_on_the_roof.h"

namespace {

constexpr Point kAnywhere{780, 300}, kOptionA{780, 532};

// Appended to what the case saves itself. The balances 4800, 120 and 35 are looked for on the hub,
// and 120 is also the sum from which the evening story's pay is worked out, so changing them here
// means changing those tests.
std::vector<SavedValue> withTheRooftopOpen(std::vector<SavedValue> save) {
    save.insert(save.end(), {{"Bool_Clear_Home_Func_5", true},
                             {"Int_Game_Money_Value", 4800},
                             {"Int_Game_MeiHua_Value", 120},
                             {"Int_Game_Ys_BaoYu_Value", 35}});
    return save;
}

Driver upOnTheRoofAt(const std::string& date = kRooftopNoon, std::vector<SavedValue> save = {}) {
    return upOnTheRoof({.save = withTheRooftopOpen(std::move(save)), .date = date});
}

// The same red dot may stand on other buttons of the home scene, so finding the picture is not
// enough: one of them has to lie within the rooftop's own button.
bool homesRooftopHasADot(const Driver& game) {
    const Button* rooftop = game.button("Btn_Info_Id_5");
    return std::ranges::any_of(sight::pictures("Hint_Red.png"),
                               [&](const Sprite* dot) { return sight::isWithin(dot, rooftop); });
}

TEST(RooftopHub, ByDayItShowsTheBalancesOverTheTownAndLeadsHome) {
    auto game = upOnTheRoofAt();
    ASSERT_EQ(game.scene(), "SceneHouseTop");
    for (const char* balance : {"4800", "120", "35"}) EXPECT_TRUE(game.showsWords(balance)) << balance;
    EXPECT_TRUE(game.shows("Season_1_B.png")) << "May is summer, by day";
    EXPECT_FALSE(game.shows("zz.png"));
    for (int func = 0; func < 5; ++func) EXPECT_TRUE(game.hasButton(fill("Btn_Top_Id_%d", func))) << func;

    game.press("Home_Status_Bar_Add.png").wait(1);
    EXPECT_EQ(game.scene(), "SceneHouseTop") << "the plus opens nothing";
    EXPECT_EQ(game.press("Btn_Break_Red.png").wait(1.5).scene(), "SceneHome");
}

// The evening's story is told first, and the rooftop it ends on shows what the reply paid.
TEST(RooftopHub, InTheEveningTheStoryOfTheDayLeadsUpToIt) {
    // The two games differ in the hour alone: at 17:59 nothing waits, at 19:00 the story does.
    EXPECT_FALSE(homesRooftopHasADot(atHome({.save = withTheRooftopOpen({}), .date = "2026-03-10T17:59:00"})));
    auto game = atHome({.save = withTheRooftopOpen({}), .date = "2026-03-10T19:00:00"});
    EXPECT_TRUE(homesRooftopHasADot(game)) << "the story of the day is waiting";
    EXPECT_EQ(game.press("Btn_Info_Id_5").wait(1.5).scene(), "SceneHouseStory");
    // Touches option A while options are shown and elsewhere otherwise. The limit of 200 touches
    // ends the loop if the story never does, and the scene check after it then fails instead of
    // the test hanging.
    for (int taps = 0; game.scene() == "SceneHouseStory" && taps < 200; ++taps)
        game.tap(game.shows("OptionNode.png") ? kOptionA : kAnywhere).wait(0.5);
    ASSERT_EQ(game.wait(1.5).scene(), "SceneHouseTop");
    // Which reply pays 3 and which 5 depends on the day, so both are accepted: the save must hold
    // 123 or 125, and the hub must show that same number.
    const int paid = game.savedInt("Int_Game_MeiHua_Value") - 120;
    EXPECT_TRUE(paid == 3 || paid == 5) << paid;
    EXPECT_TRUE(game.showsWords(std::to_string(120 + paid)));
    EXPECT_TRUE(game.shows("zz.png")) << "its lanterns are lit from six";

    game.open(Screens::home());
    EXPECT_FALSE(homesRooftopHasADot(game)) << "tonight's story is told";
}

struct Lock {
    // Counted from 0, while the hints count from 1: 1 is the second restaurant and still locked
    // out of the shop that opens at restaurant 3, and 2 is the third, where it opens.
    int restaurant;
    const char* date;
    const char* button;
    const char* hint;  // its words, or null when nothing stands in the way
    int sound;
};

// The interior shop opens from the third restaurant on. The night market wants the twenty-first, and then one of its
// events: one runs until 13 August.
TEST(RooftopHub, LockedFunctionsSayWhatTheyWaitFor) {
    // Restaurant 19 on 15 August lacks both the twenty-first restaurant and a running event, and
    // the hint must name the restaurant: that condition is looked at first. With 20 the restaurant
    // is reached, and the closed market is what remains.
    const Lock cases[] = {
        {1, "2026-05-10T12:00:00", "Btn_Top_Id_1", "Opens at restaurant 3", 0},
        {2, "2026-05-10T12:00:00", "Btn_Top_Id_1", nullptr, 0},
        {19, "2026-05-10T12:00:00", "Btn_Top_Id_4", "Opens at restaurant 21", 1},
        {19, "2026-08-15T12:00:00", "Btn_Top_Id_4", "Opens at restaurant 21", 1},
        {20, "2026-08-15T12:00:00", "Btn_Top_Id_4", "The night market is closed", 1},
    };
    for (const auto& [restaurant, date, button, hint, sound] : cases) {
        auto game = upOnTheRoofAt(date, {{"Int_Game_Scene_Id", restaurant}, {"Bool_Play_Story", false}});
        // Clears the sounds made while the hub was opening, so that the one sound counted below
        // belongs to the press.
        game.host().takeEvents();
        game.press(button).wait(0.3);
        const std::string where = fill("restaurant %d on %s", restaurant, date);
        const auto sounds = game.host().takeEvents().sounds;
        ASSERT_EQ(sounds.size(), 1u) << where;
        EXPECT_EQ(sounds[0][1], sound) << where;
        if (hint) {
            EXPECT_TRUE(game.showsWords(hint)) << where;
        } else {
            EXPECT_FALSE(game.showsText("Clear_Chapter")) << where;
        }
        EXPECT_EQ(game.scene(), "SceneHouseTop") << where;
    }
}

// A caption too long for its plate is shrunk, and then stands lower than the others in the row.
TEST(RooftopHub, EveryFunctionsCaptionFitsItsPlateAtFullSize) {
    for (const int language : {0, 1}) {
        auto game = upOnTheRoof({.save = withTheRooftopOpen({}), .language = language, .date = kRooftopNoon});
        std::vector<const Label*> captions;
        for (int func = 0; func < 5; ++func) captions.push_back(sight::label(fill("Btn_Top_Id_%d", func)));
        ASSERT_TRUE(std::ranges::none_of(captions, [](const Label* caption) { return caption == nullptr; }));
        // The tallest caption serves as the measure, so no font size is written here. Were the
        // tallest 40 high, one shrunk to 36 would miss it by 4, far beyond the half unit allowed
        // for rounding.
        float tallest = 0;
        for (const Label* caption : captions) tallest = std::max(tallest, caption->worldBox().size.height);
        for (const Label* caption : captions)
            EXPECT_NEAR(caption->worldBox().size.height, tallest, 0.5f) << caption->text();
    }
}

// What opens a popup of the hub sounds as its close button does; leaving for another scene clicks.
TEST(RooftopHub, ItsButtonsSoundAsTheyOpenOrLeave) {
    const std::pair<const char*, int> cases[] = {{"Btn_Break_Help.png", 0},
                                                 {"Btn_Top_Monthly", 0},
                                                 {"Btn_Top_Id_0", 0},
                                                 {"Btn_Top_Id_3", 0},
                                                 {"Btn_Break_Red.png", 1}};
    for (const auto& [button, sound] : cases) {
        auto game = upOnTheRoofAt();
        game.host().takeEvents();
        game.press(button).wait(0.3);
        const auto sounds = game.host().takeEvents().sounds;
        ASSERT_FALSE(sounds.empty()) << button;
        // The first sound has to be the button's own. More may follow it, which is why the count
        // is not checked here as it is for the locked functions.
        EXPECT_EQ(sounds[0], (std::array{1, sound})) << button;
    }
}

// Only the rooftop's festival nights have them: one after another, each somewhere new, while the hub is shown.
TEST(RooftopHub, FireworksGoUpOnTheFestivalsNights) {
    // Each date lacks one condition: the first is a festival's day but not its night, the second a
    // night without the festival. ActivityId is the same as in the game that does show fireworks,
    // so the date makes the difference.
    for (const char* noon : {"2026-02-17T12:00:00", "2026-03-01T20:00:00"}) {
        auto game = atHome({.save = withTheRooftopOpen({}), .date = noon});
        DataServerData.ActivityId = 2;
        // Two seconds is longer than the 1.75 between bursts, so a first or a second one would be
        // on screen or due by now.
        game.open(SceneHouseTop::scene(-1)).wait(2);
        EXPECT_TRUE(fireworks().empty()) << noon;
    }
    auto game = atHome({.save = withTheRooftopOpen({}), .date = "2026-02-17T20:00:00"});
    DataServerData.ActivityId = 2;
    game.open(SceneHouseTop::scene(-1));
    int bursts = 0, mostAtOnce = 0;
    const Sprite* last = nullptr;
    std::set<std::pair<float, float>> places;
    game.afterEachFrame([&] {
        const auto shown = fireworks();
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(shown.size()));
        // A burst is counted when the sprite in front is not the one seen last. An empty frame
        // leaves the last one remembered, so the gap between two bursts adds nothing to the count.
        if (shown.empty() || shown.front() == last) return;
        ++bursts, last = shown.front();
        const Point centre = last->worldBox().centre();
        places.insert({centre.x, centre.y});
    });
    game.wait(0.1);
    EXPECT_EQ(bursts, 1) << "the first at once";
    // With the 0.1 already waited this makes 7.1 s. Bursts at 0, 1.75, 3.5, 5.25 and 7 give five,
    // and the extra 0.1 keeps the fifth from falling on the very edge.
    game.wait(1.75 * 4);
    EXPECT_EQ(bursts, 5) << "one every 1.75 s";
    // Two different places among the five are enough, so a chance repeat does not fail the test.
    EXPECT_GT(places.size(), 1u);
    EXPECT_EQ(mostAtOnce, 1);
}

}  // namespace
