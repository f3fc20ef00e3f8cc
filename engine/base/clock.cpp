/*
 * Supplies the time in milliseconds from the machine or from a stepped count, and converts between
 * moments and local calendar fields by the machine's time zone.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

namespace engine {
namespace {

std::int64_t machineMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::optional<Timestamp> parseLocalDate(std::string_view text) {
    std::string whole(text);
    if (whole.find('T') == std::string::npos) whole += "T00:00:00";
    std::tm fields{};
    const char* rest = strptime(whole.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Text left over after the seconds, such as a trailing Z, is refused too.
    if (!rest || *rest) return {};

    const int day = fields.tm_mday;
    // With -1, mktime works out for itself whether summer time applies.
    fields.tm_isdst = -1;
    const Timestamp moment = std::mktime(&fields);
    if (fields.tm_mday != day) return {};  // such as 30 February, which mktime moves into March
    return moment;
}

LocalTime Clock::local() const {
    const std::time_t moment = now();
    std::tm t{};
    localtime_r(&moment, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_yday, t.tm_wday, t.tm_hour, t.tm_min, t.tm_sec};
}

// With the machine at 5000 s and a start of 2000, the shift is -3000000 ms.
SystemClock::SystemClock(std::optional<Timestamp> start) : shift_(start ? *start * 1000 - machineMilliseconds() : 0) {}

std::int64_t SystemClock::milliseconds() const { return machineMilliseconds() + shift_; }

// Rounds only on reading, so steps under a millisecond add up: four of 0.0004 s read as 2 ms.
std::int64_t SteppedClock::milliseconds() const { return start_ * 1000 + std::llround(elapsed_ * 1000); }

void SteppedClock::set(Timestamp moment) {
    start_ = moment;
    elapsed_ = 0;
}

}  // namespace engine
