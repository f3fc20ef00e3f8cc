// The track of video rewards, opened from the home screen and played through its buttons.
#include "meta/ad_track.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bridge/rewarded_videos.h"
#include "tests/home/at_home.h"
#include "ui/panels/reward_popup.h"
#include "ui/sound.h"

namespace {

constexpr std::string_view kCoins = "Int_Game_Money_Value";
constexpr std::string_view kAgates = "Int_Agate_Play_Ads_Sum";
constexpr Point kBeside{280, 300};  // of the track's panel

std::string boxKey(int box) { return engine::fill("Int_Agate_Box_%d_State", box); }

// On the home screen, past the wait for a first video, with the track open.
Driver atTrack(std::vector<SavedValue> save = {}) {
    save.emplace_back("Bool_Clear_Home_Func_0", true);
    auto game = atHome({.save = std::move(save)});
    game.wait(2).press("Btn_Right_Id_1").wait(1);
    return game;
}

// The coin popup goes at the first tap after it has settled.
Driver& collect(Driver& game) { return game.wait(1).tap(kBeside).wait(1); }
// A video, its coins collected, and the wait that the videos keep between them.
Driver& watchVideo(Driver& game) {
    // The reward popup comes up during this wait, and collect needs it there to tap it away.
    game.press("Name_Agate").wait(1.5);
    return collect(game).wait(3);
}

Button* box(int index) {
    auto boxes = sight::pictures("UI_Layer_Agate/Btn_Awary.png");
    // The boxes are sorted by x so that the test does not lean on the order in which pictures are
    // found: index 0 is the leftmost. An index past the last box throws from at.
    std::ranges::sort(boxes, {}, [](const Sprite* button) { return button->worldBox().origin.x; });
    return dynamic_cast<Button*>(boxes.at(index));
}

float barPercent(const Driver& game) { return dynamic_cast<ProgressTimer*>(game.picture("Pro_Bar.png"))->percent(); }

int readyBoxes(const Driver& game) { return game.count("UI_Layer_Agate/Get.png"); }

}  // namespace

TEST(AdTrack, TheDaysFirstAgateIsFreeAndItsCoinsAreCreditedBeforeThePopupIsTouched) {
    auto game = atTrack({{kCoins, 100}, {"Int_Game_Data_Save_Inter", 7}});
    EXPECT_FALSE(game.hasButton("Name_Agate"));
    EXPECT_FLOAT_EQ(barPercent(game), 0);

    // One step only, so the coins must already be in the save while the popup is still untouched:
    // 100 and 1200 make 1300.
    game.press("Name_Free").step();
    EXPECT_EQ(game.savedInt(kCoins), 1300);
    EXPECT_EQ(game.savedInt(kAgates), 1);
    EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), 8);
    // The free agate asks for no video and uses none of the day's sixty, so 60 are still left at
    // the end.
    EXPECT_EQ(game.host().events().videos, 0);
    EXPECT_EQ(game.savedInt("Int_Ads_Video_Day_Play_Num"), 0);
    EXPECT_TRUE(game.showsWords("1200"));
    EXPECT_FLOAT_EQ(barPercent(game), 8);
    EXPECT_TRUE(game.showsWords("1"));

    game.wait(0.5).tap(kBeside).wait(0.5);
    EXPECT_TRUE(game.has<RewardPopup>()) << "a tap before the popup has settled";
    // The tap inside collect closes the popup; the extra one must neither pay again nor close the
    // track, whose button is looked for below.
    collect(game).tap(kBeside).wait(1);
    EXPECT_FALSE(game.has<RewardPopup>());
    EXPECT_TRUE(game.showsWords("1300")) << "the balance at home";
    EXPECT_EQ(game.savedInt(kCoins), 1300);
    EXPECT_FALSE(game.hasButton("Name_Free"));
    EXPECT_TRUE(game.hasButton("Name_Agate"));
    EXPECT_TRUE(game.showsWords("60 left"));
}

TEST(AdTrack, EachVideoAddsAnAgateAndTheBoxesOpenAtThreeSixNineTwelveAndFifteen) {
    // Starting at one agate skips the free one, so that each round of the loop plays a video.
    auto game = atTrack({{kAgates, 1}});
    // The bar is not a plain share of fifteen: 3 agates give 21 percent instead of 20, and 14 give
    // 90. From 15 on it stays full.
    const std::pair<int, float> bar[] = {{3, 21}, {6, 39}, {14, 90}, {15, 100}, {16, 100}};
    for (int agates = 2; agates <= 16; ++agates) {
        watchVideo(game);
        ASSERT_EQ(game.savedInt(kAgates), agates);
        // A box opens with each third agate, and whole division drops the rest: 8 agates open 2
        // boxes, 9 open 3. The cap holds the result to the boxes there are.
        const int ready = std::min(agates / 3, kAdTrackBoxes);
        EXPECT_EQ(readyBoxes(game), ready) << agates;
        // State 0 is locked and 1 is ready; a claimed box has 2, as the next test shows.
        for (int index = 0; index < kAdTrackBoxes; ++index)
            EXPECT_EQ(game.savedInt(boxKey(index)), index < ready ? 1 : 0) << agates << " agates, box " << index;
        for (const auto& [at, percent] : bar) {
            if (agates == at) {
                EXPECT_FLOAT_EQ(barPercent(game), percent) << agates;
            }
        }
    }
    // Agates 2 to 16 are fifteen videos at 1200 coins each, 18000 in all, and 60 less 15 leaves
    // 45.
    EXPECT_EQ(game.savedInt(kCoins), 15 * 1200);
    EXPECT_EQ(game.savedInt("Int_Ads_Video_Day_Play_Num"), 15);
    EXPECT_TRUE(game.showsWords("45 left"));
    EXPECT_TRUE(game.showsWords("16"));
}

TEST(AdTrack, AReadyBoxClaimsEveryReadyBoxInOnePaymentAndTheOthersOnlyClick) {
    auto game = atTrack({{kAgates, 9}, {boxKey(0), 1}, {boxKey(1), 1}, {boxKey(2), 1}});
    EXPECT_EQ(readyBoxes(game), 3);

    game.tap(box(3)).wait(1);
    EXPECT_FALSE(game.has<RewardPopup>()) << "a box still locked";

    // The third box is tapped, yet all three ready ones are paid together: 4000 coins in one
    // popup, and each goes from state 1 to 2.
    game.tap(box(2)).step();
    EXPECT_EQ(game.findAll<RewardPopup>().size(), 1);
    EXPECT_TRUE(game.showsWords("4000"));
    EXPECT_EQ(game.savedInt(kCoins), 4000);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(game.savedInt(boxKey(index)), 2) << index;
    EXPECT_EQ(game.savedInt(boxKey(3)), 0);
    collect(game);
    EXPECT_EQ(readyBoxes(game), 0);
    EXPECT_EQ(game.count("Baby_Clear.png"), 3);

    // Drops what was recorded so far, so that the click found below belongs to this tap.
    game.host().takeEvents();
    game.tap(box(0)).wait(1);
    EXPECT_FALSE(game.has<RewardPopup>()) << "a box already claimed";
    EXPECT_TRUE(game.host().played(static_cast<int>(Sound::Click)));
    EXPECT_EQ(game.savedInt(kCoins), 4000);
}

TEST(AdTrack, ClaimedBoxesStayClaimedWhenTheTrackOpensAgain) {
    auto game = atTrack({{kAgates, 7}, {boxKey(0), 2}, {boxKey(1), 1}});
    EXPECT_EQ(game.count("Baby_Clear.png"), 1);
    EXPECT_EQ(readyBoxes(game), 1);
    // The video makes 8 agates, still enough for two boxes, and the update must not turn the
    // claimed first box back to ready.
    watchVideo(game);
    EXPECT_EQ(game.savedInt(boxKey(0)), 2);
    EXPECT_EQ(game.savedInt(boxKey(1)), 1);
}

TEST(AdTrack, ASaveWithANegativeCountOpensAnEmptyTrack) {
    // Both values are out of range. The negative count is taken as 0, so the free agate makes 1
    // and not -2, and a state of 7 counts as neither ready nor claimed.
    auto game = atTrack({{kAgates, -3}, {boxKey(0), 7}});
    EXPECT_TRUE(game.hasButton("Name_Free"));
    EXPECT_FLOAT_EQ(barPercent(game), 0);
    EXPECT_EQ(readyBoxes(game) + game.count("Baby_Clear.png"), 0);
    game.press("Name_Free").step();
    EXPECT_EQ(game.savedInt(kAgates), 1);
}

TEST(AdTrack, NoVideoIsAskedForPastFiftyAgatesOrSixtyVideosADay) {
    // Each case sits at just one of the two limits: 50 agates with only 10 videos used, so that 50
    // are left, and 20 agates with all 60 videos used. The hint tells which limit was met.
    const struct {
        int agates, videos;
        const char* hint;
        const char* left;
    } cases[] = {{50, 10, "Need_More_Agate", "50 left"}, {20, 60, "Ads_Limit", "0 left"}};
    for (const auto& [agates, videos, hint, left] : cases) {
        auto game = atTrack({{kAgates, agates}, {"Int_Ads_Video_Day_Play_Num", videos}});
        EXPECT_TRUE(game.showsWords(left)) << hint;
        game.press("Name_Agate").step(10);
        EXPECT_TRUE(game.showsText(hint));
        game.wait(2);
        EXPECT_EQ(game.host().events().videos, 0) << hint;
        EXPECT_EQ(game.savedInt(kAgates), agates) << hint;
    }
}

TEST(AdTrack, TheCoinsOfAPopupStillOpenAreKeptHoweverTheGameIsLeft) {
    const struct {
        const char* way;
        std::function<void(Driver&)> leave;
    } ways[] = {
        {"killed", [](Driver& game) { game.restart(); }},
        {"two hours away", [](Driver& game) { game.background(7200).wait(2); }},
    };
    for (const auto& [way, leave] : ways) {
        auto game = atTrack({{kCoins, 100}});
        game.press("Name_Free").wait(0.3);
        ASSERT_TRUE(game.has<RewardPopup>());
        leave(game);
        EXPECT_FALSE(game.has<RewardPopup>()) << way;
        EXPECT_EQ(game.savedInt(kCoins), 1300) << way;
        EXPECT_EQ(game.savedInt(kAgates), 1) << way;
        game.open(Screens::home()).wait(1);
        EXPECT_TRUE(game.showsWords("1300")) << way;
    }
}

TEST(AdTrack, ThePetOfTheTrackAddsThirtyPercentAndSometimesDoublesIt) {
    // The pet turns 1200 into 1560, and a draw below 6 doubles that to 3120; 5 and 6 are the two
    // sides of the edge. Without the pet even a draw of 0 changes nothing.
    const struct {
        bool owned;
        int draw;
        int coins;
    } cases[] = {{false, 0, 1200}, {true, 6, 1560}, {true, 99, 1560}, {true, 5, 3120}, {true, 0, 3120}};
    for (const auto& [owned, draw, coins] : cases) EXPECT_EQ(AdTrack::agateCoins(owned, draw), coins) << draw;

    auto game = atTrack({{"Bool_Pet_10_Clear", true}});
    game.dice().script({205});
    game.press("Name_Free").step();
    EXPECT_EQ(game.savedInt(kCoins), 3120);
    EXPECT_TRUE(game.showsWords("3120"));
}

TEST(AdTrack, AVideoThatEndsAfterTheTrackHasClosedPaysNothing) {
    auto game = atTrack({{kAgates, 1}});
    // With no result set the host leaves the video unfinished, so the test can report its success
    // by hand once the track is gone.
    game.host().videoSucceeds = std::nullopt;
    game.press("Name_Agate").background(5).wait(2);
    game.press("Btn_Clear.png").wait(1);
    ASSERT_FALSE(game.hasLayer("UI_Layer_Agate"));

    AdAndAnalysis::SucceedAdsVideoAward();
    game.wait(2);
    EXPECT_FALSE(game.has<RewardPopup>());
    EXPECT_EQ(game.savedInt(kCoins), 0);
    EXPECT_EQ(game.savedInt(kAgates), 1);
}
