/*
 * Times pieces of work and prints figures beside their limits. The three timers of a piece of work
 * share one routine and differ in the clock that they hand it, as the report functions share one
 * row printer. The rest picks a typical figure out of several rounds and sets up the levels to be
 * played.
 */
#include "bench/bench.h"

#include <fmt/core.h>

#include "data/sizes.h"

#include <algorithm>
#include <ctime>
#include <string>

namespace {

double millisecondsOn(clockid_t clock, const Work& work) {
    timespec start, end;
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanoseconds may go down without a carry: from 1.9 s to 2.1 s is 1000 - 800 = 200 ms.
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

void printRow(std::string_view what, double figure, std::string_view unit, const std::string& limit, bool met) {
    fmt::print("{:8.2f} {:<5} {:<13} {}{}\n", figure, unit, limit, what, met ? "" : "  MISSED");
    std::fflush(stdout);
}

}  // namespace

double nowMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double elapsedMs(const Work& work) { return millisecondsOn(CLOCK_MONOTONIC, work); }

double processorMs(const Work& work) { return millisecondsOn(CLOCK_THREAD_CPUTIME_ID, work); }

double allThreadsMs(const Work& work) { return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID, work); }

double median(std::vector<double> values) {
    std::ranges::sort(values);
    // Of an even count this is the upper of the two middle values, index 2 of four. An empty list
    // makes at() throw.
    return values.at(values.size() / 2);
}

double costRatio(const Work& measured, const Work& baseline) {
    std::vector<double> ratios(9);
    // Each ratio comes from two timings taken back to back, so a slow spell of the machine tends
    // to weigh on both.
    for (double& ratio : ratios) ratio = elapsedMs(measured) / elapsedMs(baseline);
    return median(ratios);
}

void report(std::string_view what, double figure, std::string_view unit) { printRow(what, figure, unit, "", true); }

void reportAtMost(double limit, std::string_view what, double figure, std::string_view unit) {
    printRow(what, figure, unit, fmt::format("at most {}", limit), figure <= limit);
}

void reportAtLeast(double limit, std::string_view what, double figure, std::string_view unit) {
    printRow(what, figure, unit, fmt::format("at least {}", limit), figure >= limit);
}

LevelSetup lastLevel(int restaurant, bool hard) {
    const bool night = isNightRestaurant(restaurant);
    // A stall is made hard by its run and a campaign restaurant by its mode; the other field keeps
    // its plain value.
    return {.restaurant = restaurant,
            .level = kHardLevels - 1,
            .mode = hard && !night ? Mode::HardCampaign : Mode::Campaign,
            .run = hard && night ? NightMode::MainHard : NightMode::Main,
            .upgrades = night ? 0 : kUpgradeLevels - 1};
}
