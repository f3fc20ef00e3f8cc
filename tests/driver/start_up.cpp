#include "app/start_up_scene.h"
#include "data/scene_info.h"
#include "tests/driver/driver.h"
#include "ui/wait_overlay.h"

Driver& Driver::start() {
    constexpr std::string_view kAccept = "Name_Yes_Ing", kStart = "Level_BeginGame";
    constexpr double kPopInSeconds = 0.6;

    if (!has<SceneBrightfen>()) throw DriverError("start-up has finished already");
    const auto canPress = [this](std::string_view name) {
        return hasButton(name) && button(name)->enabled() && !has<PayShieldLayer>();
    };
    // An adult's first login is answered without letting the player in, so it may take two presses.
    for (int presses = 0; presses < 2 && DataSceneInfo.StartupFlag; ++presses) {
        waitUntil([&] { return canPress(kAccept) || canPress(kStart); });
        if (canPress(kAccept)) wait(kPopInSeconds).press(kAccept).waitUntil([&] { return canPress(kStart); });
        wait(kPopInSeconds).press(kStart).wait(kPopInSeconds);
    }
    return waitUntil([this] { return !has<SceneBrightfen>() && !stage().fading(); });
}
