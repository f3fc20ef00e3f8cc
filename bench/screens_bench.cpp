// Every screen and popup, reached as the screen suite reaches it, and every kitchen, each opened for the first time in
// a run: the time from asking for it until its first frame is gathered, which builds it and decodes the pictures and
// letters that it shows, and the slowest of the frames after. The asking is a touch, an opening, or whatever else the
// game answers in the frame that shows it, so the time runs from the end of the frame before. Pictures are decoded on
// several threads, so the time is as the player waits it, not the processor's.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "bench/bench.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "play/kitchen.h"
#include "play/scene_game.h"
#include "tests/driver/every_screen.h"

namespace {

constexpr double kLimitMs = 50;
constexpr int kTries = 3;
constexpr int kFramesAfter = 120;

struct Opening {
    std::string name;
    std::function<Driver()> open;
    std::function<bool(const Driver&)> shows;
};

std::vector<Opening> everyOpening() {
    std::vector<Opening> openings;
    for (const ScreenVisit& screen : everyScreen())
        openings.push_back(
            {std::string(screen.name), screen.open, [&](const Driver& game) { return screen.showing(game); }});
    for (const int restaurant : restaurantsWithKitchens()) {
        openings.push_back({fmt::format("kitchen {}", restaurant),
                            [restaurant] { return Driver::inLevel(lastLevel(restaurant, true)); },
                            [](const Driver& game) { return game.has<SceneGame>(); }});
    }
    return openings;
}

double frameMs(Driver& game, Painter& painter) {
    return elapsedMs([&] {
        game.step();
        painter.gather(stage());
    });
}

struct Times {
    double firstMs = HUGE_VAL, laterMs = HUGE_VAL;
};

// One opening, in a run of its own.
Times timed(const Opening& opening) {
    std::optional<Painter> painter;
    painter.emplace();
    double frameEnd = 0, firstMs = NAN;
    Driver::watchEveryFrame = [&](const Driver& game) {
        const bool inAFrame = game.seconds() > 0;
        if (inAFrame) painter->gather(stage());
        const double now = nowMs();
        if (inAFrame && std::isnan(firstMs) && opening.shows(game)) firstMs = now - frameEnd;
        frameEnd = nowMs();
    };
    Driver game = opening.open();
    if (std::isnan(firstMs)) game.step();  // for a screen that is asked for as the run stands still
    Driver::watchEveryFrame = {};
    if (std::isnan(firstMs)) throw std::runtime_error(opening.name + " did not open");
    double laterMs = 0;
    for (int frame = 0; frame < kFramesAfter; ++frame) laterMs = std::max(laterMs, frameMs(game, *painter));
    painter.reset();  // before the run that its textures belong to
    return {firstMs, laterMs};
}

}  // namespace

void benchScreens() {
    const Surface surface(Surface::Kind::Offscreen, Runtime::kDefaultWindow);
    std::string slowestName;
    double slowestMs = 0;
    for (const Opening& opening : everyOpening()) {
        Times best;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const Times times = timed(opening);
            best = {std::min(best.firstMs, times.firstMs), std::min(best.laterMs, times.laterMs)};
        }
        if (best.firstMs > slowestMs) std::tie(slowestName, slowestMs) = std::tie(opening.name, best.firstMs);
        reportAtMost(kLimitMs, fmt::format("{:<24} (the slowest frame after {:5.1f} ms)", opening.name, best.laterMs),
                     best.firstMs, "ms");
    }
    reportAtMost(kLimitMs, fmt::format("the slowest of them all: {}", slowestName), slowestMs, "ms");
}
