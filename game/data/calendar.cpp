/*
 * Runs the daily reset and tells which timed event is on. TimeBoolNewDay copies the local time
 * into DataServerData, and the event lookups read those fields instead of the clock, so it has to
 * run before them. A new day is found by comparing the stored day with today's; the reset then
 * writes the save, and loadDailyValues reads it back into memory. The stamps are separate from
 * this and measure seconds between two calls.
 */
#include "data/calendar.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "data/tasks.h"
#include "engine/base/clock.h"

using namespace GameControl;

namespace {

// Stamps are 32 bits wide. They wrap in 2038, and so does their difference, which thus stays right.
int stampOfNow() { return static_cast<int>(engine::wallClock().now()); }

int secondsSince(const SaveKey::Int<>& key) {
    const int now = stampOfNow();
    // A key without a stamp falls back on now, which makes the difference 0.
    const int stamp = GetIntDataInfoValue(key, now);
    // Unsigned subtraction wraps where signed would overflow: from a stamp of 2147483647 to a now
    // of -2147483648 it gives 1 second.
    return static_cast<int>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(stamp));
}

// Month and day are stored counting from 0, unlike the day of the year, which is taken over as it
// comes. EveningFlag must be set before NightFlag, which includes it: 20:00 sets both, 03:00 only
// NightFlag.
void setClockFields(const engine::LocalTime& now) {
    auto& data = DataServerData;
    data.ClockYear = now.year;
    data.ClockDayOfYear = now.dayOfYear;
    data.ClockHour = now.hour;
    data.ClockMonth = now.month - 1;
    data.ClockDay = now.day - 1;
    data.EveningFlag = now.hour > 17;
    data.NightFlag = now.hour < 6 || data.EveningFlag;
}

int daysOfYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 366 : 365; }

// Weeks end on Sunday, which is weekday 0.
bool isNewWeek(const engine::LocalTime& now, int lastDay, int lastWeekday) {
    int daysPassed = now.dayOfYear - std::clamp(lastDay, 0, 365);
    // The day number falls at New Year. From day 363 of a 365-day year to day 2 it is 2 - 363 +
    // 365 = 4 days. The clamps keep damaged saved values in range.
    if (daysPassed < 0) daysPassed += daysOfYear(now.year - 1);
    // The right side is the number of days left until Sunday. After a visit on Wednesday, weekday
    // 3, it is 4: four days later is still Sunday of the same week, and the fifth starts a new
    // one. After a Sunday it is 0, so the next day already counts.
    return daysPassed > (7 - std::clamp(lastWeekday, 0, 6)) % 7;
}

// Runs on every call of TimeBoolNewDay, after any reset, so memory holds what the save holds.
void loadDailyValues() {
    PublicDataBase.VideosToday = GetIntDataInfoValue(SaveKey::kVideosToday);
    PublicDataBase.VideoKind1Today = GetIntDataInfoValue(SaveKey::kVideosOfKindToday, 0, 1);
    PublicDataBase.VideoKind3Today = GetIntDataInfoValue(SaveKey::kVideosOfKindToday, 0, 3);
    PublicDataBase.VideoClicksToday = GetIntDataInfoValue(SaveKey::kVideoClicksToday);
    DataSceneInfo.CatQuestionOpen = GetBoolDataInfoValue(SaveKey::kCatQuestionOpen);
    DataSceneInfo.CatQuestionSum = std::max(0, GetIntDataInfoValue(SaveKey::kCatAnswersToday));
    DataSceneInfo.SceneBoxAward = GetBoolDataInfoValue(SaveKey::kBoxPrizeReady);
}

// Daily tasks are cleared both in memory and in the save, night tasks in the save alone.
void resetTasks() {
    DataServerData.TaskProgress = {};
    DataServerData.TaskState = {};
    for (int task = 0; task < kDailyTasks; ++task) {
        SetIntDataInfoValue(SaveKey::kTaskProgress, 0, task);
        SetIntDataInfoValue(SaveKey::kTaskState, toInt(TaskStatus::Running), task);
    }
    for (int task = 0; task < kNightTasks; ++task) {
        SetIntDataInfoValue(SaveKey::kNightTaskProgress, 0, task);
        SetIntDataInfoValue(SaveKey::kNightTaskState, toInt(TaskStatus::Running), task);
    }
    DataLevelRead::SetAgatePlayAdsSum(0);
    for (int box = 0; box < kAdTrackBoxes; ++box) DataLevelRead::SetAgateBoxState(0, box);
}

// Most values are only written to the save here and reach memory through loadDailyValues, which
// has to follow.
void beginNewDay(bool newWeek) {
    DataServerData.NewDayFlag = true;
    SetIntDataInfoValue(SaveKey::kVideosToday, 0);
    for (const int kind : {1, 3}) SetIntDataInfoValue(SaveKey::kVideosOfKindToday, 0, kind);
    SetIntDataInfoValue(SaveKey::kVideoClicksToday, 0);
    // The daily question opens only for a player who has finished the cat's story, so FixCatStep
    // must be loaded before the reset.
    SetBoolDataInfoValue(SaveKey::kCatQuestionOpen, DataSceneInfo.FixCatStep >= kRepairSteps);
    SetIntDataInfoValue(SaveKey::kCatAnswersToday, 0);
    SetBoolDataInfoValue(SaveKey::kBoxPrizeReady, true);
    SetBoolDataInfoValue(SaveKey::kRooftopStoryWaiting, true);
    resetTasks();
    SetAddIntDataInfoValue(SaveKey::kDaysSinceCloudCheck, 1);
    if (newWeek) SetIntDataInfoValue(SaveKey::kWeeklyPlumTokens, kPlumTokensAWeek);
    SetAddIntDataInfoValue(SaveKey::kDaysPlayed, 1);
}

constexpr int kEventYear = 2026;
constexpr int kSpringFestival = 2;
constexpr int kPrayerActivity = 6;

// Each event begins the day after the one before it, the first on 1 January.
struct Event {
    int id;
    int lastDayOfYear;
};

// Entries must stand in order of their last day, since the first one not yet over is taken. Day
// 133 gives activity 6, day 134 gives 9, and day 165 gives kNoEvent.
constexpr Event kStoryActivities[] = {{kPrayerActivity, 133}, {9, 164}};
constexpr Event kNightEvents[] = {{2, 103}, {0, 164}, {1, 225}};

int lookUp(std::span<const Event> calendar, bool daysLeft) {
    if (DataServerData.ClockYear != kEventYear) return kNoEvent;
    for (const Event& event : calendar) {
        const int left = event.lastDayOfYear - DataServerData.ClockDayOfYear;
        // On an event's last day 0 days are left, which still means running; only -1 means that
        // nothing is.
        if (left >= 0) return daysLeft ? left : event.id;
    }
    return kNoEvent;
}

// The stored version makes this happen once per save. Raising kPrayerVersion would clear the
// prayer pet once more for everyone.
void renewPetPrayerOnce() {
    constexpr int kPrayerVersion = 1;
    if (GetIntDataInfoValue(SaveKey::kPrayerVersion) == kPrayerVersion) return;
    SaveTogether together;
    SetIntDataInfoValue(SaveKey::kPrayerVersion, kPrayerVersion);
    SetIntDataInfoValue(SaveKey::kPrayerPet, -1);
}

// Counts from 0 with both ends included: for 45 to 72, day 45 gives 0 and day 72 gives 27.
int springFestivalDay(int firstDayOfYear, int lastDayOfYear) {
    const int today = DataServerData.ClockDayOfYear;
    const bool running = DataServerData.ActivityId == kSpringFestival && DataServerData.ClockYear == kEventYear;
    return running && firstDayOfYear <= today && today <= lastDayOfYear ? today - firstDayOfYear : kNoEvent;
}

}  // namespace

namespace GameControl {

void TimeSetNowTime(const SaveKey::Int<>& key) { SetIntDataInfoValue(key, stampOfNow()); }

int GetSaveNameTimeDiffTime(const SaveKey::Int<>& key) { return secondsSince(key); }

int TimeGetNowTimeDiffTimeSec(const SaveKey::Int<>& key) {
    const int seconds = secondsSince(key);
    // Has to come after the reading, or the result would be 0.
    TimeSetNowTime(key);
    return seconds;
}

bool TimeBoolNewDay() {
    const engine::LocalTime now = engine::wallClock().local();
    setClockFields(now);
    // Without a stored day today is assumed, so the very first run is not a new day and resets
    // nothing.
    const int lastDay = GetIntDataInfoValue(SaveKey::kLastDayOfYear, now.dayOfYear);
    const int lastWeekday = GetIntDataInfoValue(SaveKey::kLastWeekday, now.weekday);
    // Any difference counts, so a clock set back to an earlier day also brings a reset.
    const bool newDay = lastDay != now.dayOfYear;
    if (newDay) beginNewDay(isNewWeek(now, lastDay, lastWeekday));
    loadDailyValues();
    SetIntDataInfoValue(SaveKey::kLastDayOfYear, now.dayOfYear);
    SetIntDataInfoValue(SaveKey::kLastWeekday, now.weekday);
    return newDay;
}

int GetActKindIdOrActTime(bool daysLeft) {
    // The id is looked up separately because a number of days left would not tell which activity
    // is running.
    if (lookUp(kStoryActivities, false) == kPrayerActivity) renewPetPrayerOnce();
    return lookUp(kStoryActivities, daysLeft);
}

int GetGhostAct(bool daysLeft) { return lookUp(kNightEvents, daysLeft); }

bool GetActNormal() {
    const int activity = DataServerData.ActivityId;
    // False for 4, 5, 7, 8 and 9, and true for every other id, kNoEvent included.
    return activity < 4 || activity > 9 || activity == kPrayerActivity;
}

int GetActXcCatIndexId() { return springFestivalDay(45, 72); }

// These days lie within those of the cat quiz, one day in: story day 0 is quiz day 1.
int GetActXcHomeTop() { return springFestivalDay(46, 53); }

}  // namespace GameControl
