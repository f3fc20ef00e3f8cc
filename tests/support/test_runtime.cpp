/*
 * Drives an engine frame by frame on a clock that moves only when told. The constructor sets the
 * log sink and the date before the first start, so lines logged during that start are kept as
 * well. Each later start uses the same save folder, clock and other seams.
 */
#include "tests/support/test_runtime.h"

#include <algorithm>
#include <cmath>

#include "tests/support/paths.h"

using engine::Runtime;

TestRuntime::TestRuntime(AssetSource source, engine::Size windowPixels) : source_(source), windowPixels_(windowPixels) {
    formerSink_ = engine::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    setDate("2026-03-04T12:00:00");
    restart();
}

TestRuntime::~TestRuntime() {
    // The engine ends while the sink is still in place, so what it logs on its way out lands in
    // `logLines`.
    runtime_.reset();
    engine::setLogSink(formerSink_);
}

void TestRuntime::setDate(std::string_view date) { clock.set(engine::parseLocalDate(date).value()); }

void TestRuntime::step(int frames) {
    while (frames-- > 0) {
        clock.advance(1.0 / Runtime::kFramesPerSecond);
        runtime_->step();
    }
}

// Rounding keeps a product that falls just short of a whole number from losing a frame.
void TestRuntime::wait(double seconds) { step(static_cast<int>(std::lround(seconds * Runtime::kFramesPerSecond))); }

void TestRuntime::restart() {
    // `emplace` destroys the former engine before it builds the new one, so two never work on one
    // save folder.
    runtime_.emplace(saveFolder.path(), source_ == RealPack ? packFolder() : ownAssets.path(),
                     engine::Seams{clock, dice, http, audioDevice}, windowPixels_);
}

bool TestRuntime::logged(std::string_view part) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(part) != line.npos; });
}
