/*
 * Looks up a motion by name in a table that is built once, on the first call. The smooth swings in
 * it are computed by sampling a sine or cosine at even steps, and the others are written out as
 * key poses. Each motion runs from time 0 to time 1, with its poses in rising order of time.
 */
#include "content/baker/animations/motions.h"

#include <cmath>
#include <map>
#include <numbers>

namespace baker {
namespace {

// A smooth swing from rest to the pose and back; with `bothWays`, on to its opposite and back as well.
std::vector<Pose> swing(Pose far, bool bothWays = false) {
    // Both ends are included, so thirteen poses come out: step 0 at time 0 up to step 12 at time
    // 1.
    constexpr int kSteps = 12;
    std::vector<Pose> poses;
    for (int step = 0; step <= kSteps; ++step) {
        const double time = static_cast<double>(step) / kSteps, angle = 2 * std::numbers::pi * time;
        // One way, the share is 0, 0.5 and 1 at steps 0, 3 and 6 and then falls back; both ways,
        // it is 1 at step 3 and -1 at step 9.
        const double share = bothWays ? std::sin(angle) : (1 - std::cos(angle)) / 2;
        // Offsets and turn rest at 0 and are simply multiplied, while scales and opacity rest at 1
        // and are interpolated from there. A share of -1 extrapolates: the 0.94 width of "flicker"
        // becomes 1.06.
        poses.push_back({time, far.x * share, far.y * share, std::lerp(1, far.wide, share),
                         std::lerp(1, far.tall, share), far.turn * share, std::lerp(1, far.opacity, share)});
    }
    return poses;
}

Pose sized(double time, double size, double opacity = 1) {
    return {.time = time, .wide = size, .tall = size, .opacity = opacity};
}

}  // namespace

std::vector<Pose> motionNamed(std::string_view name) {
    // Unnamed values follow the order of Pose: time, x, y, wide, tall, turn, opacity. Those left
    // out keep their resting values, so {1} is the layer at rest at the end of the cycle.
    static const std::map<std::string_view, std::vector<Pose>> kMotions = {
        {"bob", swing({.y = 6})},
        {"drift", swing({.x = 10}, true)},
        {"sway", swing({.turn = 4}, true)},
        {"breathe", swing({.wide = 1.008, .tall = 1.02})},
        {"pulse", swing({.wide = 1.12, .tall = 1.12})},
        {"blink", swing({.opacity = 0.25})},
        {"flicker", swing({.wide = 0.94, .tall = 1.12}, true)},
        {"spin", {{0}, {.time = 1, .turn = 360}}},
        {"shake", {{0}, {0.1, -4}, {0.3, 4}, {0.5, -4}, {0.7, 4}, {0.9, -2}, {1}}},
        {"boil", {{0}, {0.25, 0, 2, 0.98, 1.04, -1.5}, {0.5, 0, 0, 1.03, 0.97}, {0.75, 0, 3, 0.98, 1.03, 1.5}, {1}}},
        {"hop",
         {{0},
          {0.15, 0, 0, 1.04, 0.95},
          {0.35, 0, 12, 0.98, 1.03},
          {0.5, 0, 15},
          {0.65, 0, 11},
          {0.82, 0, 0, 1.03, 0.97},
          {1}}},
        {"chop", {{0}, {.time = 0.5, .y = 20, .turn = 28}, {.time = 0.7, .y = -3, .turn = -4}, {1}}},
        {"stir", {{0, 8}, {0.25, 0, 4, 1, 1, -6}, {0.5, -8}, {0.75, 0, -4, 1, 1, 6}, {1, 8}}},
        {"toss", {{0}, {0.25, 0, 26, 1, 0.2}, {0.5, 0, 34, 1, -1}, {0.75, 0, 22, 1, 0.2}, {1}}},
        {"pour", {{0}, {.time = 0.25, .y = 14, .turn = -42}, {.time = 0.75, .y = 16, .turn = -50}, {1}}},
        {"pop", {sized(0, 0.2), sized(0.25, 1.18), sized(0.4, 0.94), sized(0.55, 1), sized(1, 1)}},
        {"grow", {sized(0, 0), sized(1, 1)}},
        {"fill", {{.time = 0, .tall = 0}, {1}}},
        {"burst", {sized(0, 0.2), sized(0.4, 1.1), sized(1, 1.5, 0)}},
        {"sparkle",
         {sized(0, 0.2, 0), {.time = 0.5, .wide = 1.1, .tall = 1.1, .turn = 45}, {1, 0, 0, 0.2, 0.2, 90, 0}}},
        {"steam",
         {{0, 0, 0, 0.7, 0.7, 0, 0},
          {0.3, 3, 10, 0.9, 0.9},
          {0.65, -3, 22, 1.05, 1.05, 0, 0.7},
          {1, 2, 36, 1.2, 1.2, 0, 0}}},
        {"drop",
         {{.time = 0, .y = 50, .opacity = 0}, {.time = 0.2, .y = 36}, {0.45}, {.time = 0.6, .y = 5}, {0.75}, {1}}},
        {"fadein", {sized(0, 1, 0), {1}}},
        {"fadeout", {{0}, sized(1, 1, 0)}},
    };
    const auto found = kMotions.find(name);
    return found == kMotions.end() ? std::vector<Pose>() : found->second;
}

}  // namespace baker
