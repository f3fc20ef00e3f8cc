/*
 * Checks how vitality grows over time spent away, by moving a test clock and relaunching the game.
 * The cases share one rhythm: a point every 360 seconds up to a full 10, with the countdown
 * holding the seconds to the next point.
 */
#include "data/vitality.h"

#include "tests/data/data_fixture.h"

using namespace DataLevelRead;

namespace {

class Vitality : public DataFixture {
protected:
    static void leaveWith(int points, int countdown) {
        DataSceneInfo.Vitality = points;
        DataSceneInfo.VitalityCountdown = countdown;
        // The fields were set directly, so adding zero points passes them through the game's own
        // code before the relaunch.
        VitAddNumData(0);
    }
    void returnAfter(int seconds) {
        // The clock has to move before the relaunch, so that the game comes back to a later time.
        clock.advance(seconds);
        relaunch();
        VitDiffTimeSec();
    }
    static std::pair<int, int> state() { return {DataSceneInfo.Vitality, DataSceneInfo.VitalityCountdown}; }
};

TEST_F(Vitality, GrowsBackWhileTheGameIsClosed) {
    const struct {
        int points, countdown, away;
        std::pair<int, int> after;
    } cases[] = {
        {7, 300, 100, {7, 200}},   {7, 100, 100, {8, 360}},        {2, 100, 1000, {5, 180}},
        {7, 100, 1000, {10, 360}}, {0, 360, 9'000'000, {10, 360}},
    };
    for (const auto& [points, countdown, away, after] : cases) {
        leaveWith(points, countdown);
        returnAfter(away);
        EXPECT_EQ(state(), after) << away;
        returnAfter(0);
        EXPECT_EQ(DataSceneInfo.Vitality, after.first) << "the same time counts once";
    }
}

TEST_F(Vitality, AClockSetBackTakesNothingAwayAndGrowthGoesOnFromThere) {
    leaveWith(7, 300);
    // This is a day and 100 seconds back. The next 300 seconds must still earn the point, so
    // growth is measured from the earlier time.
    returnAfter(-86'500);
    EXPECT_EQ(state(), std::pair(7, 300));
    returnAfter(300);
    EXPECT_EQ(state(), std::pair(8, 360));
}

TEST_F(Vitality, ARewardAboveFullIsKeptAndTheCountdownStartsWhenItIsSpent) {
    leaveWith(8, 20);
    VitAddNumData(6);
    returnAfter(5000);
    EXPECT_EQ(DataSceneInfo.Vitality, 14);
    // 14 - 5 = 9 is below full again, so a fresh 360 starts, and 10 seconds later it shows 350,
    // not a remnant of the old 20.
    VitAddNumData(-5);
    returnAfter(10);
    EXPECT_EQ(state(), std::pair(9, 350));
}

TEST_F(Vitality, IsLeftAloneUntilTheSaveIsLoaded) {
    save({{"Int_Game_Vit_Value", 9}});
    VitDiffTimeSec();
    expectSaved({{"Int_Game_Vit_Value", 9}});
}

}  // namespace
