/*
 * Gets from wherever the game stands to a wanted place, one step after another. walkUntil drives
 * this: it waits for fades to end, asks whether the goal is reached, pauses for a glance and lets
 * a step act. stepOnwards looks at the screen afresh each time and chooses the touch from what it
 * finds, so no plan is carried from step to step; goHome remembers just whether its last step was
 * made on the free home screen. playCareer alternates the walk into a level with an Autoplayer
 * that plays it.
 */
#include "tests/driver/career.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/scene_info.h"
#include "home/entry/level_entry.h"
#include "home/entry/upgrade_card.h"
#include "tests/driver/autoplayer.h"
#include "tests/driver/driver.h"
#include "tutorial/teach_scene_com.h"
#include "ui/full_screen.h"
#include "ui/panels/condition_dialog.h"

namespace {

constexpr double kGlanceSeconds = 0.7;  // enough for a popup to open or close
// In game time, and counted anew for each walk. With at least 0.7 seconds a round, it allows some
// 1285 steps.
constexpr double kLongestWaySeconds = 900;
constexpr int kMostLossesInARow = 3;
constexpr Point kBesideThePopup{8, 8};

// In order of preference.
constexpr std::string_view kWaysOutOfPopups[] = {"Level_Next",    "Level_UpGoods", "Name_Good_No",
                                                 "Btn_Clear.png", "Name_Rest",     "Name_True",
                                                 "Name_Cancel",   "Pause_Name_0",  "Name_Break"};
constexpr std::string_view kRepairButtons[] = {"OptionNode.png", "FixLogo.png", "CatNode.png"};

bool pressAny(Driver& game, std::span<const std::string_view> names, const Node* within) {
    // The first name with a usable button wins. A button that is disabled, or that lies outside
    // `within`, such as one on the screen behind a popup, gives way to the next name.
    for (const std::string_view name : names) {
        const Button* button = sight::button(name);
        if (!button || !button->enabled() || !sight::isWithin(button, within)) continue;
        game.tap(button);
        return true;
    }
    return false;
}

// A popup may hold a modal layer of its own, such as a dialog in which the cloud save waits for the server.
const Node* topmostModal(const Driver& game, const Popup* popup) {
    // A later match replaces an earlier one, so the last layer listed wins; with none inside, the
    // popup itself is the answer. Layers that are hidden or let touches through do not count.
    const Node* modal = popup;
    for (const Layer* layer : game.findAll<Layer>())
        if (layer->listens() && layer->swallows() && layer->showing() && sight::isWithin(layer, popup)) modal = layer;
    return modal;
}

// Of the upgrades that can be bought, the one that has been on offer longest.
const UpgradeCard* bestBuy(const UI_Layer_Main& entry) {
    // The caller has made sure that the cards are there. Of a dish unlocked at level 6 and a
    // station unlocked at level 4, both affordable, the station is chosen; a tie goes to the dish,
    // which is looked at first. Null means that nothing can be bought.
    const UpgradeCard* best = nullptr;
    for (const UpgradeKind kind : {UpgradeKind::Dish, UpgradeKind::Station}) {
        const UpgradeCard* card = entry.card(kind);
        if (!card->offer() || !card->offer()->canBuy()) continue;
        if (!best || card->offer()->unlockLevel < best->offer()->unlockLevel) best = card;
    }
    return best;
}

// Makes one touch at most, so several upgrades take as many steps, and Level_Begin follows once
// bestBuy finds nothing more. Other modes are left before the campaign's state matters. A state
// that is neither done nor playable throws at once, where a walk would otherwise go on until its
// deadline.
void useLevelEntry(Driver& game, const UI_Layer_Main& entry, Shopping shopping) {
    if (!entry.card(UpgradeKind::Dish)) return;  // it has yet to appear
    const Mode mode = DataSceneInfo.PlayMode;
    const EntryState state = entryState();
    if (mode == Mode::HardCampaign) {
        game.tap(sight::label("Diff_Name_Pt"));
    } else if (mode != Mode::Campaign) {
        game.press("Btn_Clear.png");
    } else if (state == EntryState::RestaurantDone) {
        game.press("Name_Clear");
    } else if (state != EntryState::Playable) {
        throw DriverError(fmt::format("there is no level to play in restaurant {}", DataSceneInfo.CurSceneId));
    } else if (const UpgradeCard* card = shopping == Shopping::None ? nullptr : bestBuy(entry)) {
        game.tap(card->buyButton());
    } else {
        game.press("Level_Begin");
    }
}

// Once the result is up the level counts as over, although the scene is still SceneGame; walks
// then go on through the result.
bool inRunningLevel(const Driver& game) { return game.scene() == "SceneGame" && !game.hasLayer("SceneGameOver"); }

// A glance and a step at a time.
void walkUntil(Driver& game, const std::function<bool()>& arrived, const std::function<void()>& step) {
    const double deadline = game.seconds() + kLongestWaySeconds;
    const auto settled = [] { return !stage().fading(); };
    // The fade is waited for before `arrived` looks, so the goal is not judged on a changing
    // screen. Another fade may begin during the glance; then the step is left out and the loop
    // comes round again. A quit also throws here, since no touch could lead on from it.
    for (game.waitUntil(settled); !arrived(); game.waitUntil(settled)) {
        if (game.hasQuit() || game.seconds() > deadline)
            throw DriverError(fmt::format("found no way on from {}", fmt::join(sight::layerNames(), ", ")));
        game.wait(kGlanceSeconds);
        if (settled()) step();
    }
}

// A lesson has to be finished first.
void stepOutOfLevel(Driver& game) {
    // Needs a running level, for the kitchen and for the Autoplayer. Leaving takes two steps:
    // Btn_Pause.png opens the pause panel, and the next call finds it and presses Pause_Name_0.
    const Handle<KitchenFrame> kitchen = game.find<KitchenFrame>();
    if (game.hasLayer("UI_Layer_Pause"))
        game.press("Pause_Name_0");
    else if (game.has<Popup>())
        stepOnwards(game);
    else if (kitchen->runningLesson())
        Autoplayer(game).playUntil([&] { return !kitchen->runningLesson(); });
    else
        game.press("Btn_Pause.png");
}

}  // namespace

// The order of the cases sets the priorities. A lesson's point comes before popups, since the
// lesson may be pointing into one. The level entry and the condition dialog come before the
// general popup case, which would press whatever name it finds first. A null popup fails both
// casts, so the scenes' own buttons are reached when no popup is open.
void stepOnwards(Driver& game, Shopping shopping) {
    const Popup* popup = game.find<Popup>();
    const TeachSceneCom* lesson = game.find<TeachSceneCom>();
    if (game.scene() == "SceneBrightfen") {
        game.start();
    } else if (const auto shown = lesson ? lesson->shownPoint() : std::nullopt) {
        game.tap(*shown);
    } else if (const auto* entry = dynamic_cast<const UI_Layer_Main*>(popup)) {
        if (!entry->closing()) useLevelEntry(game, *entry, shopping);
    } else if (dynamic_cast<const ConditionDialog*>(popup)) {
        game.press("Name_Cancel");  // its OK stays open until the condition is met
    } else if (popup) {
        // Buttons beneath the topmost modal layer would not receive the touch, so they are not
        // considered. If none of the names is there, a tap beside the popup is tried.
        if (!pressAny(game, kWaysOutOfPopups, topmostModal(game, popup))) game.tap(kBesideThePopup);
    } else if (game.scene() == "SceneHome") {
        game.press("Btn_main.png");
    } else if (game.scene() == "SceneDecoration" || game.scene() == "SceneClothing" ||
               game.scene() == "SceneHouseTop" || game.scene() == "UI_Scene_GuiShi") {
        game.press("Btn_Break_Red.png");
    } else if (!pressAny(game, kRepairButtons, stage().scene())) {
        game.tap(screenCentre());  // for the next line of whoever is talking
    }
}

void enterNextLevel(Driver& game, Shopping shopping) {
    walkUntil(
        game, [&] { return inRunningLevel(game); }, [&] { stepOnwards(game, shopping); });
}

// An open level entry is not enough, as it need not have come from the home screen. One that is
// open on arrival is closed; the next step finds the home screen free, sets pressedPlay and
// presses play, and the entry that then opens ends the walk. Each step sets pressedPlay anew, so a
// detour cancels it. During a lesson stepOnwards handles the entry, because the lesson decides
// what may be touched.
void goHome(Driver& game) {
    bool pressedPlay = false;
    const auto atEntry = [&] { return dynamic_cast<UI_Layer_Main*>(game.find<Popup>()) != nullptr; };
    walkUntil(
        game, [&] { return pressedPlay && atEntry(); },
        [&] {
            const bool guided = game.has<TeachSceneCom>();
            pressedPlay = game.scene() == "SceneHome" && !game.has<Popup>();
            if (inRunningLevel(game))
                stepOutOfLevel(game);
            else if (atEntry() && !guided)
                pressAny(game, std::array<std::string_view, 1>{"Btn_Clear.png"}, game.find<Popup>());
            else
                stepOnwards(game);
        });
}

CareerResult playCareer(Driver& game, int wins, Pace pace) {
    CareerResult result;
    for (int lossesInARow = 0; result.won < wins;) {
        enterNextLevel(game, Shopping::WhatItCanAfford);
        // A new Autoplayer for each level, as it holds on to the kitchen of the level it was made
        // in.
        const bool won = Autoplayer(game, pace).play().won;
        // The conditional yields the field itself and not a copy, so the increment lands in
        // `result`.
        ++(won ? result.won : result.lost);
        // A win clears the count: loss, loss, win, loss leaves 1.
        lossesInARow = won ? 0 : lossesInARow + 1;
        if (lossesInARow == kMostLossesInARow) {
            throw DriverError(fmt::format("lost level {} of restaurant {} three times in a row, after {} wins",
                                          DataSceneInfo.StoryLevel, DataSceneInfo.StorySceneId, result.won));
        }
    }
    return result;
}
