/*
 * Steps a clock by frames across midnight and checks which dates the parser refuses.
 */
#include "engine/base/clock.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Clock, SixtyFramesCarryTheCalendarOverMidnight) {
    SteppedClock clock(*parseLocalDate("2026-05-14T23:59:59"));
    // Counted from 0: 120 days before May, then 13 before the 14th.
    EXPECT_EQ(clock.local().dayOfYear, 133);
    // 1/60 is not exact in binary, yet sixty steps must make a whole second.
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60);
    const LocalTime t = clock.local();
    EXPECT_EQ((std::array{t.year, t.month, t.day, t.weekday, t.hour, t.second}), (std::array{2026, 5, 15, 5, 0, 0}));
    EXPECT_EQ(clock.now(), parseLocalDate("2026-05-15"));
    EXPECT_EQ(SystemClock(clock.now()).local().day, 15);
}

TEST(Clock, RefusesDatesThatDoNotExist) {
    for (const char* text : {"", "tomorrow", "2026-02-30", "2026-13-01", "2026-05-14T25:00:00", "2026-05-14x"}) {
        EXPECT_FALSE(parseLocalDate(text)) << text;
    }
}

}  // namespace
