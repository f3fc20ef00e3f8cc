// A whole career from the first start: how fast the driver plays it, and the memory that it takes when it is drawn.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bench/bench.h"
#include "data/save_keys.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"

namespace {

using namespace engine;

constexpr int kEarlyLevel = 20, kLateLevel = 300;
constexpr int kPlentyOfCoins = 1'000'000;  // the figures are not to depend on how the prices are tuned
// Every scene is drawn soon after it appears, and from time to time while it stays.
constexpr double kFirstDrawSeconds = 1.5, kNextDrawSeconds = 30;
constexpr double kMegabyte = 1 << 20;

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / kMegabyte;
}

// What the driver notes down for tests is no part of the game's memory.
void forgetRecords(Driver& game) {
    game.host().takeEvents();
    game.audioDevice().effects.clear();
    game.audioDevice().playing.clear();
}

}  // namespace

void benchCareer() {
    Surface surface(Surface::Kind::Offscreen, Runtime::kDefaultWindow);
    Renderer renderer(surface);
    Driver game = Driver::launched();
    game.start().set(SaveKey::kCoins, kPlentyOfCoins).restart();

    Handle<Node> scene;
    double nextDraw = 0, drawingMs = 0, mostMegabytes = 0;
    game.afterEachFrame([&] {
        if (scene != stage().scene()) nextDraw = game.seconds() + kFirstDrawSeconds;
        scene = stage().scene();
        if (game.seconds() < nextDraw) return;
        nextDraw += kNextDrawSeconds;
        drawingMs += processorMs([&] {
            renderer.draw(stage());
            renderer.pixel(0, 0);  // waits until it is drawn
            mostMegabytes = std::max(mostMegabytes, residentMegabytes());
        });
        forgetRecords(game);
    });

    double totalMs = processorMs([&] { playCareer(game, kEarlyLevel); });
    const double early = residentMegabytes();
    totalMs += processorMs([&] { playCareer(game, kLateLevel - kEarlyLevel); });
    const double late = residentMegabytes();

    reportAtLeast(200, "the driver's speed, against real time", game.seconds() * 1000 / (totalMs - drawingMs), "times");
    report("memory after 20 levels, the GL driver's included", early, "MB");
    report("memory after 300 levels", late, "MB");
    reportAtMost(1.05, "the second against the first", late / early, "times");
    reportAtMost(250, "the most memory on the way", mostMegabytes, "MB");
}
