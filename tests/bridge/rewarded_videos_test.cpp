/*
 * Follows a rewarded video from the request through the host to the payout on a live screen, and
 * checks the limits that refuse one. The fixture loads a game, `plays` tells whether a request got
 * as far as the host, and `showsWait` looks for the refusal that names the seconds. A finished
 * video starts a wait, so tests let time pass between requests unless the wait is what they check.
 */
#include "bridge/rewarded_videos.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bridge/live_screens.h"
#include "data/player_records.h"
#include "tests/driver/driver.h"
#include "ui/texts.h"
#include "ui/wait_overlay.h"

namespace {

using AdAndAnalysis::PlayAdsVideo;
using enum ADSVIDEO_TYPE_ENUM;
using testing::ElementsAre;

class RewardedVideos : public testing::Test {
protected:
    RewardedVideos() { game.wait(2); }

    // Whether the request reached the host.
    bool plays(ADSVIDEO_TYPE_ENUM kind) {
        // Older events are dropped first, so the count covers this request alone. The new ones are
        // left in place for a test to read afterwards.
        game.host().takeEvents();
        PlayAdsVideo(kind);
        return game.host().events().videos > 0;
    }
    bool showsWait(int seconds) {
        return game.step(10).showsWords(mainText("Ads_WaitFail_Info_Language").with(seconds).words);
    }

    Driver game = Driver::loaded();
};

TEST_F(RewardedVideos, EachKindIsCountedAndPaidByItsOwnScreen) {
    const std::pair<LiveScreen*, int> screens[] = {
        {&Scene_Game_Over_This, 0}, {&Scene_Cloth_Shop_This, 1}, {&Scene_Home_This, 2},         {&Scene_Game_This, 3},
        {&Scene_Home_Task_This, 4}, {&Scene_Home_Agate_This, 6}, {&Scene_Home_Task_Gs_This, 8}, {&Scene_Gs_This, 9},
    };
    std::vector<int> paid;
    // The kind is captured by value because the callbacks run long after the loop has ended.
    for (const auto& [screen, kind] : screens) screen->set(game.add(make()), [&paid, kind] { paid.push_back(kind); });

    for (const int kind : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        EXPECT_TRUE(plays(ADSVIDEO_TYPE_ENUM{kind})) << kind;
        game.wait(6);
    }
    // Kind 5 plays but has no screen here, so it pays nobody. Of the nine videos, seven count
    // towards the day.
    EXPECT_THAT(paid, ElementsAre(0, 1, 2, 3, 4, 6, 8, 9));
    EXPECT_EQ(game.savedInt("Int_Ads_Video_Day_Play_Num"), 7);
    EXPECT_EQ(game.savedInt("Int_Ads_Id_1_Sum_Limit"), 1);
    EXPECT_EQ(game.savedInt("Int_Ads_Id_3_Sum_Limit"), 1);
}

TEST_F(RewardedVideos, TheRewardComesUnderTheOverlayAndNeverToAScreenThatHasGone) {
    int paid = 0;
    Handle screen = game.add(make());
    Scene_Game_This.set(screen, [&] { ++paid; });
    PlayAdsVideo(Rescue);
    game.wait(0.6);
    EXPECT_EQ(paid, 0);
    // The payout falls between 0.6 and 0.75 seconds, and the overlay goes between 0.75 and 0.9.
    EXPECT_TRUE(game.wait(0.15).has<PayShieldLayer>());
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(game.wait(0.15).has<PayShieldLayer>());

    game.wait(5);
    PlayAdsVideo(Rescue);
    screen.remove();
    game.wait(1);
    EXPECT_EQ(paid, 1);
    // The second video counts for the day although its screen had gone and nothing was paid.
    EXPECT_EQ(PublicDataBase.VideosToday, 2);
}

TEST_F(RewardedVideos, TheDailyLimitSparesTheTasksButTheClickLimitDoesNot) {
    PublicDataBase.VideosToday = 60;
    EXPECT_FALSE(plays(DoubleCoins));
    EXPECT_TRUE(game.step(10).showsText("Ads_Limit"));
    EXPECT_TRUE(plays(DailyTask));

    for (int click = 0; click < 11; ++click) AdAndAnalysis::VideoPlayClickSum();
    // This lets the wait after the last video pass, so the refusal below comes from the clicks.
    game.wait(6);
    EXPECT_FALSE(plays(NightDailyTask));
}

TEST_F(RewardedVideos, APayoutAndAFailureEachStartAWait) {
    PlayAdsVideo(Rescue);
    game.wait(1.7);
    EXPECT_FALSE(plays(Rescue));
    EXPECT_TRUE(showsWait(2));

    game.wait(5).host().videoSucceeds = false;
    EXPECT_TRUE(plays(Rescue));
    game.wait(10);
    // The three are the request refused during the wait, the failed video and this one, so refused
    // requests count too.
    EXPECT_FALSE(plays(Rescue));  // the third request without a payout
    EXPECT_THAT(game.host().events().messages, ElementsAre(5));
    EXPECT_FALSE(plays(Rescue));
    EXPECT_TRUE(showsWait(5));
    EXPECT_EQ(PublicDataBase.VideosToday, 1);

    // Setting the clock back an hour must not stretch the wait by an hour; it ends it.
    game.clock().advance(-3600);
    EXPECT_TRUE(plays(Rescue));
}

}  // namespace
