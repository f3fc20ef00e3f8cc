/*
 * Checks which story the rooftop tells on a date and plays the stories through as a reader does. A
 * date becomes a `RooftopDay`, which names the story, and the script's line keys then tell a test
 * which step is on the screen. Tests either start from a date through the home screen or write the
 * clock's fields themselves; in both cases the date must stand before the story scene opens.
 * Reading goes by taps and waits, since a line has to be typed out and a question has to accept
 * answers before a touch counts.
 */
#include <gtest/gtest.h>

#include "data/records.h"
#include "rooftop/scene_house_story.h"
#include "story/rooftop_script.h"
#include "tests/driver/driver.h"
#include "tests/home/at_home.h"
#include "tests/rooftop/fireworks_shown.h"
#include "tests/story/reading.h"
#include "ui/screens.h"

namespace {

constexpr Point kAnywhere{780, 300};
// The options stand one above the other in the same column as `kAnywhere`, which lies lower than
// both, so reading on does not choose a reply by accident.
constexpr Point kOptionA{780, 532}, kOptionB{780, 400};

// Up from the home screen, which reads the clock. The spring event runs only when it is forced.
Driver onTheRoof(const std::string& date, std::vector<SavedValue> save = {}, bool springEvent = false) {
    auto game = atHome({.save = std::move(save), .date = date});
    // Set between the two screens: the home screen reads the clock as it opens, and the story
    // needs the event in place when it opens.
    if (springEvent) DataServerData.ActivityId = 2;
    game.open(Screens::rooftopStory());
    return game;
}

std::string stepKey(const RooftopDay& day, int step) { return HouseTopStoryData::lineOf(day, step).key; }

// Taps until that step's line is shown, typed out and ready for the next touch.
void readTo(Driver& game, const RooftopDay& day, int step) {
    // Does nothing when the line is already there. The limit of 100 taps turns a story that never
    // reaches the step into a failure instead of an endless loop. The assertion leaves this helper
    // but not the test that called it.
    for (int taps = 0; !game.showsText(stepKey(day, step)) && taps < 100; ++taps) game.tap(kAnywhere).wait(0.5);
    ASSERT_TRUE(game.showsText(stepKey(day, step))) << step;
    finishLine(game, kAnywhere).wait(0.2);
}

TEST(RooftopCalendar, EachDayTellsItsSeasonsFestivalsOrEventsStory) {
    using enum RooftopKind;
    // Months count from 1 and days from 0, and an event day of -1 means that no event runs.
    // Seasons begin in February, May, August and November: August is season 2, month 0, and
    // January is season 3, month 2. For a seasonal story the index is the day itself, for a
    // festival its place in the festivals' list.
    const struct {
        int month, day, eventDay;
        RooftopDay story;
    } cases[] = {
        {8, 6, -1, {Festival, 2, 2}},     // 7 August
        {8, 7, -1, {Seasonal, 7, 2, 0}},  // and the day after
        {2, 28, -1, {Seasonal, 28, 0, 0}}, {1, 4, -1, {Festival, 12, 3}},
        {1, 10, -1, {Seasonal, 10, 3, 2}}, {11, 0, -1, {Seasonal, 0, 3, 0}},
        {12, 21, -1, {Festival, 11, 3}},   {7, 4, -1, {Seasonal, 4, 1, 2}},
        {5, 4, -1, {Festival, 0, 1}},      {2, 16, 1, {EventDay, 1}},
        {3, 2, 7, {EventDay, 7}},  // an event day outranks a festival
    };
    for (const auto& [month, day, eventDay, story] : cases) {
        const RooftopDay told = HouseTopStoryData::GetToDayIndexId(month, day, eventDay);
        EXPECT_EQ(told.kind, story.kind) << month << "/" << day + 1;
        EXPECT_EQ(told.index, story.index) << month << "/" << day + 1;
        // A festival or an event day is told by its kind and index alone, so the season written in
        // those rows is not compared.
        if (story.kind == Seasonal) {
            EXPECT_EQ(told.season, story.season) << month << "/" << day + 1;
            EXPECT_EQ(told.monthOfSeason, story.monthOfSeason) << month << "/" << day + 1;
        }
    }
    // Numbers outside the twelve months fall back to the first season.
    EXPECT_EQ(HouseTopStoryData::GetSeasonIndexId(0), 0);
    EXPECT_EQ(HouseTopStoryData::GetSeasonIndexId(13), 0);
}

TEST(RooftopStory, TheClockPicksTheFestivalAndTheEventDay) {
    {
        auto festival = onTheRoof("2026-08-07T19:00:00");
        EXPECT_TRUE(festival.wait(1.5).showsText("Story_2_Info_Step_0"));
        EXPECT_FALSE(festival.text("Story_2_Info_Step_0").empty()) << "from the festivals' texts";
    }
    // 17 February is the event's second day, index 1, which is the number in its line's key.
    auto event = onTheRoof("2026-02-17T19:00:00", {}, true);
    EXPECT_FALSE(event.wait(0.9).showsText("Story_1_Step_0")) << "the first line waits a second";
    EXPECT_TRUE(event.wait(0.6).showsText("Story_1_Step_0"));
    EXPECT_FALSE(event.hasButton("Btn_Break_Skip.png"));
}

// `first` and `last` are the reply's own steps, both included, and `award` is the plum tokens it
// pays.
struct Reply {
    Point option;
    int first, last, award;
};

// The first festival of the year: a common part to step 5, reply A on steps 6 and 7, reply B on 8 to 10.
TEST(RooftopStory, EachReplyIsToldToItsEndAndPaysItsAward) {
    const RooftopDay day{.kind = RooftopKind::Festival, .index = 0};
    for (const auto& [option, first, last, award] : {Reply{kOptionA, 6, 7, 3}, Reply{kOptionB, 8, 10, 5}}) {
        auto game = onTheRoof("2026-05-05T19:00:00", {{"Int_Game_MeiHua_Value", 10}, {"Int_Game_Data_Save_Inter", 4}});
        readTo(game, day, 5);
        // Brings up the question. The touches below come 0.1 s and 0.4 s after this one and must
        // be ignored; the next comes at 1.1 s, past the 0.8 s.
        game.tap(kAnywhere).wait(0.1);
        ASSERT_EQ(game.count("OptionNode.png"), 2);
        EXPECT_TRUE(game.showsText("Top_Id_0_A") && game.showsText("Top_Id_0_B"));
        // Counted so that the colour check cannot pass merely because no figure was found.
        int figureParts = 0;
        for (const Node* node : sight::visibleNodes()) {
            const auto* part = dynamic_cast<const Sprite*>(node);
            if (!part || !part->picture().starts_with("StoryScene/Hero/")) continue;
            ++figureParts;
            EXPECT_EQ(part->color().r, 141) << part->picture() << ": both figures are dimmed while the question waits";
        }
        EXPECT_GT(figureParts, 0);
        EXPECT_TRUE(game.showsText(stepKey(day, 5))) << "the question does not advance the step";

        game.tap(option).wait(0.3).tap(option).wait(0.3);
        EXPECT_EQ(game.count("OptionNode.png"), 2) << "the options answer only after 0.8 s";
        EXPECT_FALSE(game.showsText(stepKey(day, first)));

        game.wait(0.4).tap(option).wait(0.5);
        // Reply B jumps from step 5 to step 8, and reply A must stop after step 7 instead of
        // running on into B's lines: the tap that follows the last step has to end the story.
        readTo(game, day, first);
        for (int step = first + 1; step <= last; ++step) readTo(game, day, step);
        EXPECT_EQ(game.savedInt("Int_Game_MeiHua_Value"), 10) << "nothing is paid before the last touch";
        game.tap(kAnywhere).wait(0.2);
        EXPECT_TRUE(game.showsWords(fill("X%d", award)));
        EXPECT_EQ(game.savedInt("Int_Game_MeiHua_Value"), 10 + award);
        EXPECT_FALSE(game.savedBool("Bool_House_Top_Story", true));
        EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), 5);
        EXPECT_EQ(game.savedInt("Int_Task_2_Plan"), 1);
        // The award is seen for a while: 1.7 s after the last touch the story still stands, and by
        // 3.7 s the rooftop has opened.
        EXPECT_EQ(game.wait(1.5).scene(), "SceneHouseStory");
        EXPECT_EQ(game.wait(2).scene(), "SceneHouseTop");
    }
}

// Counts each firework as it goes up: the next is made before the last is taken away.
TEST(RooftopStory, FireworksGoUpFromTheEventsFirstNightUntilTheStoryEnds) {
    const RooftopDay day{.kind = RooftopKind::EventDay, .index = 0};
    auto game = onTheRoof("2026-02-16T20:00:00", {}, true);
    int bursts = 0, mostAtOnce = 0;
    const Sprite* last = nullptr;
    game.afterEachFrame([&] {
        const auto shown = fireworks();
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(shown.size()));
        // A burst is recognised by its sprite's address. This works because the old sprite still
        // exists when the new one is made, so the two cannot share an address.
        if (!shown.empty() && shown.front() != last) ++bursts, last = shown.front();
    });
    readTo(game, day, 5);
    EXPECT_EQ(bursts, 0);
    game.tap(kAnywhere).wait(0.3);
    EXPECT_EQ(bursts, 1) << "from step 6";

    const double start = game.clock().milliseconds() / 1000.0;
    for (int step = 7; step <= 20; ++step) readTo(game, day, step);
    // Counts the whole intervals since the first burst. Over 35 s that is 20, so about 21 bursts
    // in all; the tolerance of one covers a burst falling just at either end.
    const int expected = static_cast<int>((game.clock().milliseconds() / 1000.0 - start) / 1.75);
    EXPECT_NEAR(bursts, 1 + expected, 1) << "one every 1.75 s";
    EXPECT_EQ(mostAtOnce, 1);

    game.tap(kAnywhere).wait(0.2);
    EXPECT_TRUE(game.showsWords("X8"));
    const int atTheEnd = bursts;
    // Slightly longer than one interval, so at least one more has to go up after the award.
    game.wait(1.8);
    EXPECT_GT(bursts, atTheEnd) << "they go on until the rooftop opens";
}

// On two days of the new year, whose stories are told one after the other.
TEST(RooftopStory, TheHomeButtonTellsTheStoryOnceAnEvening) {
    {
        auto noon = atHome({.save = {{"Bool_Clear_Home_Func_5", true}}, .date = "2026-05-05T12:00:00"});
        EXPECT_EQ(noon.press("Btn_Info_Id_5").wait(1.5).scene(), "SceneHouseTop") << "no story by day";
    }
    auto game = atHome({.save = {{"Bool_Clear_Home_Func_5", true}}, .date = "2026-02-16T18:00:00"});
    // Opening the home screen reads the clock anew, which is how a changed date takes effect. The
    // event is forced after that and before the button is pressed, because the button's choice of
    // scene depends on it.
    const auto goUp = [&game] {
        game.open(Screens::home());
        DataServerData.ActivityId = 2;
        return game.press("Btn_Info_Id_5").wait(2.5).scene();
    };
    EXPECT_EQ(goUp(), "SceneHouseStory");
    EXPECT_TRUE(game.showsText("Story_0_Step_0"));
    game.set("Bool_House_Top_Story", false);  // as the story's end leaves it
    EXPECT_EQ(goUp(), "SceneHouseTop") << "seen today";

    // The flag was left as seen and nothing here resets it, so the new date alone has to make the
    // story available again.
    game.clock().advance(24 * 3600);
    EXPECT_EQ(goUp(), "SceneHouseStory");
    EXPECT_TRUE(game.showsText("Story_1_Step_0")) << "the next evening tells the next day's story";
}

// Until a month is written, its days tell nothing: the evening ends at once, and pays nothing.
// The player ends a day without a story at once, but the pack tells every day of a leap year.
TEST(RooftopStory, EveryDayOfTheYearHasItsStory) {
    constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    auto game = onTheRoof("2026-09-01T12:00:00", {});
    for (int month = 1; month <= 12; ++month)
        for (int day = 0; day < kDaysIn[month - 1]; ++day)
            EXPECT_TRUE(HouseTopStoryData::readStory(HouseTopStoryData::GetToDayIndexId(month, day, -1)))
                << "month " << month << ", day " << day + 1;
}

// Every story that is told, on a date that tells it: the seasons' days, the festivals and the event's days.
std::vector<RooftopDay> toldStories() {
    // Walks 31 days in each month and keeps those for which a story can be read. The event's eight
    // days are added apart, since the calendar is asked here with no event running.
    std::vector<RooftopDay> told;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 0; day < 31; ++day) {
            const RooftopDay story = HouseTopStoryData::GetToDayIndexId(month, day, -1);
            if (HouseTopStoryData::readStory(story)) told.push_back(story);
        }
    }
    for (int day = 0; day < 8; ++day) told.push_back({.kind = RooftopKind::EventDay, .index = day});
    return told;
}

// Sets the clock to a date that tells the story.
void tellOn(const RooftopDay& story) {
    auto& clock = DataServerData;
    // With no event running, the calendar alone decides. A seasonal index is a day that recurs in
    // other months, so all four fields must agree before a date is taken.
    clock.ActivityId = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 0; day < 31; ++day) {
            const RooftopDay told = HouseTopStoryData::GetToDayIndexId(month, day, -1);
            if (told.kind == story.kind && told.index == story.index && told.season == story.season &&
                told.monthOfSeason == story.monthOfSeason) {
                // The clock counts months from 0 while the calendar counts them from 1; both count
                // days from 0.
                clock.ClockMonth = month - 1, clock.ClockDay = day;
                return;
            }
        }
    }
    // Reached when no calendar date matches, as for an event day. Days of the year count from 0
    // here: 31 days of January and 15 of February come before the 16th, which gives 46 for the
    // event's first day.
    clock.ActivityId = 2, clock.ClockYear = 2026, clock.ClockDayOfYear = 46 + story.index;
}

// The line must already be on the screen, since its label is used without a check.
void expectInside(const DialogueLine& line, Size box) {
    const Size size = sight::label(line.key)->box().size;
    EXPECT_TRUE(size.width <= box.width && size.height <= box.height) << line.dictionary << " " << line.key;
}

class ToldRooftopStory : public testing::TestWithParam<int> {};  // the language

// The driver fails the test for any picture, figure or text that the pack lacks.
TEST_P(ToldRooftopStory, PlaysBothRepliesWithEveryLineAndOptionInsideItsBox) {
    auto game = Driver::loaded({.language = GetParam()});
    for (const RooftopDay& day : toldStories()) {
        const RooftopStory story = *HouseTopStoryData::readStory(day);
        for (const StoryOption option : {StoryOption::A, StoryOption::B}) {
            // A story without a question has a single course, so the second round is left out.
            if (option == StoryOption::B && !story.asks()) break;
            tellOn(day);
            game.open(Screens::rooftopStory()).wait(1);
            // For a story of steps 0 to 10 with the question at 6 and the second reply at 8,
            // option A plays 0 to 7, and option B plays 0 to 5 and then 8 to 10. Without a
            // question the end is simply the last step.
            const int last = static_cast<int>(story.script.steps.size()) - 1;
            const int first = option == StoryOption::A ? story.question : story.reply;
            const int end = story.asks() && option == StoryOption::A ? story.reply - 1 : last;
            for (int step = 0; step <= end; ++step) {
                // Moves the loop's own counter from the common part to the chosen reply; for
                // option A this leaves it where it is.
                if (story.asks() && step == story.question) step = first;
                game.waitUntil([&] { return game.showsText(stepKey(day, step)); }, 3);
                expectInside(HouseTopStoryData::lineOf(day, step), {780, 120});
                finishLine(game, kAnywhere).wait(0.2);
                // Leaves the last line untouched, so that the tap after the loop is the one that
                // ends the story.
                if (step == end) break;
                game.tap(kAnywhere);
                if (story.asks() && step + 1 == story.question) {
                    // The options answer only after 0.8 s, and this wait also gives both of them
                    // time to stand on the screen while their boxes are measured.
                    game.wait(1);
                    for (const StoryOption each : {StoryOption::A, StoryOption::B})
                        expectInside(HouseTopStoryData::optionOf(day, each), {480, 90});
                    game.tap(option == StoryOption::A ? kOptionA : kOptionB);
                }
            }
            game.tap(kAnywhere).wait(0.5);
            EXPECT_EQ(game.scene(), "SceneHouseStory") << "the award is shown before the rooftop opens";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RooftopStory, ToldRooftopStory, testing::Values(0, 1));

}  // namespace
