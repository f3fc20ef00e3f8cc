// One run of the engine. While it lives, store(), assets(), stage() and the other accessors reach its parts.
// There is one at a time; a host or a test makes it and calls step() sixty times a second of game time.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/geometry.h"

namespace engine {

class AudioDevice;
class Clock;
class Dice;
class Http;

// Where the outside world comes in. Each must outlive the runtime.
struct Seams {
    Clock& clock;
    Dice& dice;
    Http& http;
    AudioDevice& audioDevice;
};

class Runtime {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr Size kDefaultWindow{1560, 720};

    // Throws std::runtime_error, with a line for the player, when the save folder cannot be used.
    Runtime(const std::filesystem::path& saveFolder, const std::filesystem::path& assetFolder, Seams seams,
            Size windowPixels = kDefaultWindow);
    ~Runtime();

    // One frame: delivers the HTTP answers that have come, then moves the stage on.
    void step();

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
