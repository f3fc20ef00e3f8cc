// Which lesson a level starts: by the campaign's level or a night-market stall's level counter, and once only where a
// stored switch says so.
#include <gtest/gtest.h>

#include "data/records.h"
#include "data/scene_info.h"
#include "tests/restaurants/kitchen_setups.h"
#include "tutorial/teach_scene.h"

namespace {

using namespace Teach;

constexpr int kOnceSwitch = 4;
// The number at the end must match `kOnceSwitch`: the plans name the switch by its number, while
// the tests read and write it by this key.
constexpr std::string_view kOnceKey = "Bool_Teach_Id_4";

struct CounterCase {
    const char* story;
    int restaurant;
    Mode mode;
    NightMode night;
    // Empty where the mode gives no lesson at all.
    std::optional<int> counter;
};

TEST(LessonCounter, IsTheCampaignLevelOrTheStallsStoredCounter) {
    // The campaign stands at 26 and the stall's stored counter at 12, so the number that comes
    // back tells which of the two was read. An empty result must come even though both are set.
    const CounterCase cases[] = {
        {"the campaign", 27, Mode::Campaign, NightMode::Main, 26},
        {"free play gives none", 27, Mode::Money, NightMode::Main, {}},
        {"a stall's main run, whatever the mode says", 101, Mode::Money, NightMode::Main, 12},
        {"a stall's hard run gives none", 101, Mode::Campaign, NightMode::MainHard, {}},
        {"nor its second run", 101, Mode::Campaign, NightMode::Second, {}},
    };
    auto game = Driver::loaded({.save = {{"Int_Game_Gs_Scene_Level", 12}}});
    // `lessonCounter` takes no arguments and goes by this shared state, so each case sets all four
    // fields and inherits nothing from the one before.
    for (const CounterCase& c : cases) {
        DataSceneInfo.CurSceneId = c.restaurant;
        DataSceneInfo.PlayMode = c.mode;
        DataSceneInfo.NightSubMode = c.night;
        DataSceneInfo.StoryLevel = 26;
        EXPECT_EQ(lessonCounter(), c.counter) << c.story;
    }
}

TEST(DueLesson, SkipsALessonGivenOnceAlready) {
    // The first plan has no switch and can be due again and again. The second is due only as long
    // as its switch is not off.
    const std::vector<LessonPlan> plans = {{.level = 3}, {.level = 26, .once = kOnceSwitch}};
    struct Case {
        std::optional<bool> stored;
        int counter;
        const LessonPlan* due;
    };
    // A switch never stored counts as on, so at 26 both an empty value and true give the second
    // plan, and only false gives none. At 3 the stored false is of no concern to the first plan,
    // and no plan is made for 9.
    const Case cases[] = {
        {{}, 26, &plans[1]}, {true, 26, &plans[1]}, {false, 26, nullptr}, {false, 3, &plans[0]}, {{}, 9, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh game for each case keeps an earlier switch from showing up where none should be
        // stored.
        auto game = Driver::loaded();
        if (c.stored) game.set(kOnceKey, *c.stored);
        EXPECT_EQ(dueLesson(plans, c.counter), c.due) << "at " << c.counter;
    }
}

// Over the quiet kitchen, which has no lesson of its own.
TEST(OnceLesson, TurnsItsSwitchOffOnlyOnReachingItsEnd) {
    // Runs by time alone: half a second before step 0, another half in it, then the end, well
    // within the two seconds waited below.
    static const LessonPlan kShort{
        .once = kOnceSwitch, .firstStepAfter = 0.5, .steps = {{0, {}, after(0.5)}, {1, {finish()}}}};
    // Stays at step 0, since it waits for a tap on pile 2 that this test never makes.
    static const LessonPlan kWaiting{
        .once = kOnceSwitch, .firstStepAfter = 0.5, .steps = {{0, {}, tapOn(pile(2))}, {2, {finish()}}}};
    for (const auto& [plan, ends] : {std::pair{&kShort, true}, std::pair{&kWaiting, false}}) {
        auto game = quietKitchen(14);
        SceneGame& host = *game.find<SceneGame>();
        TeachScene* lesson = host.add(make<TeachScene>(host, *plan), LevelZ::Play + 1);
        lesson->CreateTeachUI();
        game.wait(2);
        EXPECT_EQ(host.BoolTeach, !ends);
        // Takes the lesson away in both cases. For the waiting one this is leaving early, which
        // must not count as having been given.
        lesson->removeFromParent();
        game.wait(1);
        // A lesson that ended has stored false. One that was left must still read as true.
        EXPECT_EQ(game.savedBool(kOnceKey, true), !ends) << (ends ? "ended" : "left before its end");
    }
}

}  // namespace
