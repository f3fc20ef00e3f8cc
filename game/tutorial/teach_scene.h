// The step machine that gives every lesson of every restaurant, from its `LessonPlan`. While it runs, the level waits:
// no clock, no guests but those it calls, and no touch but the one that the present step expects.
#pragma once

#include "play/kitchen/lesson.h"
#include "tutorial/lesson_plan.h"
#include "tutorial/teach_scene_com.h"

class TeachScene : public TeachSceneCom, public Lesson {
public:
    TeachScene(SceneGame& host, const Teach::LessonPlan& plan) : host_(host), plan_(plan) {}

    void CreateTeachUI();

    bool TeachShowStep(Move move, Spot spot) override;
    void AddTeachStep() override;
    std::optional<Pointer> pointer() const override;

    int step() const { return step_; }  // -1 until the first

    // For the cues.
    SceneGame& host() const { return host_; }
    void dim();
    void EndInitData(float guestsAfter);

private:
    const Teach::Step* row(int number) const;
    Teach::Exit::Kind awaited() const;
    void SetTeachStepFunc(int number);

    SceneGame& host_;  // its parent
    const Teach::LessonPlan& plan_;
    int step_ = -1;
    bool running_ = false;
    bool hasDimmer_ = false;
};
