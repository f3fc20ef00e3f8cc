/*
 * Plays the game by chance, to see whether its state holds up and which screens and levels come
 * into sight. Each act draws one action from a weighted table, and each look then checks the state
 * and counts what has newly appeared. Most actions aim through onTarget, which picks the kitchen
 * while a level is being cooked and a button otherwise. Fingers may stay down between actions, so
 * whatever hands over control or ends the run has to lift or forget them.
 */
#include "tests/driver/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/free_play.h"
#include "data/queries.h"
#include "data/scene_info.h"
#include "play/result/scene_game_over.h"
#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"

namespace {

constexpr int kFingers = 4;  // the first taps and drags; the others may stay down from one action to the next
constexpr int kButtonOddsInLevel = 20;  // one in so many, or no level would last
constexpr double kHour = 3600;

class Monkey {
public:
    Monkey(Driver& game, MonkeyLog& log) : game_(game), log_(log) {}

    void act();
    void look();
    void liftFingers();

private:
    struct Action {
        std::string_view name;
        int weight;
        void (Monkey::*run)();
    };
    static const std::vector<Action> kActions;

    // The list must not be empty, as there would be nothing to draw; callers with a list that may
    // be empty check it first. A value that is listed twice is twice as likely.
    template <class List>
    auto anyOf(const List& list) {
        return list[dice_.below(static_cast<int>(std::size(list)))];
    }
    Point anywhere() { return {dice_.fraction() * visibleSize().width, dice_.fraction() * visibleSize().height}; }
    Point onButton();
    Point onCounter();
    Point onTarget() { return cooking() ? onCounter() : onButton(); }
    bool inLevel() const { return game_.scene() == "SceneGame" && !game_.has<SceneGameOver>(); }
    // Stricter than inLevel: any popup ends the cooking, whereas a level goes on until its result
    // is shown. onCounter relies on this, since it needs the kitchen on the stage.
    bool cooking() const { return game_.scene() == "SceneGame" && !game_.has<Popup>(); }
    void playFor(double seconds);

    void tapButton() { game_.tap(onButton()); }
    void tapTarget() { game_.tap(onTarget()); }
    void tapAnywhere() { game_.tap(anywhere()); }
    void tapRepeatedly();
    void drag();
    void tapTwoAtOnce();
    void useSpareFinger();
    void wait() { game_.wait(2 * dice_.fraction()); }
    void dawdle() { game_.wait(inLevel() ? 20 * dice_.fraction() : 3); }
    void leaveBriefly() { leave(kHour * dice_.fraction()); }
    // From 2 hours up to 32: a draw of 0.5 gives 17.
    void leaveForLong() { leave(kHour * (2 + 30 * dice_.fraction())); }
    void leave(double seconds);
    void changeHostAnswers();
    void beSensible();
    void finishLevel() { inLevel() ? playFor(kHour) : beSensible(); }

    Driver& game_;
    MonkeyLog& log_;
    // Dice of its own, so that the monkey's choices leave the game's draws alone.
    Dice dice_{game_.options().seed + static_cast<std::uint32_t>(stage().frame())};
    // Where each held finger last was, so that it can be lifted at that same place.
    std::map<int, Point> fingersDown_;
    std::set<std::string> inSight_;
};

// The weights count relative to their sum, which is 1011. Tapping a target is thus drawn about
// twice in seven actions, and the longest absence about once in 500.
const std::vector<Monkey::Action> Monkey::kActions{
    {"tap a button", 200, &Monkey::tapButton},
    {"tap a target", 290, &Monkey::tapTarget},
    {"tap anywhere", 100, &Monkey::tapAnywhere},
    {"tap repeatedly", 60, &Monkey::tapRepeatedly},
    {"drag", 50, &Monkey::drag},
    {"tap two at once", 50, &Monkey::tapTwoAtOnce},
    {"use a spare finger", 80, &Monkey::useSpareFinger},
    {"wait", 50, &Monkey::wait},
    {"dawdle", 12, &Monkey::dawdle},
    {"leave briefly", 10, &Monkey::leaveBriefly},
    {"leave for over two hours", 2, &Monkey::leaveForLong},
    {"change the host's answers", 15, &Monkey::changeHostAnswers},
    {"be sensible", 80, &Monkey::beSensible},
    {"finish the level", 12, &Monkey::finishLevel},
};

void Monkey::act() {
    int lot = 0;
    for (const Action& action : kActions) lot += action.weight;
    lot = dice_.below(lot);
    const Action& action =
        *std::ranges::find_if(kActions, [&](const Action& each) { return (lot -= each.weight) < 0; });
    (this->*action.run)();
    game_.step(dice_.below(12));
    ++log_.actions;
    ++log_.counts[fmt::format("did: {}", action.name)];
}

void Monkey::look() {
    const auto& info = DataSceneInfo;
    if (std::min({info.Coins, info.Vitality, info.Jade, info.Silk}) < 0) throw DriverError("a balance is below zero");
    if (isFreePlay(info.PlayMode) && game_.hasLayer("UI_Layer_Main") && !hasKitchen(info.CurSceneId))
        throw DriverError(fmt::format("free play has drawn restaurant {}, which has no kitchen", info.CurSceneId));

    std::set<std::string> now;
    for (const std::string& layer : sight::layerNames()) now.insert("saw: " + layer);
    if (now.contains("saw: SceneGame")) {
        const int difficulty = isFreePlay(info.PlayMode) ? toInt(freePlayState(info.PlayMode).difficulty) : 0;
        now.insert(DataLevelRead::GetBoolMainGs()
                       ? fmt::format("level: night market, run {}", toInt(info.NightSubMode))
                       : fmt::format("level: mode {}, difficulty {}", toInt(info.PlayMode), difficulty));
        if (const auto* result = game_.find<SceneGameOver>()) now.insert(result->won() ? "level: won" : "level: lost");
    }
    // Counts arrivals and not looks: a layer that stays through ten looks adds one, and adds
    // another only after it has gone and come back.
    for (const std::string& thing : now)
        if (!inSight_.contains(thing)) ++log_.counts[thing];
    inSight_ = std::move(now);
    log_.scenes.insert(game_.scene());
}

void Monkey::liftFingers() {
    // The map is emptied before the first finger is lifted, and the loop runs over the old
    // contents.
    for (const auto& [finger, point] : std::exchange(fingersDown_, {})) game_.up(finger, point);
}

// Mostly one of the topmost popup; those beneath must not answer, and that is worth a try too.
Point Monkey::onButton() {
    // While cooking, 19 draws in 20 go to the kitchen, because a level's buttons can end it.
    if (cooking() && dice_.below(kButtonOddsInLevel) > 0) return onCounter();
    auto buttons = sight::buttons();
    if (const Popup* popup = game_.find<Popup>(); popup && dice_.below(8) > 0)
        std::erase_if(buttons, [&](const Button* button) { return !sight::isWithin(button, popup); });
    return buttons.empty() ? anywhere() : sight::boxOnScreen(*anyOf(buttons))->centre();
}

// One of the kitchen's piles, appliances and dishes.
Point Monkey::onCounter() {
    std::vector<const Node*> areas;
    for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other})
        for (const GoodsInfoStruct& item : game_.find<KitchenFrame>()->items(kind))
            for (const Slot& slot : item.slots) areas.insert(areas.end(), {slot.SlotTouchNode, slot.SlotTouchNodeB});
    // A slot need not have both of its touch nodes, and the missing ones must not be drawn.
    std::erase(areas, nullptr);
    return anyOf(areas)->worldBox().centre();
}

void Monkey::tapRepeatedly() {
    // Chosen once, so that all two to four taps fall on the same spot even if the first of them
    // changes what is there.
    const Point point = onTarget();
    for (int taps = 2 + dice_.below(3); taps > 0; --taps) game_.tap(point).step(dice_.below(6));
}

void Monkey::drag() {
    const Point from = onTarget();
    game_.drag(from, dice_.below(2) ? anywhere() : from + Point{0, 100});
}

void Monkey::tapTwoAtOnce() {
    const Point first = onTarget(), second = dice_.below(2) ? onTarget() : onButton();
    // The second finger lands before the first lifts, so the two touches overlap. It has the
    // number kFingers, which no spare finger uses, as those are 1 to 3.
    game_.down(0, first).down(kFingers, second).step().up(0, first).step(dice_.below(2)).up(kFingers, second);
}

void Monkey::useSpareFinger() {
    const int finger = 1 + dice_.below(kFingers - 1);
    // A finger that is up goes down. One that is already down moves in a quarter of the cases and
    // is lifted in the rest.
    if (!fingersDown_.contains(finger)) {
        game_.down(finger, fingersDown_[finger] = onTarget());
    } else if (dice_.below(4) == 0) {
        game_.move(finger, fingersDown_[finger] = anywhere());
    } else {
        game_.up(finger, fingersDown_.extract(finger).mapped());
    }
}

void Monkey::leave(double seconds) {
    game_.background(seconds);
    // The fingers are forgotten without being lifted, so the next use of each begins with a new
    // press.
    fingersDown_.clear();
}

void Monkey::changeHostAnswers() {
    constexpr std::optional<bool> kVideos[] = {true, false, std::nullopt};
    constexpr std::optional<int> kLogins[] = {1, 1, 1, 3, 0, std::nullopt};
    game_.host().videoSucceeds = anyOf(kVideos);
    game_.host().loginAnswer = anyOf(kLogins);
}

void Monkey::playFor(double seconds) {
    // Held fingers would interfere with the autoplayer's own touches.
    liftFingers();
    if (stage().fading() || game_.hasLayer("UI_Layer_Pause")) return wait();
    const double end = game_.seconds() + seconds;
    // Rescue offers are left to chance, as the autoplayer would decline them all.
    const Handle<SceneGame> level = game_.find<SceneGame>();
    // Stops when the time is up, when the level is gone, or when a rescue offer appears.
    Autoplayer(game_).playUntil([&] { return game_.seconds() >= end || !level || level->PropShowNode; });
}

// Cooks for a moment, keeps a decoration, or takes a step towards a level of any mode.
void Monkey::beSensible() {
    constexpr std::string_view kWaysIn[] = {"Btn_main.png", "Btn_Info_0.png", "Btn_Info_1.png", "Btn_Info_3.png"};
    if (cooking()) return playFor(3 * dice_.fraction());
    const bool atHome = game_.scene() == "SceneHome" && !game_.has<Popup>();
    const std::string_view onwards = game_.scene() == "SceneDecoration" ? "Btn_Break_Save.png" : "Level_Begin";
    // The button drawn may not be on the stage. Then the monkey steps onwards instead, except at
    // the start scene, with the entry panel open or during a fade, where it merely waits.
    if (const Button* button = sight::button(atHome ? anyOf(kWaysIn) : onwards))
        game_.tap(button);
    else if (game_.scene() != "SceneBrightfen" && !game_.hasLayer("UI_Layer_Main") && !stage().fading())
        stepOnwards(game_);
    game_.wait(0.5);
}

}  // namespace

void runMonkey(Driver& game, int actions, MonkeyLog& log) {
    const auto answers = std::pair(game.host().videoSucceeds, game.host().loginAnswer);
    Monkey monkey(game, log);
    // Looks once before the first action and once after each. The limit applies to the log's own
    // total, so a log that already holds 300 actions gets only 700 more for a limit of 1000.
    for (monkey.look(); log.actions < actions && !game.hasQuit(); monkey.look()) monkey.act();
    monkey.liftFingers();
    // changeHostAnswers may have altered both, and the game is the caller's to go on using.
    std::tie(game.host().videoSucceeds, game.host().loginAnswer) = answers;
}
