/*
 * Logs wall clock times; the caller holds the start value between the two calls, as nothing is
 * stored here.
 */
#include "ui/toolbox/stopwatch.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace {

void logSpan(std::string_view tag, std::string_view what, std::int64_t milliseconds) {
    // 1234 milliseconds are written as "1 s, 234 ms".
    engine::log("{}{}{}{} s, {} ms", tag, tag.empty() ? "" : " ", what, milliseconds / 1000, milliseconds % 1000);
}

}  // namespace

namespace Utils {

std::int64_t logCurTime(std::string_view tag) {
    const std::int64_t now = engine::wallClock().milliseconds();
    logSpan(tag, "sec:", now);
    return now;
}

void logPeriodTimeEnd(std::int64_t start, std::string_view tag) {
    // The current time is logged first, while the span is being worked out.
    logSpan(tag, "Period Time: ", logCurTime(tag) - start);
}

}  // namespace Utils
