/*
 * Stores each restaurant's lesson plans and provides the pieces they are written with. Plans are
 * registered by LessonsEntry objects while the program loads; later lessonCounter gives the
 * current level's number and dueLesson picks the plan for it. The cue functions change nothing
 * when called: they return closures that act on the TeachScene passed to them. Those closures
 * capture their arguments by value, because they outlive the call that made them.
 */
#include "tutorial/lesson_plan.h"

#include <map>

#include "data/queries.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "play/scene_game.h"
#include "tutorial/teach_scene.h"
#include "ui/screens.h"

namespace Teach {
namespace {

// Filled while the library loads, and only read afterwards.
std::map<int, std::vector<LessonPlan>>& lessons() {
    // A local static is built on first use, so an entry in any source file can register during
    // static initialisation, whichever file is initialised first.
    static std::map<int, std::vector<LessonPlan>> table;
    return table;
}

auto anySlotOf(Spot item) {
    return [item](Spot spot) { return spot.kind == item.kind && spot.index == item.index; };
}

}  // namespace

LessonsEntry::LessonsEntry(int restaurant, std::vector<LessonPlan> plans) {
    // emplace does not overwrite: a second entry for the same restaurant is dropped and the first
    // one stays.
    lessons().emplace(restaurant, std::move(plans));
}

std::span<const LessonPlan> lessonsOf(int restaurant) {
    // The check keeps at() from throwing for a restaurant without lessons. The span points into
    // the table, so the stored plans must not be changed while it is in use.
    if (!lessons().contains(restaurant)) return {};
    return lessons().at(restaurant);
}

std::optional<int> lessonCounter() {
    // An empty result means that no lesson applies here. It must be kept apart from 0, which is
    // the counter of the first level.
    if (DataLevelRead::GetBoolMainGs()) {
        if (DataSceneInfo.NightSubMode != NightMode::Main) return {};
        return GameControl::GetIntDataInfoValue(SaveKey::kNightLevel);
    }
    if (DataSceneInfo.PlayMode != Mode::Campaign) return {};
    return DataSceneInfo.StoryLevel;
}

const LessonPlan* dueLesson(std::span<const LessonPlan> plans, int counter) {
    const auto due = std::ranges::find_if(plans, [counter](const LessonPlan& plan) {
        // The stored switch defaults to true, so a one-time lesson counts as pending until it is
        // turned off. The first match in table order wins; a plan already given is passed over,
        // and a later one for the same level can still be found.
        return plan.level == counter &&
               (!plan.once || GameControl::GetBoolDataInfoValue(SaveKey::kLessonPending, true, *plan.once));
    });
    return due == plans.end() ? nullptr : &*due;
}

Cue dim() { return &TeachScene::dim; }
Cue undim() { return &TeachScene::DeleteShadowLayer; }

Cue light(Point at, Scale scale, int turns) { return lightIn(TeachScene::kItemLight, at, scale, turns); }

Cue lightIn(int slot, Point at, Scale scale, int turns) {
    return [=](TeachScene& lesson) { lesson.CreateShowyNode(slot, at, scale, turns); };
}

Cue noLight() { return noLight(TeachScene::kItemLight); }

Cue noLight(int slot) {
    return [=](TeachScene& lesson) { lesson.DeleteShowyNode(slot); };
}

Cue fadeLight(int slot) {
    return [=](TeachScene& lesson) {
        // The slot may be empty by now, in which case nothing happens. Unlike noLight, this only
        // fades the node and does not delete it.
        if (Node* highlight = lesson.highlight(slot)) highlight->run(fadeOut(0.5));
    };
}

Cue noLights() {
    return [](TeachScene& lesson) { lesson.DeleteShowyNode(); };
}

Cue circle(Point at, Scale scale, int turns) {
    return [=](TeachScene& lesson) { lesson.CrateCircleNode(at, scale, turns); };
}

Cue noCircle() { return &TeachScene::DeleteCircleNode; }

Cue pointAt(Point at, Scale scale, int turns) {
    return [=](TeachScene& lesson) {
        lesson.CreateShowyNode(TeachScene::kItemLight, at, scale, turns);
        lesson.CrateCircleNode(at, scale, turns);
    };
}

Cue finger(Point at) {
    return [=](TeachScene& lesson) { lesson.CrateFingerNode(at, false); };
}

Cue doubleFinger(Point at) {
    return [=](TeachScene& lesson) { lesson.CrateFingerNode(at, true); };
}

Cue swipingFinger(Point at) {
    return [=](TeachScene& lesson) { lesson.CrateFingerRowNode(at); };
}

Cue noFinger() { return &TeachScene::DeleteFingerNode; }

Cue say(int text, Point at, Cat cat) {
    return [=](TeachScene& lesson) {
        lesson.SetHouseTeachText(text);
        lesson.SetTeachNodePost(cat == Cat::Right, at);
    };
}

Cue sayAbove(int text) { return say(text, {780, 530}, Cat::Right); }

Cue noText() {
    return [](TeachScene& lesson) { lesson.SetShowTeachNode(false); };
}

Cue callGuest(int dish, std::optional<int> furtherDish) {
    return [=](TeachScene& lesson) {
        SceneGame& host = lesson.host();
        // Without a further dish the second id keeps the value it has when the cue runs: with {4,
        // 7} stored, callGuest(2) leaves {2, 7}. The ids are set before the guest is created.
        host.TeachFoodsId = {dish, furtherDish.value_or(host.TeachFoodsId[1])};
        host.AutoCreatePeople();
    };
}

Cue showDishListButton(Point textAt, std::optional<int> text) {
    return [=](TeachScene& lesson) {
        lesson.DeleteShowyNode(TeachScene::kSquareHighlight);
        // pointAt only builds a cue, so it is called on the lesson straight away.
        pointAt({414, 682}, 0.75)(lesson);
        text ? lesson.SetHouseTeachText(*text) : lesson.SetHouseTeachTextMenu();
        lesson.SetTeachNodePost(true, textAt);
        lesson.host().BoolTeachMenu = true;
    };
}

Cue finish(float guestsAfter) {
    return [=](TeachScene& lesson) { lesson.EndInitData(guestsAfter); };
}

Cue finishWithDishList() {
    return [](TeachScene& lesson) {
        finish()(lesson);
        // The host's time, which stands still if the player has paused meanwhile.
        lesson.host().after(0.3, [&host = lesson.host()] {
            // The closure holds the host and not the lesson, so it does not need the lesson after
            // finish has run.
            host.BoolTeachMenu = false;
            host.add(Screens::dishListPopup(), LevelZ::Popup);
        });
    };
}

Exit tapOn(Spot spot) {
    return {Exit::Tap, [spot](Spot tapped) { return tapped == spot; }};
}

Exit tapOnAny(Spot item) { return {Exit::Tap, anySlotOf(item)}; }

Exit tapOnAnyKind(Spot spot) {
    // The kind is left out of the comparison, so a pile and an appliance with the same index and
    // slot both pass.
    return {Exit::Tap, [spot](Spot tapped) { return tapped.index == spot.index && tapped.slot == spot.slot; }};
}

Exit serveFrom(Spot item) { return {Exit::Serve, anySlotOf(item)}; }
Exit trashing() { return {Exit::Trash}; }
Exit anyTouch() { return {Exit::AnyTouch}; }
Exit freeTap() { return {Exit::FreeTap}; }
Exit freeSwipe() { return {Exit::FreeSwipe}; }
Exit after(double seconds) { return {.kind = Exit::Time, .seconds = seconds}; }

}  // namespace Teach
