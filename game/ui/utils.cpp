/*
 * Wraps two engine calls, reseeding the shared dice and quitting the stage; the seed keeps only 32
 * bits.
 */
#include "ui/utils.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/stage.h"

namespace Utils {

void initRandomSeed() {
    engine::dice().seed(static_cast<std::uint32_t>(engine::wallClock().milliseconds() + engine::dice().next()));
}

void exitApp() { engine::stage().quit(); }

}  // namespace Utils
