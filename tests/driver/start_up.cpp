#include "app/start_up_scene.h"
#include "data/scene_info.h"
#include "desktop/options.h"
#include "engine/assets/pack_sums.h"
#include "tests/driver/driver.h"
#include "ui/wait_overlay.h"

// A damaged pack is refused as the desktop refuses it: one without its sums, or with a file that start-up found gone
// or changed.
Driver& Driver::start() {
    constexpr std::string_view kAccept = "Name_Yes_Ing", kStart = "Level_BeginGame";
    constexpr double kPopInSeconds = 0.6;

    if (!has<SceneBrightfen>()) throw DriverError("start-up has finished already");
    const auto refuseDamage = [](std::vector<std::string> files) {
        files.insert(files.end(), assets().damaged().begin(), assets().damaged().end());
        if (!files.empty()) throw DriverError(damagedPackMessage(std::move(files)));
    };
    if (!assets().checked()) refuseDamage({std::string(engine::kPackSumsFile)});
    const auto canPress = [this](std::string_view name) {
        return hasButton(name) && button(name)->enabled() && !has<PayShieldLayer>();
    };
    try {
        // An adult's first login is answered without letting the player in, so it may take two presses.
        for (int presses = 0; presses < 2 && DataSceneInfo.StartupFlag; ++presses) {
            waitUntil([&] { return canPress(kAccept) || canPress(kStart); });
            if (canPress(kAccept)) wait(kPopInSeconds).press(kAccept).waitUntil([&] { return canPress(kStart); });
            wait(kPopInSeconds).press(kStart).wait(kPopInSeconds);
        }
        waitUntil([this] { return !has<SceneBrightfen>() && !stage().fading(); });
    } catch (const DriverError&) {
        refuseDamage({});  // which may be why start-up went wrong
        throw;
    }
    refuseDamage({});
    return *this;
}
