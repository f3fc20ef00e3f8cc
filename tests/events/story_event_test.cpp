// The festival's story screen as the player uses it: chapters bought with the festival's money and told, replayed,
// the screen back on the home screen after each story, and the five boxes along the way.
#include "events/story_event_screen.h"

#include <gtest/gtest.h>

#include "data/player_records.h"
#include "data/scene_info.h"
#include "home/scene_home.h"
#include "story/scene_story_activity.h"
#include "tests/driver/sight.h"
#include "tests/events/at_event.h"
#include "tests/story/reading.h"
#include "ui/sound.h"

namespace {

// How many chapters are bought, and so also the index of the one on sale, since pages count from
// 0: with 3 bought, page 3 carries the price.
constexpr std::string_view kChapters = "Int_Story_Activity_Id_6";
constexpr std::string_view kCounter = "Int_Game_Data_Save_Inter";
constexpr Point kAnywhere{780, 400};
constexpr std::string_view kLeft = "UI_Layer_Activity/Btn_Left_0.png", kRight = "UI_Layer_Activity/Btn_Right_0.png";
constexpr Point kBoxes[] = {{168, 218}, {294, 218}, {421, 218}, {545, 218}, {670, 218}};  // on the panel

std::string chapterName(int chapter) { return engine::fill("Activity_6_Name_%d", chapter); }
std::string boxKey(int box) { return engine::fill("Bool_Game_Activity_6_Award_%d", box); }

// The spots are in the panel's own coordinates, so each goes through worldPoint of the panel's
// picture before the tap. The wait gives a bubble time to open or close before the caller looks.
Driver& tapBox(Driver& game, int box) {
    return game.tap(game.picture("ActivityNode.png")->worldPoint(kBoxes[box])).wait(0.6);
}

// Adds no wait of its own: a caller steps one frame to look at the save right after the payment,
// or waits for what follows.
Driver& buy(Driver& game, int price) { return game.tap(chapterPrice(price)); }

Driver atFestival(std::vector<SavedValue> save, int lastPlayed = 0) {
    return atEvent("2026-03-04", "Btn_Activity_Id_6", std::move(save), lastPlayed);
}

}  // namespace

// With a chapter on sale the screen opens on it and not on the one last played: 3 bought and 0
// played opens page 3. With all ten bought it opens on the last played, here 7, and page 9 is the
// end.
TEST(StoryEvent, ThePagesRunFromTheFirstChapterToTheOneOnSale) {
    const struct {
        int bought, lastPlayed;
        int opensOn;     // the page first shown
        int rightUntil;  // the last page the right arrow reaches
        int price;       // on the buy button, or 0 for none
    } cases[] = {
        {0, 0, 0, 0, 10},
        {3, 0, 3, 3, 35},
        {10, 7, 7, 9, 0},
    };
    for (const auto& [bought, lastPlayed, opensOn, rightUntil, price] : cases) {
        auto game = atFestival({{kFestivalMoney, 5}, {kChapters, bought}}, lastPlayed);
        SCOPED_TRACE(bought);
        EXPECT_TRUE(game.showsText(chapterName(opensOn)));
        EXPECT_EQ(game.shows(kLeft), opensOn > 0);
        if (price > 0) {
            EXPECT_TRUE(buyShown(price));
        }
        EXPECT_EQ(game.hasButton("Story_Play"), price == 0);

        // One press for each page, so the walk ends on page 0: three presses from page 3, none if
        // the screen opened there.
        for (int page = opensOn; page > 0; --page) game.press(kLeft).wait(0.1);
        EXPECT_TRUE(game.showsText(chapterName(0)));
        EXPECT_FALSE(game.shows(kLeft));
        EXPECT_EQ(game.shows(kRight), rightUntil > 0);
        // A bought first chapter can be replayed; with nothing bought it is itself the one on sale
        // and has a price in place of the play button.
        EXPECT_TRUE(game.hasButton("Story_Play") || bought == 0);
        for (int page = 0; page < rightUntil; ++page) game.press(kRight).wait(0.1);
        EXPECT_TRUE(game.showsText(chapterName(rightUntil)));
        EXPECT_FALSE(game.shows(kRight)) << "no page past the chapter on sale";
        EXPECT_EQ(game.hasButton("Story_Play"), bought == 10);
    }
}

TEST(StoryEvent, AChapterBoughtIsToldAndTheScreenComesBackForTheNext) {
    auto game = atFestival({{kFestivalMoney, 100}});
    // One frame is enough for the money and the count to be saved, so the purchase does not hang
    // on the story being told to its end.
    buy(game, 10).step();
    EXPECT_EQ(game.savedInt(kFestivalMoney), 90);
    EXPECT_EQ(game.savedInt(kChapters), 1);
    game.waitFor<Scene_Story_Activity>(3);
    // Taps only if the first line is not up yet, as a needless tap could move the story past it.
    EXPECT_TRUE(game.showsText("Story_0_Step_0") || game.wait(1).tap(kAnywhere).wait(0.6).showsText("Story_0_Step_0"));

    game.press("Btn_Break_Skip.png").waitFor<SceneHome>(5).wait(2);
    ASSERT_EQ(game.findAll<UI_Layer_Activity>().size(), 1u) << "the screen opens again by itself";
    EXPECT_TRUE(game.showsText(chapterName(1)));
    EXPECT_TRUE(buyShown(15));
    EXPECT_TRUE(game.showsWords("90")) << "the home's balance";

    // The first chapter again, from its page.
    game.press(kLeft).wait(0.1).press("Story_Play").step();
    EXPECT_EQ(DataServerData.ActivityViewChapter, 0);
    game.waitFor<Scene_Story_Activity>(3).wait(1).press("Btn_Break_Skip.png").waitFor<SceneHome>(5).wait(2);
    // Chapter 0 was just told, yet the screen opens on chapter 1, the one on sale.
    EXPECT_TRUE(game.showsText(chapterName(1)));
    EXPECT_EQ(game.savedInt(kFestivalMoney), 90) << "a replay is free";
    EXPECT_EQ(game.savedInt(kChapters), 1);
}

// The last line and the skip button, touched in the same frame, end the story once: one screen comes back.
TEST(StoryEvent, TheLastTouchAndTheSkipTogetherEndTheStoryOnce) {
    auto game = atFestival({{kFestivalMoney, 10}});
    buy(game, 10);
    game.waitFor<Scene_Story_Activity>(3).wait(1);
    for (int taps = 0; !game.showsText("Story_0_Step_16") && taps < 100; ++taps) game.tap(kAnywhere).wait(0.55);
    finishLine(game);
    const engine::Button* skip = game.button("Btn_Break_Skip.png");
    ASSERT_TRUE(skip);
    // Copied out before the touches: the first of them may end the story, and nothing from here on
    // reads the button again.
    const Point skipAt = skip->worldBox().centre();
    // Both fingers are down before either lifts, so the skip has already begun when the first
    // release ends the last line.
    game.down(1, kAnywhere).down(2, skipAt).up(1, kAnywhere).up(2, skipAt);
    // The extra seconds give a second screen, if one were asked for, the time to appear and be
    // counted.
    game.waitFor<SceneHome>(5).wait(3);
    EXPECT_EQ(game.findAll<UI_Layer_Activity>().size(), 1u);
    EXPECT_EQ(game.savedInt(kChapters), 1);
}

TEST(StoryEvent, TooLittleMoneyBuysNothing) {
    auto game = atFestival({{kFestivalMoney, 34}, {kChapters, 3}});
    // Clears the sounds so far, so that the refusal found below belongs to this tap.
    game.host().takeEvents();
    buy(game, 35).wait(1.5);
    EXPECT_TRUE(game.host().played(static_cast<int>(Sound::Refused)));
    EXPECT_EQ(game.scene(), "SceneHome");
    EXPECT_EQ(game.savedInt(kFestivalMoney), 34);
    EXPECT_EQ(game.savedInt(kChapters), 3);
}

TEST(StoryEvent, TheTenthChapterSendsTheNextVisitBackToTheFirst) {
    auto game = atFestival({{kFestivalMoney, 100}, {kChapters, 9}}, 6);
    buy(game, 100).step();
    EXPECT_EQ(game.savedInt(kChapters), 10);
    // The purchase itself puts this at 0 in place of the 6 played last. With nothing left on sale
    // the screen opens by this number, hence on the first page.
    EXPECT_EQ(DataServerData.ActivityViewChapter, 0);
    // A chapter whose lines are not there yet ends at once.
    if (game.wait(2).has<Scene_Story_Activity>()) game.wait(1).press("Btn_Break_Skip.png");
    game.waitFor<SceneHome>(5).wait(2);
    EXPECT_TRUE(game.showsText(chapterName(0)));
    EXPECT_TRUE(game.hasButton("Story_Play"));
    EXPECT_FALSE(buyShown(100));
}

TEST(StoryEvent, ABoxShowsItsPrizeUntilItIsDueAndThenGivesItOnce) {
    auto game = atFestival({{kChapters, 5}, {kCounter, 3}});
    // Five bought chapters read as 5/6 and 5/10 where a box asks for more, but as 4/4 where the
    // need is met: the count stops at the need.
    EXPECT_TRUE(game.showsWords("5/6"));
    EXPECT_TRUE(game.showsWords("4/4"));
    EXPECT_TRUE(game.showsWords("5/10"));
    EXPECT_FALSE(game.shows("Get_6_2.png"));
    // A box not yet due only shows its bubble: a tap on another box moves the bubble there, a
    // second tap on the same box closes it, and nothing is marked as taken.
    tapBox(game, 2);
    EXPECT_TRUE(game.shows("Get_6_2.png")) << "what the box holds";
    tapBox(game, 3);
    EXPECT_FALSE(game.shows("Get_6_2.png")) << "one bubble at a time";
    EXPECT_TRUE(game.shows("Get_6_3.png"));
    tapBox(game, 3);
    EXPECT_FALSE(game.shows("Get_6_3.png"));
    EXPECT_FALSE(game.savedBool(boxKey(2)));

    // Box 1 is due: it opens, gives its decoration, and then nothing more.
    EXPECT_EQ(game.count("Award_6_Open.png"), 0);
    tapBox(game, 1);
    EXPECT_TRUE(game.savedBool(boxKey(1)));
    EXPECT_TRUE(game.savedBool("Bool_Deco_Kind_14_Index_8"));
    // The decoration has to reach the running game's table as well as the save, or this run would
    // not know of it.
    EXPECT_TRUE(DataSceneInfo.DecoOwned[14][8]);
    EXPECT_EQ(game.savedInt(kCounter), 4);
    EXPECT_EQ(game.count("Award_6_Open.png"), 1);
    game.wait(2.5);
    tapBox(game, 1).wait(2);
    EXPECT_EQ(game.savedInt(kCounter), 4);
    EXPECT_FALSE(game.shows("Get_6_1.png"));
}

TEST(StoryEvent, EachEventsBoxesGiveFromItsOwnTable) {
    const struct {
        int activity, box;
        // Empty for activity 10, and for box 5, one past the last of the five boxes: there is no
        // value, and no other box's decoration in its place.
        std::optional<StoryEvent::Decoration> gives;
    } cases[] = {
        {0, 0, {{1, 4}}}, {1, 3, {{1, 6}}},      {2, 4, {{2, 7}}},     {3, 1, {{14, 7}}},
        {6, 2, {{1, 9}}}, {10, 0, std::nullopt}, {6, 5, std::nullopt},
    };
    for (const auto& [activity, box, gives] : cases) {
        const auto decoration = StoryEvent::boxDecoration(activity, box);
        // An ASSERT, since the comparison below reads through both optionals and must not be
        // reached when only one holds a value.
        ASSERT_EQ(decoration.has_value(), gives.has_value()) << activity << " box " << box;
        if (gives) {
            EXPECT_EQ(std::pair(decoration->kind, decoration->item), std::pair(gives->kind, gives->item));
        }
    }
}

// The event button's red dot asks for a visit to a new event, a box to open or a chapter that can be paid; a visit
// to the clothing event clears its dot for good.
TEST(EventButtonDot, ComesBackByItsRules) {
    // Int_Activity_Hint_Id names the event already visited, which takes newness out of the case.
    // What is left turns on one step: 9 against the first chapter's price of 10, or box 0, due
    // with 2 chapters, taken or not.
    const struct {
        std::string_view date, caption;
        std::vector<SavedValue> save;
        bool dotted;
    } cases[] = {
        {"2026-03-04", "Btn_Activity_Id_6", {}, true},
        {"2026-03-04", "Btn_Activity_Id_6", {{"Int_Activity_Hint_Id", 6}, {kFestivalMoney, 9}}, false},
        {"2026-03-04", "Btn_Activity_Id_6", {{"Int_Activity_Hint_Id", 6}, {kFestivalMoney, 10}}, true},
        {"2026-03-04", "Btn_Activity_Id_6", {{"Int_Activity_Hint_Id", 6}, {kChapters, 2}}, true},
        {"2026-03-04", "Btn_Activity_Id_6", {{"Int_Activity_Hint_Id", 6}, {kChapters, 2}, {boxKey(0), true}}, false},
        {"2026-05-20", "Btn_Activity_Id_9", {}, true},
        {"2026-05-20", "Btn_Activity_Id_9", {{"Int_Activity_Hint_Id", 9}}, false},
    };
    for (const auto& [date, caption, save, dotted] : cases) {
        auto saved = save;
        saved.emplace_back("Bool_Clear_Home_Func_0", true);
        auto game = atHome({.save = std::move(saved), .date = std::string(date)});
        EXPECT_EQ(eventButtonDotted(game, caption), dotted) << caption << " with " << save.size() << " values";
    }
    // A first visit clears what only newness asked for.
    for (std::string_view date : {"2026-03-04", "2026-05-20"}) {
        const std::string caption = date == "2026-03-04" ? "Btn_Activity_Id_6" : "Btn_Activity_Id_9";
        // With no money and no chapters saved by this test, newness is the one reason for a dot,
        // so the visit alone must clear it.
        auto game = atEvent(date, caption);
        game.press("Btn_Clear.png").wait(1);
        EXPECT_FALSE(eventButtonDotted(game, caption)) << date;
    }
}
