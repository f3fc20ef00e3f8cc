// ombrix: the game in a window.
#include <cstdlib>
#include <random>

#include "desktop/options.h"
#include "desktop/signals.h"
#include "desktop/window_loop.h"
#include "engine/assets/assets.h"
#include "engine/assets/pack_sums.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/curl_http.h"
#include "engine/scene/stage.h"

using namespace engine;

namespace {

// Prefers XDG_DATA_HOME to HOME. A variable that is unset, empty or relative counts as absent,
// because the path made from it is not absolute.
std::filesystem::path defaultSaveFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "ombrix";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/ombrix";
    throw std::runtime_error("There is no home folder to save in; name a folder with --save-dir");
}

// Settles the folders and checks the pack before a window opens, then builds the parts and runs
// the loop until it ends. Locals are destroyed in reverse order, so the application and the
// runtime go before the surface, clock, dice, HTTP client and audio device they were built with.
void play(Options options) {
    if (options.assetFolder.empty()) options.assetFolder = OMBRIX_PACK_FOLDER;
    if (options.saveFolder.empty()) options.saveFolder = defaultSaveFolder();
    requirePack(options.assetFolder);
    // A pack without its sums is refused before the window opens; a damaged file, as the game first asks for it.
    if (!readPackSums(options.assetFolder)) throw std::runtime_error(damagedPackMessage({std::string(kPackSumsFile)}));

    Surface surface(options.fullscreen ? Surface::Kind::Fullscreen : Surface::Kind::Window, options.size, "Ombrix");
    SystemClock clock(parseLocalDate(options.date));
    Dice dice(std::random_device{}());
    CurlHttp http;
    const auto audioDevice = openAudioDevice();
    DesktopHost host(*audioDevice);
    Runtime runtime(options.saveFolder, options.assetFolder, {clock, dice, http, *audioDevice}, surface.pixelSize());

    // Only asks the stage to quit. The loop then ends in the ordinary way, background step
    // included, and the error is thrown after it, with the names of the damaged files.
    assets().whenDamaged([] { stage().quit(); });

    GameApplication application(options.addresses);
    application.launch();
    WindowLoop(surface, runtime, application, host).run();
    const auto& damaged = assets().damaged();
    if (!damaged.empty()) throw std::runtime_error(damagedPackMessage({damaged.begin(), damaged.end()}));
}

}  // namespace

int main(int argc, char** argv) try {
    // Comes first, so that it holds before the game writes anything.
    refuseOversizedWritesInsteadOfEnding();
    // After printing the help, parseOptions gives nothing, and the program ends with status 0.
    if (const auto options = parseOptions(argc, argv, Program::Game)) play(*options);
} catch (const std::runtime_error& error) {
    engine::log("ombrix: {}", error.what());
    return 1;
}
