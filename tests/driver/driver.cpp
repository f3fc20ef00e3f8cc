/*
 * Runs the game frame by frame on a scripted clock, dice, HTTP, audio device and host, all kept in
 * one State. Construction fills in the options, opens the runtime, writes the presets into the
 * save and begins a run; endRun() reports on the assets, then takes down the application and the
 * runtime. Game time passes through step(), except in background(), which moves the clock alone.
 * Touches go to the stage, and lookups go through sight, where a missing text, picture or button
 * becomes a DriverError.
 */
#include "tests/driver/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/save_keys.h"
#include "engine/net/curl_http.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

using namespace engine;

namespace {

constexpr std::string_view kVoiceFolder = "sfx/StorySound/";

// Rounds to the nearest frame, so a time shorter than half a frame gives none.
int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * Runtime::kFramesPerSecond)); }

std::string whereWeAre() { return fmt::format("on the screen are: {}", fmt::join(sight::layerNames(), ", ")); }

template <class T>
T* required(T* node, std::string_view kind, std::string_view name) {
    if (!node) throw DriverError(fmt::format("no {} {} is visible; {}", kind, name, whereWeAre()));
    return node;
}

}  // namespace

// The order of the members matters. The first two are filled by position in the constructor, dice
// reads options, and host and the runtime are built on members above them. Destruction runs
// backwards, so the application goes first and the devices outlast the runtime. Everything but the
// application and the runtime lives on through a restart, including the time, the dice and the
// frame count.
struct Driver::State {
    DriverOptions options;
    bool skipStartUp;
    bool missingAllowed = false;
    long frames = 0;
    std::function<void()> watch;

    TempFolder ownSaveFolder;
    SteppedClock clock{0};
    ScriptedDice dice{options.seed};
    ScriptedHttp http;
    SilentAudioDevice audioDevice;
    RecordingHost host{audioDevice};
    // Made by the first shot() and kept for later ones, so a run that takes no pictures needs
    // neither surface nor renderer.
    std::optional<Surface> surface;
    std::optional<Renderer> renderer;
    std::optional<Runtime> runtime;
    std::optional<GameApplication> application;

    void openRuntime() {
        runtime.emplace(options.saveFolder, options.assetFolder, Seams{clock, dice, http, audioDevice}, options.size);
    }
};

Driver Driver::launched(DriverOptions options) { return Driver(std::move(options), false); }

Driver Driver::loaded(DriverOptions options) { return Driver(std::move(options), true); }

Driver::Driver(DriverOptions options, bool skipStartUp) : state_(new State{std::move(options), skipStartUp}) {
    State& s = *state_;
    // The defaults are written back into the options, so restart() finds the same folders and
    // endRun() can compare the asset folder with the baked pack's.
    if (s.options.saveFolder.empty()) s.options.saveFolder = s.ownSaveFolder.path();
    if (s.options.assetFolder.empty()) s.options.assetFolder = packFolder();
    const auto start = parseLocalDate(s.options.date);
    if (!start) throw DriverError("not a date: " + s.options.date);
    s.clock.set(*start);
    // Game time stands still while a server thinks, so its speed cannot change the run.
    s.http.answerWith([](const HttpRequest& request) { return CurlHttp().fetch(request); });

    // The presets need the runtime's store, and must be in it before the run begins and the game
    // reads its save.
    s.openRuntime();
    writePresets();
    beginRun();
}

Driver::Driver(Driver&&) noexcept = default;

Driver::~Driver() {
    // A Driver that has been moved from has no state, and one whose restart failed while opening
    // the runtime has no run left to end.
    if (state_ && state_->runtime) endRun();
}

void Driver::writePresets() {
    const DriverOptions& options = state_->options;
    // A first start would overwrite the language, and its migration other values, so let it happen beforehand.
    const bool presets = !options.save.empty() || !beneathEverySave.empty();
    if (options.language != 0 || (state_->skipStartUp && presets)) {
        const GameApplication firstStart({});
        GameApplication::loadSavedState();
    }
    // Later writes win: the shared values come first, then the language, then the test's own save.
    // With language 1 and a saved language of 0 in options.save, the game starts in 0. A restart
    // does not come through here, so what the game has written since is kept.
    for (const SavedValue& saved : beneathEverySave) set(saved.key, saved.value);
    if (options.language != 0) set(SaveKey::kLanguage, options.language);
    for (const SavedValue& saved : options.save) set(saved.key, saved.value);
}

void Driver::beginRun() {
    state_->application.emplace(state_->options.addresses);
    if (!state_->skipStartUp) {
        state_->application->launch();
    } else {
        // The records are read after the presets are written. The empty scene gives add()
        // something to put its popup on.
        GameApplication::loadSavedState();
        open(make<Scene>());
    }
    if (watchEveryFrame) watchEveryFrame(*this);
}

// The reports come first because they read the assets of the runtime that is about to go. Open
// questions are dropped so that a later step() cannot answer one from a run that has ended, and
// the application goes before the runtime it was started on.
void Driver::endRun() {
    if (reportMissing && !state_->missingAllowed) {
        const Assets::Missing lacking = missing();
        for (const std::string& file : lacking.files) reportMissing("the file " + file);
        for (const std::string& key : lacking.keys) reportMissing("the text " + key);
    }
    // Runs on another pack are left out, as what they find says nothing about the baked one.
    if (reportFound && state_->options.assetFolder == packFolder()) reportFound(assets());
    state_->host.forgetQuestions();
    state_->application.reset();
    state_->runtime.reset();
}

Driver& Driver::restart() {
    endRun();
    state_->openRuntime();
    beginRun();
    return *this;
}

Driver& Driver::open(Scene* scene) {
    stage().replaceScene(scene);
    return *this;
}

// The clock moves before the frame, so the game sees the new time in it, and the host's answers
// arrive before the frame too. The watches come last and see its result. Quitting ends the loop
// early, and the frames left over are not counted.
Driver& Driver::step(int frames) {
    for (; frames > 0 && !hasQuit(); --frames) {
        ++state_->frames;
        state_->clock.advance(1.0 / Runtime::kFramesPerSecond);
        state_->host.answer();
        state_->runtime->step();
        if (state_->watch) state_->watch();
        if (watchEveryFrame) watchEveryFrame(*this);
    }
    return *this;
}

Driver& Driver::afterEachFrame(std::function<void()> watch) {
    // Replaces any earlier watch; an empty function removes it.
    state_->watch = std::move(watch);
    return *this;
}

Driver& Driver::wait(double seconds) { return step(framesIn(seconds)); }

Driver& Driver::waitUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before each step and once more after the last: a limit of two frames
    // gives three tests and two steps. After the game has quit, step() does nothing, but the count
    // still falls, so the wait ends in an error and not in an endless loop.
    for (int left = framesIn(limitSeconds); !done(); step()) {
        if (left-- <= 0) throw DriverError(fmt::format("waited {} s in vain; {}", limitSeconds, whereWeAre()));
    }
    return *this;
}

Driver& Driver::background(double seconds) {
    // No frame is stepped while away, so seconds() does not grow and the watches are not called.
    stage().touches().cancelAll();
    state_->application->enterBackground();
    state_->clock.advance(seconds);
    state_->application->enterForeground();
    return *this;
}

double Driver::seconds() const { return static_cast<double>(state_->frames) / Runtime::kFramesPerSecond; }

Driver& Driver::tap(Point point) { return down(0, point).step().up(0, point); }

Driver& Driver::tap(const Node* node) {
    if (!node) throw DriverError("there is no node to tap; " + whereWeAre());
    // Aims at the part that shows, so a node half off the screen is still hit. One wholly outside
    // falls back on its full box.
    return tap(sight::boxOnScreen(*node).value_or(node->worldBox()).centre());
}

Driver& Driver::press(std::string_view name) {
    // The button is looked up only after the wait, since the object of a member call is evaluated
    // before its arguments. It may therefore be one that appears during the fade.
    return waitUntil([] { return !stage().fading(); }).tap(button(name));
}

Driver& Driver::drag(Point from, Point to, double seconds) {
    const int frames = std::max(1, framesIn(seconds));
    down(0, from);
    // Over four frames the finger stands at a quarter, a half, three quarters and the whole way.
    // The 1.f keeps the division from being done in integers, which would give 0 until the last
    // frame.
    for (int frame = 1; frame <= frames; ++frame) move(0, from + (to - from) * (1.f * frame / frames)).step();
    return up(0, to);
}

Driver& Driver::down(int finger, Point point) {
    if (!hasQuit()) stage().touches().down(finger, point);
    return *this;
}

Driver& Driver::move(int finger, Point point) {
    if (!hasQuit()) stage().touches().move(finger, point);
    return *this;
}

Driver& Driver::up(int finger, Point point) {
    if (!hasQuit()) stage().touches().up(finger, point);
    return *this;
}

std::string Driver::text(std::string_view key) const { return required(sight::label(key), "text", key)->text(); }

Sprite* Driver::picture(std::string_view name) const {
    const auto found = sight::pictures(name);
    return required(found.empty() ? nullptr : found.back(), "picture", name);
}

Button* Driver::button(std::string_view name) const { return required(sight::button(name), "button", name); }

bool Driver::hasLayer(std::string_view className) const {
    return std::ranges::count(sight::layerNames(), className) > 0;
}

Driver& Driver::shot(const std::filesystem::path& png) {
    State& s = *state_;
    if (!s.surface) s.surface.emplace(Surface::Kind::Offscreen, s.options.size);
    if (!s.renderer) s.renderer.emplace(*s.surface);
    s.renderer->draw(stage());
    if (!s.renderer->savePng(png)) throw DriverError("cannot write " + png.string());
    return *this;
}

Driver& Driver::set(std::string_view key, Store::Value value) {
    store().set(key, std::move(value));
    return *this;
}

RecordingHost& Driver::host() { return state_->host; }
ScriptedHttp& Driver::http() { return state_->http; }
SteppedClock& Driver::clock() { return state_->clock; }
ScriptedDice& Driver::dice() { return state_->dice; }
SilentAudioDevice& Driver::audioDevice() { return state_->audioDevice; }
const DriverOptions& Driver::options() const { return state_->options; }

Assets::Missing Driver::missing() const {
    // Works on a copy, so the assets' own record keeps the voices.
    Assets::Missing lacking = assets().missing();
    std::erase_if(lacking.files, [](const std::string& file) { return file.starts_with(kVoiceFolder); });
    return lacking;
}

Driver& Driver::allowMissing() {
    state_->missingAllowed = true;
    return *this;
}
