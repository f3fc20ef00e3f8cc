/*
 * Plays visits home on chosen dates and checks what they change in the store and the global
 * records. comeHomeOn moves the clock and then runs TimeBoolNewDay, so a test can make several
 * visits in a row while store and records carry over from one to the next. The queries for events,
 * hours and festival days are asked after such a visit and answer for its date.
 */
#include "data/calendar.h"

#include "data/activities.h"
#include "data/tasks.h"
#include "tests/data/data_fixture.h"

using namespace GameControl;

namespace {

class Calendar : public DataFixture {
protected:
    bool comeHomeOn(std::string_view date) {
        setDate(date);
        return TimeBoolNewDay();
    }
};

TEST_F(Calendar, AStampMeasuresTheTimeSinceItWasRenewedAlsoAcross2038) {
    setDate("2038-01-10");
    constexpr auto kStamp = SaveKey::kVitalityStamp;
    EXPECT_EQ(TimeGetNowTimeDiffTimeSec(kStamp), 0);
    clock.advance(20 * 86400);
    // The order of these three calls matters: GetSaveNameTimeDiffTime leaves the stamp alone,
    // while TimeGetNowTimeDiffTimeSec also renews it, so 1728000 seconds are seen twice and then
    // 0. The 20 days run past 19 January 2038, where signed 32-bit seconds end.
    EXPECT_EQ(GetSaveNameTimeDiffTime(kStamp), 20 * 86400);
    EXPECT_EQ(TimeGetNowTimeDiffTimeSec(kStamp), 20 * 86400);
    EXPECT_EQ(GetSaveNameTimeDiffTime(kStamp), 0);
}

TEST_F(Calendar, DailyValuesLastTheDayAndAreResetOnceOnTheNext) {
    save({{"Int_Ads_Video_Day_Play_Num", 4}, {"Int_Ads_Id_3_Sum_Limit", 2}, {"Int_Agate_Box_4_State", 2}});
    DataSceneInfo.FixCatStep = 10;
    DataLevelRead::SetTaskPlan(DailyTask::CatQuiz, 1);
    DataLevelRead::SetTaskPlanGs(2);

    EXPECT_FALSE(comeHomeOn("2026-03-04T08:00:00"));
    EXPECT_FALSE(comeHomeOn("2026-03-04T23:59:59"));
    // The counts were put into the store alone, so finding 4 and 2 in the record shows that a
    // visit loads them.
    EXPECT_EQ(PublicDataBase.VideosToday, 4);
    EXPECT_EQ(PublicDataBase.VideoKind3Today, 2);

    // The date decides, not the time gone by: one second after the last visit is a new day, and
    // the second after that is not.
    EXPECT_TRUE(comeHomeOn("2026-03-05T00:00:00"));
    EXPECT_FALSE(comeHomeOn("2026-03-05T00:00:01"));
    EXPECT_EQ(PublicDataBase.VideosToday + PublicDataBase.VideoKind3Today + DataServerData.TaskProgress[0], 0);
    EXPECT_EQ(DataServerData.TaskState[0], TaskStatus::Running);
    EXPECT_TRUE(DataSceneInfo.CatQuestionOpen && DataSceneInfo.SceneBoxAward && DataServerData.NewDayFlag);
    expectSaved({{"Int_Task_0_Plan", 0},
                 {"Int_Task_0_State", 0},
                 {"Int_Task_Gs_2_Plan", 0},
                 {"Int_Agate_Box_4_State", 0},
                 {"Bool_House_Top_Story", true},
                 {"Int_Game_Play_Day_Time", 1},
                 {"Int_Game_Play_Day_Time_Sum", 1}});
}

TEST_F(Calendar, PlumTokensAreRenewedOnceASundayHasPassed) {
    // Weeks begin on Monday. 2025-12-31 is a Wednesday, so Sunday 4 January still belongs to its
    // week and Monday 5 January does not, although the year changes in both cases.
    const struct {
        const char *last, *today;
        bool newWeek;
    } cases[] = {
        {"2026-03-07", "2026-03-08", false},  // Saturday to Sunday
        {"2026-03-07", "2026-03-09", true},  {"2026-03-08", "2026-03-09", true},
        {"2026-03-02", "2026-03-08", false}, {"2025-12-31", "2026-01-04", false},
        {"2025-12-31", "2026-01-05", true},  {"2028-12-31", "2029-01-01", true},  // a leap year that ends on a Sunday
    };
    for (const auto& [last, today, newWeek] : cases) {
        comeHomeOn(last);
        // Stored after the first visit, since that visit may itself start a new week and write 25
        // over the 3.
        save({{"Int_Week_MeiHua_Sum", 3}});
        comeHomeOn(today);
        EXPECT_EQ(engine::store().getInt("Int_Week_MeiHua_Sum"), newWeek ? 25 : 3) << last << " to " << today;
    }
}

TEST_F(Calendar, TheHourDecidesNightEveningAndTheRooftopStory) {
    // Night lasts from 18:00 until 06:00, and the evening is its part before midnight. A story
    // belongs to the date on which its night began: 03:00 on the 26th is still the night of the
    // 25th, four after the 21st, hence story 4.
    const struct {
        const char* moment;
        bool night, evening;
        int story;
    } cases[] = {
        {"2026-01-21T05:59:00", true, false, -1},  {"2026-01-21T18:00:00", true, true, 0},
        {"2026-01-26T03:00:00", true, false, 4},   {"2026-01-26T06:00:00", false, false, -1},
        {"2026-01-26T17:59:00", false, false, -1}, {"2026-01-29T05:00:00", true, false, 7},
        {"2026-01-29T19:00:00", true, true, -1},
    };
    for (const auto& [moment, night, evening, story] : cases) {
        SCOPED_TRACE(moment);
        comeHomeOn(moment);
        EXPECT_EQ(DataServerData.NightFlag, night);
        EXPECT_EQ(DataLevelRead::BoolRunHouseTop(), evening);
        EXPECT_EQ(DataLevelRead::GetHouseTopStoryId(), story);
    }
}

TEST_F(Calendar, EventsFollowOneAnotherThrough2026) {
    // The last day of an event counts as 0 days left and still belongs to it: activity 6 has 133
    // days on 1 January and 0 on 14 May, and activity 9 follows on 15 May.
    const struct {
        const char* date;
        std::array<int, 4> activityAndNightEventWithDaysLeft;
    } cases[] = {
        {"2025-03-01", {-1, -1, -1, -1}}, {"2026-01-01", {6, 133, 2, 103}}, {"2026-04-15", {6, 29, 0, 60}},
        {"2026-05-14", {6, 0, 0, 31}},    {"2026-05-15", {9, 30, 0, 30}},   {"2026-06-15", {-1, -1, 1, 60}},
        {"2026-08-15", {-1, -1, -1, -1}}, {"2027-01-01", {-1, -1, -1, -1}},
    };
    for (const auto& [date, expected] : cases) {
        comeHomeOn(date);
        const std::array found{GetActKindIdOrActTime(false), GetActKindIdOrActTime(true), GetGhostAct(false),
                               GetGhostAct(true)};
        EXPECT_EQ(found, expected) << date;
    }
}

TEST_F(Calendar, ThePrayerActivityRenewsThePetPrayerOnlyOnce) {
    comeHomeOn("2026-02-01");
    // Asking for the activity also writes to the store: the first question sets the prayer to -1,
    // and a later one must leave the 17 alone.
    GetActKindIdOrActTime(true);
    expectSaved({{"Int_Game_Activity_Pet_Pray_ID", -1}});
    save({{"Int_Game_Activity_Pet_Pray_ID", 17}});
    GetActKindIdOrActTime(false);
    expectSaved({{"Int_Game_Activity_Pet_Pray_ID", 17}});
}

TEST_F(Calendar, FestivalDaysCountOnlyWhileTheFestivalRuns) {
    comeHomeOn("2026-02-16");
    EXPECT_EQ(GetActXcCatIndexId(), -1);
    DataServerData.ActivityId = 2;
    EXPECT_EQ(GetActXcCatIndexId(), 1);
    EXPECT_EQ(GetActXcHomeTop(), 0);
    comeHomeOn("2026-03-14");
    // 14 March is 26 days after 16 February, so the index goes from 1 to 27, while GetActXcHomeTop
    // has already ended.
    EXPECT_EQ(GetActXcCatIndexId(), 27);
    EXPECT_EQ(GetActXcHomeTop(), -1);
}

}  // namespace
