// The time of day and the calendar. Nothing else in the game reads the machine's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

using Timestamp = std::int64_t;  // seconds since 1970-01-01 00:00 UTC

struct LocalTime {
    int year;       // in full, such as 2026
    int month;      // 1 to 12
    int day;        // of the month, from 1
    int dayOfYear;  // 0 on 1 January
    int weekday;    // 0 on Sunday
    int hour, minute, second;
};

// Reads "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS" as local time; nothing if there is no such moment.
std::optional<Timestamp> parseLocalDate(std::string_view text);

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t milliseconds() const = 0;  // since 1970
    Timestamp now() const { return milliseconds() / 1000; }
    LocalTime local() const;
};

// The machine's clock; given a start, it runs on from there.
class SystemClock : public Clock {
public:
    explicit SystemClock(std::optional<Timestamp> start = {});
    std::int64_t milliseconds() const override;

private:
    std::int64_t shift_ = 0;
};

// A clock that moves only when told to.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(Timestamp start) { set(start); }

    std::int64_t milliseconds() const override;
    void set(Timestamp moment);
    void advance(double seconds) { elapsed_ += seconds; }  // backwards too

private:
    Timestamp start_;
    double elapsed_;
};

Clock& wallClock();

}  // namespace engine
