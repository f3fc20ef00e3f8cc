// What holds for every lesson of every restaurant: `--gtest_filter='*EveryLesson*/R4_*'` runs those of restaurant 4.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <random>
#include <utility>

#include "data/records.h"
#include "data/save_keys.h"
#include "data/sizes.h"
#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"
#include "tests/restaurants/kitchen_setups.h"
#include "tutorial/teach_scene.h"

namespace {

// One lesson, by restaurant and level. Levels count from zero: the test names give that number,
// while the trace in `KitchenLessons` adds one.
struct Taught {
    int restaurant, level;
};

// Called while the tests are being registered, before a test has opened a game, so the lists of
// kitchens and lessons must be there without one.
std::vector<Taught> allLessons() {
    std::vector<Taught> all;
    for (const int restaurant : restaurantsWithKitchens())
        for (const Teach::LessonPlan& plan : Teach::lessonsOf(restaurant)) all.push_back({restaurant, plan.level});
    return all;
}

// Does what the lesson shows until it ends, and `meanwhile` before every look at it.
void follow(Driver& game, const std::function<void()>& meanwhile) {
    // Without a limit, a lesson that never moves on would keep the loop below running for ever.
    constexpr double kLongestLesson = 120;
    constexpr Point kHalfSwipe{0, 50};
    const SceneGame& host = *game.find<SceneGame>();
    const TeachScene& lesson = *game.find<TeachScene>();
    // Each `continue` still passes through the wait of 0.4 seconds, so the game moves on even when
    // nothing is pointed at.
    for (; host.BoolTeach; game.wait(0.4)) {
        ASSERT_LT(game.seconds(), kLongestLesson) << "stuck at step " << lesson.step();
        meanwhile();
        const auto pointer = lesson.pointer();
        if (!pointer) continue;
        // The swipe is centred on the pointer: from 50 below it to 50 above it, 100 in all.
        if (pointer->gesture == Lesson::Pointer::SwipeUp)
            game.drag(pointer->at - kHalfSwipe, pointer->at + kHalfSwipe);
        else
            game.tap(pointer->at);
        if (pointer->gesture != Lesson::Pointer::TrashTaps) continue;
        // The tap above was the first, hence the start at 1: with a count of 3, two more follow
        // here.
        for (int taps = 1; taps < PublicDataBase.TrashTapCount; ++taps) game.tap(pointer->at);
    }
}

// Collects the centre of every touch area in the kitchen. The second area of a slot may be null
// and is then left out. The points are plain positions, so they do not follow a node that moves
// later.
std::vector<Point> everythingToTap(KitchenFrame& kitchen) {
    std::vector<Point> points;
    for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other})
        for (const GoodsInfoStruct& item : kitchen.items(kind))
            for (const Slot& slot : item.slots)
                for (const Node* area : {slot.SlotTouchNode, slot.SlotTouchNodeB})
                    if (area) points.push_back(area->worldBox().centre());
    return points;
}

class EveryLesson : public testing::TestWithParam<Taught> {
protected:
    // Overwrites the restaurant and level with those of the test's parameter, so a caller fills in
    // only the rest of the setup.
    static Driver open(LevelSetup setup) {
        setup.restaurant = GetParam().restaurant;
        setup.level = GetParam().level;
        return Driver::inLevel(setup);
    }
};

TEST_P(EveryLesson, EndsByTappingWhereItPointsAndTheLevelIsThenWon) {
    auto game = open({.upgrades = 2, .language = 1, .size = {1024, 768}});
    ASSERT_TRUE(game.has<TeachScene>());
    // `follow` runs this before it reads the pointer and taps. Without a pointer the condition is
    // false and the check passes.
    const auto noPadlockUnderThePointer = [&] {
        const auto pointer = game.find<TeachScene>()->pointer();
        for (const Sprite* padlock : padlocks())
            EXPECT_FALSE(pointer && padlock->worldBox().contains(pointer->at)) << padlock->picture();
    };
    // An ASSERT inside `follow` leaves only `follow`. This wrapper ends the test too, which would
    // otherwise go on to play a level whose lesson is stuck.
    ASSERT_NO_FATAL_FAILURE(follow(game, noPadlockUnderThePointer));

    game.wait(1);
    // Once the lesson is over, neither its pointing rings nor its text box may stay on the screen.
    EXPECT_FALSE(game.shows("Teach_Circle.png") || game.shows("Teach_Ring.png") || game.shows("teach_text_bg.png"));
    EXPECT_LE(std::ranges::count(sight::layerNames(), "UI_Layer_Menu"), 1);
    // The autoplayer takes the level over as the lesson left it, so a win shows that the lesson
    // has not spoilt the level.
    EXPECT_TRUE(Autoplayer(game).play().won);
}

TEST_P(EveryLesson, EndsInSpiteOfWrongRepeatedAndTwoFingerTaps) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Seeds 1, 2 and 3 give upgrades 1, 2 and 0, so each seed also tries another kitchen.
        auto game = open({.upgrades = static_cast<int>(seed % 3), .seed = seed});
        const std::vector<Point> targets = everythingToTap(*game.find<KitchenFrame>());
        const SceneGame& host = *game.find<SceneGame>();
        // The standard fixes the numbers that this generator gives for a seed, so a failing seed
        // repeats the same choices.
        std::minstd_rand random(seed);
        const auto fumble = [&] {
            // Each of the four rounds taps one point one to three times, then presses it together
            // with a second point, which may be the same one.
            for (int wrong = 0; wrong < 4; ++wrong) {
                const Point at = targets[random() % targets.size()];
                // The flag is read again before each tap, because a tap may end the lesson and the
                // next would then fall on the level itself.
                for (auto times = 1 + random() % 3; times > 0 && host.BoolTeach; --times) game.tap(at);
                const Point beside = targets[random() % targets.size()];
                if (host.BoolTeach) game.down(0, at).down(1, beside).step().up(0, at).up(1, beside);
            }
        };
        ASSERT_NO_FATAL_FAILURE(follow(game, fumble));
        EXPECT_FALSE(game.wait(2).hasLayer("LayerPropShow")) << "the lesson has broken the level's fail rule";
    }
}

TEST_P(EveryLesson, EndsWithUpgradesThatItsLevelHasNotUnlocked) {
    LevelSetup setup;
    // Fills all station numbers up to the limit, however many the restaurant uses, with the
    // highest level. Levels count from zero, hence the minus one.
    for (int item = 0; item < kMaxStations; ++item)
        for (const SaveKey::Int<2> key : {SaveKey::kFoodLevel, SaveKey::kStationLevel})
            setup.save.emplace_back(key.at(GetParam().restaurant, item), kUpgradeLevels - 1);
    auto game = open(setup);
    follow(game, [] {});
}

TEST_P(EveryLesson, BeginsAnewAfterARestartInItsMiddle) {
    auto game = open({});
    game.waitUntil([&] { return game.find<TeachScene>()->pointer().has_value(); });
    // The tap answers the first pointer, so the restart comes after the lesson has begun to be
    // played.
    game.tap(game.find<TeachScene>()->pointer()->at);
    game.press("Btn_Pause.png").wait(1).press("Pause_Name_1").wait(1.5);
    // Needed before `follow`, which returns at once when no lesson is running and would let the
    // test pass without one.
    ASSERT_TRUE(game.find<SceneGame>()->BoolTeach);
    follow(game, [] {});
}

// A lesson's own clock runs on while the level stands still.
TEST_P(EveryLesson, EndsInSpiteOfAPauseAtEveryStep) {
    auto game = open({});
    const TeachScene& lesson = *game.find<TeachScene>();
    std::optional<int> pausedAt;
    follow(game, [&] {
        // `exchange` stores the present step and gives back the one before, so each step is paused
        // once, on its first look. For looks at steps 0, 0 and 2 the game pauses at the first and
        // the third. `pausedAt` starts empty, which equals no step.
        if (std::exchange(pausedAt, lesson.step()) == lesson.step()) return;
        game.press("Btn_Pause.png").wait(2.5).press("Pause_Name_2").wait(0.6);
    });
}

// These kitchens teach by pointing alone: a text box comes only with the dish list's lesson, and with the fire of the
// hill inn's wine.
TEST(KitchenLessons, SpeakOnlyOfTheDishListAndOfTheFire) {
    constexpr int kPointingOnly[] = {3, 4, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19};
    // The level counts from zero, so the trace calls this one level 16.
    constexpr Taught kFire{18, 15};
    for (const int restaurant : kPointingOnly)
        for (const Teach::LessonPlan& plan : Teach::lessonsOf(restaurant)) {
            SCOPED_TRACE(fmt::format("restaurant {}, level {}", restaurant, plan.level + 1));
            auto game = Driver::inLevel({.restaurant = restaurant, .level = plan.level});
            const bool fire = restaurant == kFire.restaurant && plan.level == kFire.level;
            bool spoke = false;
            ASSERT_NO_FATAL_FAILURE(follow(game, [&] {
                // A text box shown while `BoolTeachMenu` is set belongs to the dish list and does
                // not count as speaking.
                if (!game.shows("teach_text_bg.png") || game.find<SceneGame>()->BoolTeachMenu) return;
                spoke = true;
                EXPECT_TRUE(fire) << "at step " << game.find<TeachScene>()->step();
            }));
            // Checks both ways: the fire's lesson must have spoken, and no other may have.
            EXPECT_EQ(spoke, fire);
        }
}

// Restaurant 4 with level 2 becomes `R4_Level2`, which is what the filter at the top matches.
// Names must be unique within the suite, so two lessons of one restaurant may not share a level.
INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, testing::ValuesIn(allLessons()), [](const auto& info) {
    return "R" + std::to_string(info.param.restaurant) + "_Level" + std::to_string(info.param.level);
});

}  // namespace
