/*
 * Plays the timed events' stories from an opened scene to the return home, and watches name tags,
 * fireworks and the money shown at the end. Scene_Story_Activity::scene takes the event, the
 * chapter and whether the chapter earns its money. The tests move on either by touches, through
 * readTo, or by the skip button, and then check the screen at moments counted from the last touch.
 */
#include "story/scene_story_activity.h"

#include <gtest/gtest.h>

#include "data/records.h"
#include "story/script.h"
#include "tests/driver/driver.h"
#include "tests/story/reading.h"

namespace {

constexpr Point kAnywhere{780, 400};

// The event is no part of the key: chapter 1, step 7 gives `Story_1_Step_7` whichever event is
// being told.
std::string lineKey(int chapter, int step) { return fill("Story_%d_Step_%d", chapter, step); }

// Taps until the line is on the screen and typed out.
void readTo(Driver& game, int chapter, int step) {
    // The limit of 200 touches ends the loop if the line never comes. Nothing fails here then, so
    // the caller has to check for what it expects on the line.
    for (int taps = 0; !game.showsText(lineKey(chapter, step)) && taps < 200; ++taps) game.tap(kAnywhere).wait(0.55);
    finishLine(game);
}

// Gathers the sprites of all five kinds that stand on the screen now. Ask again after each wait,
// since a firework goes when the next one comes.
std::vector<const Sprite*> fireworks() {
    std::vector<const Sprite*> shown;
    for (int kind = 0; kind < 5; ++kind) {
        for (const Sprite* firework : sight::pictures(fill("YanHua_%d.png", kind))) shown.push_back(firework);
    }
    return shown;
}

TEST(EventStory, TheLineKeepsItsNameTagButForTheStrangerNotYetIntroduced) {
    auto game = Driver::loaded();
    game.open(Scene_Story_Activity::scene(6, 1, false));
    readTo(game, 1, 7);
    EXPECT_TRUE(game.showsText("Hero_Name_34") || game.showsText("Hero_Name_1") || game.showsText("Hero_Name_3"));
    game.tap(kAnywhere).wait(1);
    ASSERT_TRUE(game.showsText(lineKey(1, 8)));
    // Her name is looked for both as plain text and by its key, so neither way of writing the tag
    // slips through.
    EXPECT_FALSE(sight::labelSaying("Yue") || sight::label("Hero_Name_34")) << "she has not said who she is";
}

// The show goes on over whatever backdrop stands, one firework at a time, each at a spot of its own.
TEST(EventStory, FireworksFollowOneAnotherEveryTwoSecondsUntilTheSceneEnds) {
    auto game = Driver::loaded();
    // The layer is made by hand rather than through scene(), because the test needs the pointer to
    // start the show itself.
    auto* story = make<Scene_Story_Activity>(6, 0, false);
    game.open(make<Scene>(story)).wait(2);
    const Sprite* backdrop = game.picture("Scene_ID_4.png");
    ASSERT_TRUE(backdrop);
    // Each firework takes three numbers: across, up and kind. The first is at 1120 + 50 = 1170 and
    // 660 + 10 = 670 with kind 3, the second at 1120 + 119 = 1239 and 660 + 24 = 684 with kind 0.
    game.dice().script({50, 10, 3, 119, 24, 0});
    story->PlayFairworks();
    game.wait(0.1);
    ASSERT_EQ(fireworks().size(), 1u);
    // Spots are measured from the corner that lies 780 left of the backdrop's position and 360
    // below it.
    const Point origin = backdrop->worldPosition() - Point{780, 360};
    EXPECT_EQ(fireworks()[0]->worldPosition() - origin, (Point{1170, 670}));
    EXPECT_TRUE(game.shows("YanHua_3.png"));

    game.wait(2);
    ASSERT_EQ(fireworks().size(), 1u) << "the first is gone when the next comes";
    EXPECT_EQ(fireworks()[0]->worldPosition() - origin, (Point{1239, 684}));
    EXPECT_TRUE(game.shows("YanHua_0.png"));
    game.wait(6);
    EXPECT_EQ(fireworks().size(), 1u);

    game.press("Btn_Break_Skip.png").wait(0.4);
    EXPECT_EQ(fireworks().size(), 1u) << "the show lasts as long as the scene";
    game.wait(2);
    EXPECT_EQ(game.scene(), "SceneHome");
}

// The night of the lanterns ends with fireworks, from its line on.
TEST(EventStory, TheLanternNightStartsItsShowAtItsLine) {
    auto game = Driver::loaded();
    // An untold chapter would go straight home, so this stops the test before it taps for a line
    // that cannot come.
    ASSERT_TRUE(SceneStoryData::readActivityChapter(2, 8));
    game.open(Scene_Story_Activity::scene(2, 8, false));
    readTo(game, 8, 16);
    EXPECT_TRUE(fireworks().empty());
    game.tap(kAnywhere).wait(0.1);
    EXPECT_EQ(fireworks().size(), 1u);
    // Long enough for the firework to have been replaced twice, so a show that stopped or piled up
    // would be noticed.
    game.wait(4.5);
    EXPECT_EQ(fireworks().size(), 1u);
}

struct Ending {
    int running, chapter;
    bool award;
    const char* amount;  // shown on the event's money, or nothing
    double seconds;      // from the skip to the home screen's fade
};

// Only a bought chapter of an event that pays for its chapters shows the money coming in.
TEST(EventStory, TheEndShowsTheChaptersMoneyOnlyWhenItWasEarned) {
    // Event 9 pays 160 for chapter 3 and 320 for chapter 4. The third case is the same chapter 3
    // unearned, and the fourth an event that pays nothing.
    for (const Ending& ending : {Ending{9, 3, true, "X160", 1.5}, Ending{9, 4, true, "X320", 1.5},
                                 Ending{9, 3, false, nullptr, 0.5}, Ending{6, 3, true, nullptr, 0.5}}) {
        SCOPED_TRACE(testing::Message() << ending.running << ", " << ending.chapter << ", " << ending.award);
        auto game = Driver::loaded();
        DataServerData.ActivityId = ending.running;
        game.open(Scene_Story_Activity::scene(ending.running, ending.chapter, ending.award)).wait(2);
        // Sounds from the story itself are dropped, so that the last effect found below belongs to
        // the ending.
        game.audioDevice().effects.clear();
        game.press("Btn_Break_Skip.png").wait(0.1);

        const std::string money = fill("Win_Money_%d.png", ending.running);
        EXPECT_EQ(game.shows(money), ending.amount != nullptr);
        if (ending.amount) {
            EXPECT_TRUE(sight::labelSaying(ending.amount));
            ASSERT_FALSE(game.audioDevice().effects.empty());
            EXPECT_EQ(game.audioDevice().effects.back().stem().string().ends_with("_16"), true);
        }
        // With the 0.1 s already waited, this stops 0.1 s short of the fade: at 1.4 s of 1.5 with
        // money, at 0.4 s of 0.5 without.
        game.wait(ending.seconds - 0.2);
        EXPECT_EQ(game.scene(), "Scene_Story_Activity");
        game.wait(1.6);
        EXPECT_EQ(game.scene(), "SceneHome");
        EXPECT_FALSE(game.shows(money)) << "it has risen and faded";
    }
}

TEST(EventStory, AChapterThatIsNotToldGoesStraightBackHome) {
    // Event 6 has chapters 0 to 9, so its 10 is the first number past the end.
    for (const auto& [activity, chapter] : {std::pair{4, 5}, {6, 10}, {10, 0}, {-1, 0}}) {
        auto game = Driver::loaded();
        game.open(Scene_Story_Activity::scene(activity, chapter, true));
        EXPECT_EQ(game.wait(1.7).scene(), "SceneHome") << activity << ", " << chapter;
    }
}

// Both events on the calendar are told whole.
TEST(EventStory, TheEventsOnTheCalendarAreToldWhole) {
    auto game = Driver::loaded();
    for (const int activity : {6, 9}) {
        for (int chapter = 0; chapter < (activity == 6 ? 10 : 5); ++chapter)
            EXPECT_TRUE(SceneStoryData::readActivityChapter(activity, chapter)) << activity << ", " << chapter;
    }
}

}  // namespace
