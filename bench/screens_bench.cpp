// Every screen and popup, opened for the first time in a run: the time from asking for it until its first frame is
// gathered, which builds it and decodes the pictures and letters that it shows, and the slowest of the frames after.
// Pictures are decoded on several threads, so the time is as the player waits it, not the processor's.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/privacy_layer.h"
#include "bench/bench.h"
#include "custom/decoration_dialogs.h"
#include "data/records.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "home/entry/free_play_setup.h"
#include "home/entry/goods_popup.h"
#include "home/no_vitality.h"
#include "home/scene_home.h"
#include "home/settings_popup.h"
#include "home/store_prompts.h"
#include "home/whats_new.h"
#include "play/rescue/layer_prop_show.h"
#include "play/result/scene_game_over.h"
#include "play/scene_game.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

namespace {

constexpr double kLimitMs = 50;
constexpr int kTries = 3;
constexpr int kFirstFrames = 120;

constexpr int kLateRestaurant = 10;  // by then the lists are long

LevelSetup lateLevel(int restaurant) { return {.restaurant = restaurant, .level = 28, .upgrades = 2}; }

using Opening = std::function<void(Driver&)>;

struct Screen {
    std::string name;
    Opening before;  // what is on the screen already
    Opening open;
};

void nothing(Driver&) {}
void inLevel(Driver& game) { game.openLevel(lateLevel(kLateRestaurant)); }
void lateInTheGame(Driver& game) { game.openLevel(lateLevel(kLateRestaurant)).open(make<Scene>()); }
void atHome(Driver& game) { game.openLevel(lateLevel(kLateRestaurant)).open(Screens::home()); }
void decorating(Driver& game) { game.openLevel(lateLevel(kLateRestaurant)).open(Screens::decoration()); }

std::vector<Screen> allScreens() {
    std::vector<Screen> screens = {
        {"start-up", nothing, [](Driver& game) { game.open(Screens::startUp()); }},
        {"consent", nothing, [](Driver& game) { game.add(make<PrivacyLayer>([] {})); }},
        {"cloud save", nothing, [](Driver& game) { game.add(Screens::startUpCloudSave()); }},
        {"story loading", nothing, [](Driver& game) { game.open(Screens::storyLoading(0, 0)); }},
        {"story", nothing, [](Driver& game) { game.open(Screens::story(0, 0)); }},
        {"repair", nothing, [](Driver& game) { game.open(Screens::repair(5, false)); }},
        {"home", lateInTheGame, [](Driver& game) { game.open(Screens::home()); }},
        {"decoration", lateInTheGame, [](Driver& game) { game.open(Screens::decoration()); }},
        {"leaving decoration", decorating, [](Driver& game) { game.add(make<ExitDecoraLayer>()); }},
        {"level entry", atHome, [](Driver& game) { game.add(Screens::levelEntry(game.find<SceneHome>(), 0)); }},
        {"free-play setup", atHome, [](Driver& game) { game.add(make<UI_Level_Setting>(game.find<SceneHome>())); }},
        {"goods", atHome, [](Driver& game) { game.add(make<UI_Layer_UpGoods>(game.find<SceneHome>())); }},
        {"dish catalogue", atHome, [](Driver& game) { game.add(Screens::dishCatalogue()); }},
        {"hero gallery", atHome, [](Driver& game) { game.add(Screens::heroGallery()); }},
        {"story list", atHome, [](Driver& game) { game.add(Screens::storyList(false)); }},
        {"settings", atHome, [](Driver& game) { game.add(make<UI_Layer_Setting>()); }},
        {"no vitality", atHome, [](Driver& game) { game.add(make<UI_Layer_NoVit>())->CreateInitVit(true); }},
        {"news", atHome, [](Driver& game) { game.add(make<UI_Layer_Updata>(0)); }},
        {"update prompt", atHome, [](Driver& game) { game.add(make<UI_Layer_GoShop>(0)); }},
        {"rating prompt", atHome, [](Driver& game) { game.add(make<MapGoodLayer>()); }},
        {"pause", inLevel, [](Driver& game) { game.add(Screens::pausePopup()); }},
        {"dish list", inLevel, [](Driver& game) { game.add(Screens::dishListPopup()); }},
        {"rescue", inLevel,
         [](Driver& game) { game.add(make<LayerPropShow>(*game.find<SceneGame>(), Rescue::MoreTime)); }},
        {"level won", inLevel, [](Driver& game) { game.add(make<SceneGameOver>(true)); }},
        {"level lost", inLevel, [](Driver& game) { game.add(make<SceneGameOver>(false)); }},
    };
    for (const int restaurant : restaurantsWithKitchens()) {
        screens.push_back({fmt::format("restaurant {}", restaurant), nothing,
                           [restaurant](Driver& game) { game.openLevel(lateLevel(restaurant)); }});
    }
    return screens;
}

double frameMs(Driver& game, Painter& painter) {
    return elapsedMs([&] {
        game.step();
        painter.gather(stage());
    });
}

double slowestOfTheFirstFrames(Driver& game, Painter& painter) {
    double slowest = 0;
    for (int frame = 0; frame < kFirstFrames; ++frame) slowest = std::max(slowest, frameMs(game, painter));
    return slowest;
}

}  // namespace

void benchScreens() {
    const Surface surface(Surface::Kind::Offscreen, Runtime::kDefaultWindow);
    for (const Screen& screen : allScreens()) {
        double firstMs = HUGE_VAL, laterMs = HUGE_VAL;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            Driver game = Driver::loaded();
            Painter painter;
            screen.before(game);
            slowestOfTheFirstFrames(game, painter);
            firstMs = std::min(firstMs, elapsedMs([&] {
                                   screen.open(game);
                                   frameMs(game, painter);
                               }));
            laterMs = std::min(laterMs, slowestOfTheFirstFrames(game, painter));
        }
        reportAtMost(kLimitMs, fmt::format("{:<18} (the slowest frame after {:5.1f} ms)", screen.name, laterMs),
                     firstMs, "ms");
    }
}
