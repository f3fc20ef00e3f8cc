/*
 * Plays the restaurants' stories by touch and checks the pace of the lines, the figures on the
 * stage and the way out, then reads the scripts for rules that the screen would not show. The last
 * test plays every told chapter, events included, in both languages. Time matters throughout: the
 * first line is due 0.8 s after the scene opens, and a touch counts only when half a second has
 * passed since the line was completed. Waits of 0.55 s between touches keep just beyond that.
 */
#include "story/scene_story.h"
#include "story/activity_tables.h"
#include "story/scene_story_activity.h"
#include "story/script.h"

#include <gtest/gtest.h>

#include <set>

#include "data/pet_tables.h"
#include "data/records.h"
#include "tests/driver/driver.h"
#include "tests/story/reading.h"
#include "ui/labels.h"
#include "ui/screens.h"

namespace {

constexpr Point kAnywhere{780, 400};
// The numbers run from 0 to 31 without a gap, which is why 32 serves below as a story that is not
// told.
constexpr int kToldStories[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};

std::string lineKey(int chapter, int step) { return fill("Story_%d_Step_%d", chapter, step); }

// Returns with no time passed since the scene was opened, so the tests can count their waits from
// its very start.
Driver inStory(int story, int chapter, DriverOptions options = {}) {
    auto game = Driver::loaded(std::move(options));
    game.open(Screens::story(story, chapter));
    return game;
}

// Taps until the line is on the screen, typed out and ready for the next touch.
void readTo(Driver& game, int chapter, int step) {
    // Touches are not counted out per line, because a line may need one to complete it and another
    // to go on, and a backdrop change swallows some.
    for (int taps = 0; !game.showsText(lineKey(chapter, step)) && taps < 200; ++taps) game.tap(kAnywhere).wait(0.55);
    finishLine(game);
}

TEST(Story, ANewGameOpensOnTheCardAndLowersTheMusicUntilTheStoryEnds) {
    auto game = Driver::launched({.save = {{"Int_Voice_0_Value", 75}}});
    game.start();
    EXPECT_EQ(game.scene(), "LoadingStory");
    game.waitFor<SceneStory>(3);
    // Half of 75 in whole numbers is 37, hence 0.37 and not 0.375.
    EXPECT_FLOAT_EQ(game.audioDevice().musicVolume, 0.37f);

    game.wait(1).press("Btn_Break_Skip.png").wait(1.5);
    EXPECT_EQ(game.scene(), "SceneHome");
    EXPECT_FLOAT_EQ(game.audioDevice().musicVolume, 0.75f);
    // With true as the fallback, only a false that was really written passes.
    EXPECT_FALSE(game.savedBool("Bool_Play_Story", true));
}

TEST(Story, ATouchCompletesTheLineAndTheNextMustWaitHalfASecond) {
    auto game = inStory(0, 0);
    // The touch comes at 0.7 s, before the first line is due, and the check at 1.2 s, while that
    // line is being typed.
    game.wait(0.7).tap(kAnywhere).wait(0.5);
    EXPECT_TRUE(game.showsText(lineKey(0, 0)));
    EXPECT_FALSE(game.shows("chat_next.png")) << "a touch in the dark does nothing";

    game.tap(kAnywhere);
    EXPECT_TRUE(game.shows("chat_next.png"));
    // Only 0.4 s after the line was completed the touch is too early. It is not kept for later
    // either: 3 s on, the same line still stands.
    game.wait(0.4).tap(kAnywhere).wait(3);
    EXPECT_TRUE(game.showsText(lineKey(0, 0)));
    EXPECT_EQ(game.count("chat_next.png"), 1);

    game.tap(kAnywhere).wait(0.5);
    EXPECT_TRUE(game.showsText(lineKey(0, 1)));
    EXPECT_TRUE(game.showsText("Hero_Name_1"));
    EXPECT_FALSE(game.shows("chat_next.png"));
    game.waitUntil([&] { return !game.find<DialoguePlayer>()->typing(); }, 5);
    EXPECT_FALSE(game.shows("chat_next.png")) << "a line that types out by itself ends bare";
    game.tap(kAnywhere).wait(0.5);
    EXPECT_TRUE(game.showsText(lineKey(0, 2))) << "and takes the next touch all the same";
}

TEST(Story, ABackdropChangeClearsTheStageAndIgnoresTouches) {
    auto game = inStory(0, 0);
    readTo(game, 0, 2);
    EXPECT_TRUE(game.shows("Ohter_1.png"));
    game.tap(kAnywhere).wait(0.7).tap(kAnywhere).wait(0.7).tap(kAnywhere);
    EXPECT_TRUE(game.shows("Scene_ID_4.png"));
    EXPECT_FALSE(game.shows("Ohter_1.png") || game.shows("Hero_01.png") || game.shows("Chat_ID_0.png"));
    EXPECT_TRUE(game.wait(0.5).showsText(lineKey(0, 3)));
}

TEST(Story, TheSpeakerIsLitOppositeTheListenerAndHeroesWearTheirOutfits) {
    auto game = inStory(0, 0, {.save = {{"Int_Main_0_Cloth_Show_Id", 2}, {"Int_Main_1_Cloth_Show_Id", 1}}});
    readTo(game, 0, 5);
    // The figures may still be on their way when the line is typed out, so their places are read
    // only once both pictures are there.
    game.waitUntil([&] { return game.shows("Hero_63.png") && game.shows("Hero_48.png"); });
    const Sprite *tao = game.picture("Hero_63.png"), *wen = game.picture("Hero_48.png");
    EXPECT_NEAR(tao->worldPosition().x, 339, 1);
    EXPECT_NEAR(wen->worldPosition().x, 1222, 1);
    // Wen speaks this line from the right and keeps his full colours, while Tao listens on the
    // left, tinted.
    EXPECT_EQ(wen->color(), kWhite);
    EXPECT_NE(tao->color(), kWhite);
}

TEST(Story, NothingMoreIsToldAfterSkipping) {
    auto game = inStory(0, 0);
    game.wait(0.6);
    // Held from before the skip, so that the same box can be looked at afterwards.
    const Handle<DialogueBox> box = game.find<DialogueBox>();
    // The check falls at 1.0 s, past the moment when the first line would have come.
    game.press("Btn_Break_Skip.png").wait(0.4);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->children().empty()) << "the first line was due at 0.8 s";
}

TEST(Story, TheTouchOnTheLastLineEndsItAndAReplayReturnsToTheList) {
    auto game = inStory(0, 7);
    // Set after the scene is open: it is the end of the story that has to heed it, going to the
    // list instead of just home.
    DataSceneInfo.PlayMode = Mode::StoryReplay;
    readTo(game, 7, 17);
    EXPECT_EQ(game.scene(), "SceneStory");
    EXPECT_TRUE(game.tap(kAnywhere).wait(3).hasLayer("UI_Layer_Story"));
}

TEST(Story, AChapterThatIsNotToldEndsAtOnce) {
    // One story past the last, then the chapters on either side of 0 to 9.
    for (const auto& [story, chapter] : {std::pair{32, 0}, {0, -1}, {0, 10}}) {
        auto game = inStory(story, chapter, {.save = {{"Bool_Play_Story", true}}});
        EXPECT_EQ(game.wait(1.2).scene(), "SceneHome");
        EXPECT_FALSE(game.savedBool("Bool_Play_Story", true));
    }
}

// A figure number that a pet wears would put a stranger in the cat's quiz, or the pet in a story.
TEST(Story, NoSpeakerWearsAPetsFigure) {
    auto game = Driver::loaded();
    std::set<int> petFigures;
    // Gathered from the pets' own table, so a new pet's figure is checked against all stories
    // without a change here.
    for (int id = 0; id < kPets; ++id) petFigures.insert(PetInfoData::pet(id).storyFigure);
    for (const int story : kToldStories) {
        for (int chapter = 0; chapter < 10; ++chapter) {
            const auto script = SceneStoryData::readChapter(story, chapter);
            ASSERT_TRUE(script) << story << "-" << chapter;
            for (const StoryStep& step : script->steps)
                EXPECT_FALSE(petFigures.contains(step.speaker)) << story << "-" << chapter << ": " << step.speaker;
        }
    }
}

// In the canal story the narrator leaves the figures be; only the last two chapters may clear them at the start.
TEST(Story, TheCanalNarratorLeavesTheFiguresAsTheyAre) {
    auto game = Driver::loaded();
    for (int chapter = 0; chapter < 10; ++chapter) {
        const auto script = SceneStoryData::readChapter(3, chapter);
        ASSERT_TRUE(script);
        // Chapters 8 and 9 are checked from step 1, the others from step 0.
        for (std::size_t step = chapter >= 8 ? 1 : 0; step < script->steps.size(); ++step)
            EXPECT_EQ(script->steps[step].onlookers, Onlookers::Unchanged) << chapter << ", " << step;
    }
}

// A story as the pack tells it: a restaurant's, or a timed event's, whose chapters may be told one by one.
struct Told {
    bool event;
    int id;
};

// GoogleTest finds this by the type's namespace and prints `story 3` for a failing case instead of
// the struct's bytes. It has to stay beside Told.
void PrintTo(const Told& told, std::ostream* out) { *out << (told.event ? "activity " : "story ") << told.id; }

// Called while the tests are being registered, before any Driver exists, so it lists every event
// by number and leaves it to the test to find which chapters are told.
std::vector<Told> everyTold() {
    std::vector<Told> told;
    for (const int story : kToldStories) told.push_back({false, story});
    for (int activity = 0; activity < ActivityStory::kActivities; ++activity) told.push_back({true, activity});
    return told;
}

class ToldStory : public testing::TestWithParam<std::tuple<Told, int>> {};  // story and language

// The driver fails the test for any picture, figure or text that the pack lacks.
TEST_P(ToldStory, PlaysThroughWithEveryLineInsideItsBox) {
    const auto [told, language] = GetParam();
    auto game = Driver::loaded({.language = language});
    for (int chapter = 0; chapter < 10; ++chapter) {
        const auto script = told.event ? SceneStoryData::readActivityChapter(told.id, chapter)
                                       : SceneStoryData::readChapter(told.id, chapter);
        // An event may lack chapters and they are passed over, but a restaurant's story must have
        // all ten.
        if (told.event && !script) continue;
        ASSERT_TRUE(script);
        game.open(told.event ? Scene_Story_Activity::scene(told.id, chapter, false) : Screens::story(told.id, chapter));
        for (int step = 0; step < std::ssize(script->steps); ++step) {
            const std::string key = lineKey(chapter, step);
            // The first line comes by itself. A touch before it would be lost or would complete it
            // early.
            if (step > 0) game.tap(kAnywhere);
            game.waitUntil([&] { return game.showsText(key); }, 3);
            // Measured as soon as the line appears, against a box of 780 by 120.
            const Size size = sight::label(key)->box().size;
            EXPECT_TRUE(size.width <= 780 && size.height <= 120) << key;
            finishLine(game);
        }
    }
}

// Every story and event runs once in each language, so the 32 restaurants alone make 64 tests.
INSTANTIATE_TEST_SUITE_P(Story, ToldStory, testing::Combine(testing::ValuesIn(everyTold()), testing::Values(0, 1)));

}  // namespace
