/*
 * Checks how free play draws its restaurants and works out its odds. The fixture stores the number
 * of finished restaurants, relaunches so that the records load it, and starts the draw for a mode;
 * play then alternates between noting the current restaurant and counting it as played, which
 * draws the next. Restaurants marked as not cleared in the store drop out of the pool.
 */
#include "data/free_play.h"

#include <set>

#include "tests/data/data_fixture.h"

using namespace DataLevelRead;

namespace {

class FreePlay : public DataFixture {
protected:
    void begin(Mode mode, int finishedRestaurants) {
        save({{"Int_Game_Scene_Id", finishedRestaurants}});
        relaunch();
        // Set after the relaunch, which resets the records and would lose the mode, and before the
        // draw, which depends on it.
        DataSceneInfo.PlayMode = mode;
        SetInitRandLevelFunc();
    }

    // The restaurants of so many won levels.
    static std::vector<int> play(int levels) {
        // Fetched once although the restaurant changes with every draw, so state.restaurant has to
        // refer to the live record; a copy would repeat the first one forever.
        const FreePlayState state = freePlayState(DataSceneInfo.PlayMode);
        std::vector<int> played;
        while (std::ssize(played) < levels) {
            played.push_back(state.restaurant);
            SetCountRandLevelFunc(state.restaurant);
        }
        return played;
    }
};

TEST_F(FreePlay, OddsGrowWithPoolDifficultyAndPlayKindsUpToTheirCaps) {
    using enum Difficulty;
    // The coin bonus starts at 0, 5 or 7.5 by difficulty and gains 2.5 for each play kind: Hard
    // with two kinds gives 5 + 2 * 2.5 = 10. For Normal with 5 of 5, silk is 26 + 5 * 4 = 46.
    const struct {
        FreePlaySetup setup;
        float jade, silk, luxury, coinBonus;
    } cases[] = {
        {{Normal, 5, 5, 0}, 9, 46, 0, 0},
        {{Normal, 11, 11, 3}, 15, 100, 0, 7.5},
        {{Normal, 20, 5, 0}, 7.857f, 41.429f, 0, 0},
        {{Hard, 8, 8, 2}, 17, 75, 7.5, 10},
        {{Hard, 14, 10, 0}, 16.5, 67, 4.5, 5},
        {{Hard, 20, 1, 0}, 7.5, 40, 0, 5},
        {{Hard, 32, 32, 3}, 20, 90, 10, 12.5},
        {{Top, 13, 12, 1}, 21.25, 76, 9.5, 10},
        {{Top, 20, 15, 3}, 22.5, 87.5, 12.5, 15},
    };
    for (const auto& [setup, jade, silk, luxury, coinBonus] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", setup.pooledRestaurants, setup.finishedRestaurants));
        const FreePlayOdds odds = freePlayOdds(setup);
        EXPECT_NEAR(odds.jade, jade, 0.001);
        EXPECT_NEAR(odds.silk, silk, 0.001);
        EXPECT_NEAR(odds.luxury, luxury, 0.001);
        // Compared exactly, since multiples of 2.5 have no rounding error in binary.
        EXPECT_EQ(odds.coinBonus(), coinBonus);
    }
}

TEST_F(FreePlay, EachModeLoadsTheOddsOfItsOwnSetup) {
    save({{"Int_Game_Scene_Id", 13}, {"Int_Level_Kind_1_Diff", 2}, {"Bool_Game_Scene_Play_Kind_2_Tz", true}});
    relaunch();
    expectSaved(
        {{"Int_Game_Scene_BabyDds_Ys", 15}, {"Int_Game_Scene_Sichou_Tz", 76}, {"Int_Game_Scene_Sichou_Tv_Tz", 9}});
    EXPECT_EQ(DataGameKitchenData.YsCoinBonus, 0);
    // Difficulty 2 is the top one with 7.5, and the one play kind switched on adds 2.5. The money
    // mode takes no share in either.
    EXPECT_EQ(DataGameKitchenData.TzCoinBonus, 10);
    EXPECT_EQ(TzExpendMoney(), 800);
}

TEST_F(FreePlay, DrawsEveryPooledRestaurantAndNoneTwiceRunning) {
    // Kind 0 belongs to the money mode and kind 1 to the challenge, so restaurant 2 has to be
    // taken out of both.
    save({{"Bool_Level_Kind_0_Clear_2", false}, {"Bool_Level_Kind_1_Clear_2", false}});
    for (const Mode mode : {Mode::Money, Mode::Challenge}) {
        begin(mode, 6);
        const std::vector<int> played = play(200);
        EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
        EXPECT_EQ(std::set(played.begin(), played.end()), (std::set{0, 1, 3, 4, 5}));
    }
    expectSaved({{"Int_Game_Scene_Id_Tz", DataSceneInfo.TzSceneId}});
}

TEST_F(FreePlay, TheMoneyModeRepeatsNothingUntilFourFifthsHaveBeenPlayed) {
    begin(Mode::Money, 30);
    // Four fifths of 30 are 24, so 48 draws make two full rounds. A restaurant may return in the
    // second round, and the draw counts are back at 0 after it.
    const std::vector<int> played = play(48);
    EXPECT_EQ(std::set(played.begin(), played.begin() + 24).size(), 24u);
    EXPECT_EQ(std::set(played.begin() + 24, played.end()).size(), 24u);
    EXPECT_THAT(DataServerData.YsDrawCount, testing::Each(0));
}

TEST_F(FreePlay, TheSmallestPoolsStillGiveARestaurant) {
    begin(Mode::Money, 0);
    EXPECT_EQ(play(2), (std::vector{0, 0}));
    // Scripted before begin, which makes the first draw. With two restaurants, the ban on repeats
    // then forces 1, 0, 1, 0; with a single one left, the ban has to give way.
    dice.script({1});
    begin(Mode::Money, 2);
    EXPECT_EQ(play(4), (std::vector{1, 0, 1, 0}));
    save({{"Bool_Level_Kind_0_Clear_1", false}});
    begin(Mode::Money, 2);
    EXPECT_EQ(play(2), (std::vector{0, 0}));
}

}  // namespace
