/*
 * Builds the engine's parts together and lets free functions such as store() and audio() reach
 * them through one global pointer. An accessor called while that pointer is null logs and aborts.
 * Each step polls HTTP before the stage moves.
 */
#include "engine/runtime.h"

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/http.h"
#include "engine/scene/stage.h"
#include "engine/store/store.h"

namespace engine {

// In order of need: each part may use those above it, also while it is being destroyed.
struct Runtime::Parts {
    Seams seams;
    Store store;
    Assets assets;
    Audio audio;
    Stage stage;
};

namespace {

Runtime::Parts* liveParts = nullptr;

Runtime::Parts& parts() {
    if (!liveParts) {
        log("The engine was used without a Runtime");
        std::abort();
    }
    return *liveParts;
}

}  // namespace

Runtime::Runtime(const std::filesystem::path& saveFolder, const std::filesystem::path& assetFolder, Seams seams,
                 Size windowPixels) {
    if (liveParts) throw std::logic_error("There can be only one Runtime at a time");
    parts_.reset(
        new Parts{seams, Store(saveFolder), Assets(assetFolder), Audio(seams.audioDevice), Stage(windowPixels)});
    // Set last: if a part throws while being built, the pointer stays null and another Runtime can
    // be tried.
    liveParts = parts_.get();
}

Runtime::~Runtime() {
    http().cancelAll();
    parts_.reset();
    // Cleared only once the parts are gone, since their destructors may still call the accessors.
    liveParts = nullptr;
}

void Runtime::step() {
    http().poll();
    stage().step();
}

Clock& wallClock() { return parts().seams.clock; }
Dice& dice() { return parts().seams.dice; }
Http& http() { return parts().seams.http; }
Store& store() { return parts().store; }
Assets& assets() { return parts().assets; }
Audio& audio() { return parts().audio; }

}  // namespace engine
