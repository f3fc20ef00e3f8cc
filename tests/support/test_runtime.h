// A running engine for a test: an empty save folder, the test form of every seam, and a log that is kept, not printed.
// Hold one in a test, or derive a fixture from it. To test whole screens, see tests/driver/driver.h.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/scripted_http.h"
#include "engine/runtime.h"
#include "tests/support/temp_folder.h"

class TestRuntime {
public:
    enum AssetSource { OwnAssets, RealPack };

    explicit TestRuntime(AssetSource source = OwnAssets, engine::Size windowPixels = engine::Runtime::kDefaultWindow);
    ~TestRuntime();

    void writeAsset(std::string_view name, std::string_view contents) { ownAssets.write(name, contents); }
    void setDate(std::string_view date);  // "2026-05-14" or "2026-05-14T18:00:00"; at first 2026-03-04 at noon
    void step(int frames = 1);            // the clock moves with the frames
    void wait(double seconds);
    void restart();  // a new run on the same save
    bool logged(std::string_view part) const;

    TempFolder saveFolder, ownAssets;
    engine::SteppedClock clock{0};
    engine::ScriptedDice dice;
    engine::ScriptedHttp http;
    engine::SilentAudioDevice audioDevice;
    std::vector<std::string> logLines;

private:
    AssetSource source_;
    engine::Size windowPixels_;
    engine::LogSink formerSink_;
    std::optional<engine::Runtime> runtime_;
};
