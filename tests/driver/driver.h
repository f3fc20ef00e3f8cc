// Plays the real game with the real pack, without a window, on a stepped clock. It acts through touches only and may
// read any state. The same options and actions give the same run.
//
//     auto game = Driver::loaded({.save = {{"Int_Game_Money_Value", 500}}});
//     game.open(SceneHome::scene(0)).press("Level_BeginGame").wait(1);
//     EXPECT_TRUE(game.shows("StateBar.png"));
//
// What cannot be done, such as pressing a button that is not there, throws DriverError. A test also fails when the
// game has asked for a file or a text that the pack lacks.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "data/kinds.h"
#include "data/save_keys.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/net/scripted_http.h"
#include "engine/runtime.h"
#include "engine/store/store.h"
#include "tests/driver/recording_host.h"
#include "tests/driver/sight.h"

struct Spot;

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SavedValue {
    SavedValue(std::string_view key, engine::Store::Value value) : key(key), value(std::move(value)) {}
    template <SaveKey::Type T>
    SavedValue(const SaveKey::Key<T, 0>& key, engine::Store::Value value)
        : SavedValue(key.spelling, std::move(value)) {}
    template <SaveKey::Type T>
    SavedValue(const SaveKey::Stored<T>& key, engine::Store::Value value) : SavedValue(key.text(), std::move(value)) {}

    std::string key;
    engine::Store::Value value;
};

// The language and the window of a game.
struct GameLook {
    int language = 0;                                     // 0 English, 1 Traditional Chinese
    engine::Size size = engine::Runtime::kDefaultWindow;  // in pixels
};
// How every game that the driver launches looks, unless its options say otherwise. A run of screenshots sets it once,
// and every screen and kitchen, however it is reached, shows in that language and at that size.
inline GameLook defaultLook;
// What every save that the driver writes holds beneath its own values, unless empty. A test of the values that a save
// may bring sets it once, and every screen, however it is reached, reads them wherever its own save is silent.
inline std::vector<SavedValue> beneathEverySave;

struct DriverOptions {
    std::vector<SavedValue> save;  // what the save holds before the game reads it
    int language = defaultLook.language;
    std::string date = "2026-03-04T12:00:00";
    engine::Size size = defaultLook.size;
    std::uint32_t seed = 1;
    ServerAddresses addresses;          // reached over real HTTP, unless http() is given a server of its own
    std::filesystem::path saveFolder;   // a temporary one if empty
    std::filesystem::path assetFolder;  // the baked pack if empty
};

// A level to open, and the save that has reached it.
struct LevelSetup {
    int restaurant = 0;
    int level = 0;  // from 0
    Mode mode = Mode::Campaign;
    NightMode run = NightMode::Main;  // in the night market's stalls, where `level` of a second run is its row
    int upgrades = 0;  // of every food and station, as far as the level has unlocked them: 0 to 2; not at night
    std::vector<SavedValue> save;
    int language = defaultLook.language;
    engine::Size size = defaultLook.size;
    std::uint32_t seed = 1;
};

class Driver {
public:
    // At the first frame of the start-up scene.
    static Driver launched(DriverOptions options = {});
    // As if start-up had finished, on an empty scene: ready for open() or add().
    static Driver loaded(DriverOptions options = {});

    // At the first frame of a level, prepared as the entry panel does it, but free of charge.
    static Driver inLevel(const LevelSetup& setup);
    // The same from wherever the game is; the setup's language, size and seed are not used.
    Driver& openLevel(const LevelSetup& setup);
    Driver(Driver&&) noexcept;
    ~Driver();

    // Ends the run and begins another on the same save, in the way the first one began.
    Driver& restart();
    // From anywhere in the start-up scene, through consent and the start button, to the first scene.
    Driver& start();
    Driver& open(engine::Scene* scene);  // at once, without a fade
    template <class Popup>
    engine::Handle<Popup> add(Popup* popup, int z = 10) {
        return engine::stage().scene()->add(popup, z);
    }

    // Time. Once the game has quit, it stands still.
    Driver& step(int frames = 1);
    Driver& wait(double seconds);
    Driver& waitUntil(const std::function<bool()>& done, double limitSeconds = 30);
    // Until there is a T on the running scene and no fade.
    template <class T>
    Driver& waitFor(double limitSeconds = 30) {
        return waitUntil([this] { return has<T>() && !engine::stage().fading(); }, limitSeconds);
    }
    Driver& background(double seconds);  // leaves for so long, and returns
    Driver& afterEachFrame(std::function<void()> watch);
    double seconds() const;  // of frames stepped so far
    bool hasQuit() const { return engine::stage().quitting(); }

    // Touches, at points of the visible screen.
    Driver& tap(engine::Point point);       // lasts one frame
    Driver& tap(const engine::Node* node);  // in the middle of what is on the screen of it
    Driver& tap(const Spot& spot);          // of the running kitchen: pile(0), slot(0, 1), other(2)
    Driver& press(std::string_view name);   // waits out a fade, then taps button(name)
    Driver& drag(engine::Point from, engine::Point to, double seconds = 0.3);
    Driver& down(int finger, engine::Point point);
    Driver& move(int finger, engine::Point point);
    Driver& up(int finger, engine::Point point);

    // What can be seen. A picture goes by its path or any tail of it: "Close.png", "PublicRes/Close.png".
    bool shows(std::string_view picture) const { return count(picture) > 0; }
    int count(std::string_view picture) const { return static_cast<int>(sight::pictures(picture).size()); }
    bool showsText(std::string_view key) const { return sight::label(key) != nullptr; }
    bool showsWords(std::string_view words) const { return sight::labelSaying(words) != nullptr; }  // a whole label
    std::string text(std::string_view key) const;          // of the topmost label with that key
    engine::Sprite* picture(std::string_view name) const;  // the topmost
    engine::Button* button(std::string_view name) const;   // the topmost with that caption key or picture
    bool hasButton(std::string_view name) const { return sight::button(name) != nullptr; }
    std::string scene() const { return sight::screenName(); }  // "SceneHome"
    bool hasLayer(std::string_view className) const;           // for a class whose header is out of reach
    Driver& shot(const std::filesystem::path& png);

    // The nodes of a class on the running scene, hidden ones too, in drawing order.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : sight::allNodes())
            if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
        return found;
    }
    template <class T>
    T* find() const {  // the topmost, or null
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    template <class T>
    bool has() const {
        return find<T>() != nullptr;
    }

    // The save, by keys with their indices filled in. The global records hear of a write only at the next start.
    int savedInt(std::string_view key, int fallback = 0) const { return engine::store().getInt(key, fallback); }
    bool savedBool(std::string_view key, bool fallback = false) const { return engine::store().getBool(key, fallback); }
    int savedInt(const SaveKey::Int<>& key, int fallback = 0) const { return savedInt(key.spelling, fallback); }
    bool savedBool(const SaveKey::Bool<>& key, bool fallback = false) const {
        return savedBool(key.spelling, fallback);
    }
    Driver& set(std::string_view key, engine::Store::Value value);
    template <SaveKey::Type T>
    Driver& set(const SaveKey::Key<T, 0>& key, engine::Store::Value value) {
        return set(key.spelling, std::move(value));
    }

    // The outside world.
    RecordingHost& host();
    engine::ScriptedHttp& http();
    engine::SteppedClock& clock();
    engine::ScriptedDice& dice();
    engine::SilentAudioDevice& audioDevice();
    const DriverOptions& options() const;

    engine::Assets::Missing missing() const;  // in this run, voices aside
    Driver& allowMissing();                   // for a test of just that
    // Told at the end of a run what the pack lacked, and, in a run on the baked pack, the assets that tell what files
    // and texts were found in it.
    static inline void (*reportMissing)(const std::string& what) = nullptr;
    static inline void (*reportFound)(const engine::Assets& assets) = nullptr;
    // Told of every frame of every run, after the run's own watch, and between frames as a run begins and as a level
    // is asked for: for a measure of the game that must begin before the game does.
    static inline std::function<void(const Driver&)> watchEveryFrame;

private:
    Driver& openNightLevel(const LevelSetup& setup);
    Driver& beginLevel();
    struct State;

    Driver(DriverOptions options, bool skipStartUp);
    void writePresets();
    void beginRun();
    void endRun();

    std::unique_ptr<State> state_;
};
