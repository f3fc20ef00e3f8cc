// A whole career from the first start, all 1,170 levels of the campaign: how fast the driver plays it, and the memory
// that it takes when it is drawn. Memory is sampled every thirty levels. Each restaurant brings tables, texts and node
// files that stay read, so it may rise while new ones come; what must not is the line through the later samples of the
// heap in use, less the textures of the moment, which the texture cache bounds by itself. The heap in use is the same
// from run to run for the same seed. The resident size is not: it also holds what the software GL driver compiles and
// keeps for its threads, which depends on how busy the machine is, so it is given for the highest and the last sample
// only.
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "bench/bench.h"
#include "data/save_keys.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"

namespace {

using namespace engine;

constexpr int kCareerLevels = 1170;  // restaurants 0 to 31
constexpr int kSampleEvery = 30, kSlopeFrom = 120;
constexpr double kMostGrowth = 1;          // MB in a hundred levels
constexpr int kPlentyOfCoins = 1'000'000;  // the figures are not to depend on how the prices are tuned
// Every scene is drawn soon after it appears, and from time to time while it stays.
constexpr double kFirstDrawSeconds = 1.5, kNextDrawSeconds = 30;
constexpr double kMegabyte = 1 << 20;

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / kMegabyte;
}

// What the game's allocations hold, on every thread, now.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

struct Sample {
    double level, megabytes;
};

// Of the least-squares line, in megabytes a level.
double slopeOf(const std::vector<Sample>& samples) {
    double levels = 0, megabytes = 0;
    for (const Sample& sample : samples) {
        levels += sample.level / samples.size();
        megabytes += sample.megabytes / samples.size();
    }
    double across = 0, along = 0;
    for (const Sample& sample : samples) {
        across += (sample.level - levels) * (sample.megabytes - megabytes);
        along += (sample.level - levels) * (sample.level - levels);
    }
    return across / along;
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
    });

    double totalMs = 0, early = 0, late = 0;
    std::vector<Sample> later;
    for (int level = kSampleEvery; level <= kCareerLevels; level += kSampleEvery) {
        totalMs += processorMs([&] { playCareer(game, kSampleEvery); });
        late = residentMegabytes();
        if (level == kSampleEvery) early = late;
        if (level >= kSlopeFrom)
            later.push_back({double(level), heapMegabytes() - renderer.textureBytes() / kMegabyte});
    }

    reportAtLeast(200, "the driver's speed, against real time", game.seconds() * 1000 / (totalMs - drawingMs), "times");
    report(fmt::format("memory after {} levels, the GL driver's included", kSampleEvery), early, "MB");
    report(fmt::format("memory after all {} levels", kCareerLevels), late, "MB");
    reportAtMost(kMostGrowth,
                 fmt::format("the heap's growth in a hundred levels from the {}th, textures aside", kSlopeFrom),
                 100 * slopeOf(later), "MB");
    reportAtMost(250, "the most memory on the way", mostMegabytes, "MB");
}
