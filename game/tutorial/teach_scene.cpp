/*
 * Runs one lesson as a machine of numbered steps. TeachShowStep judges a move against the present
 * step, AddTeachStep or a step's own timer leads on, and SetTeachStepFunc plays the cues of the
 * step reached. All of them work from step_ and running_, which CreateTeachUI starts and
 * EndInitData ends.
 */
#include "tutorial/teach_scene.h"

#include <algorithm>
#include <utility>

#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "play/scene_game.h"
#include "ui/tags.h"

using Teach::Exit;

Lesson* CreateGameTeach(SceneGame& host) {
    const std::optional<int> counter = Teach::lessonCounter();
    const Teach::LessonPlan* plan =
        counter ? Teach::dueLesson(Teach::lessonsOf(DataSceneInfo.CurSceneId), *counter) : nullptr;
    if (!plan) return nullptr;

    TeachScene* lesson = host.add(make<TeachScene>(host, *plan), LevelZ::Play + 1);
    lesson->setTag(kKeepRunningTag);
    lesson->CreateTeachUI();
    return lesson;
}

void TeachScene::CreateTeachUI() {
    running_ = host_.BoolTeach = true;
    GameTeachInitFunc(true);
    // The box is hidden before the start cues run, because a cue that sets a text shows it again.
    SetShowTeachNode(false);
    for (const Teach::Cue& cue : plan_.start) cue(*this);
    after(plan_.firstStepAfter, [this] { SetTeachStepFunc(plan_.steps.front().number); });
}

const Teach::Step* TeachScene::row(int number) const {
    const auto found = std::ranges::find(plan_.steps, number, &Teach::Step::number);
    return found == plan_.steps.end() ? nullptr : &*found;
}

// Before the first step the wait counts as Time, so AddTeachStep cannot cut the opening delay
// short. A number without a row counts as Event: moves are refused, but AddTeachStep still leads
// on.
Exit::Kind TeachScene::awaited() const {
    if (step_ < 0) return Exit::Time;
    return row(step_) ? row(step_)->leftBy.kind : Exit::Event;
}

bool TeachScene::TeachShowStep(Move move, Spot spot) {
    if (!running_) return true;
    switch (awaited()) {
        case Exit::Tap: return move == Move::Tap && row(step_)->leftBy.takes(spot);
        case Exit::Serve: return move == Move::Serve && row(step_)->leftBy.takes(spot);
        case Exit::Trash: return move == Move::Trash;
        case Exit::AnyTouch:
            // The trash is a touch's last question, so this touch takes nothing.
            if (move == Move::Trash) AddTeachStep();
            return false;
        default: return false;
    }
}

void TeachScene::AddTeachStep() {
    if (!running_ || awaited() == Exit::Time) return;
    // Numbers may skip one: with rows 0, 2 and 4, step 0 goes to 2, while with rows 10, 11 and 13,
    // step 10 goes to 11 and then 13.
    SetTeachStepFunc(!row(step_ + 1) && row(step_ + 2) ? step_ + 2 : step_ + 1);
}

void TeachScene::SetTeachStepFunc(int number) {
    step_ = number;
    const Teach::Step* reached = row(number);
    if (!reached) return;
    for (const Teach::Cue& cue : reached->shows) cue(*this);
    if (reached->leftBy.kind == Exit::Time)
        after(reached->leftBy.seconds, [this, number] { SetTeachStepFunc(number + 1); });
}

std::optional<Lesson::Pointer> TeachScene::pointer() const {
    const Exit::Kind kind = awaited();
    if (!running_ || kind == Exit::Event || kind == Exit::Time) return {};
    if (kind == Exit::AnyTouch) return Pointer{visibleSize().centre()};
    const std::optional<Point> at = shownPoint();
    if (!at) return {};
    if (kind == Exit::Trash) return Pointer{*at, Pointer::TrashTaps};
    return Pointer{*at, kind == Exit::FreeSwipe ? Pointer::SwipeUp : Pointer::Tap};
}

// The layer is made once and shown again later, as when a lesson dims, undims and dims once more.
void TeachScene::dim() {
    if (std::exchange(hasDimmer_, true)) return SetShowShadowLayer(true);
    CreateShadowLayer(this);
}

void TeachScene::EndInitData(float guestsAfter) {
    DeleteTeachInit();
    DeleteShadowLayer();
    running_ = host_.BoolTeach = false;
    if (plan_.once) GameControl::SetBoolDataInfoValue(SaveKey::kLessonPending, false, *plan_.once);
    host_.TeachEndPeopleCreate(guestsAfter);
}
