/*
 * Drives a stage frame by frame, without drawing, and checks the life of nodes, their geometry,
 * actions, schedules and changes of scene. One fixture serves all four suites through aliases: it
 * puts up an empty scene, adds nodes to it, and gathers what callbacks report in heard. Time
 * passes only in step, at 60 frames a second, so every delay can be checked as a number of frames.
 */
#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class OnStage : public testing::Test {
protected:
    // Without a fade the scene is in place at once, which addNode relies on.
    OnStage() { stage.replaceScene(make<Scene>()); }

    void step(int frames = 1) {
        while (frames-- > 0) stage.step();
    }
    Node* addNode(int z = 0) { return stage.scene()->add(make(), z); }
    Callback note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    Stage stage{{1560, 720}};
    std::vector<std::string> heard;
};

using SceneGraph = OnStage;
using Actions = OnStage;
using Schedules = OnStage;
using SceneChange = OnStage;

TEST_F(SceneGraph, ANodeWithoutAParentLivesToTheEndOfTheFrame) {
    const Handle<Node> kept = addNode(), removed = addNode(), child = removed->add(make()), neverAdded = make();
    removed->removeFromParent();
    EXPECT_TRUE(removed && child && neverAdded);
    step();
    EXPECT_TRUE(kept);
    // The child goes with its removed parent, and a node that was never added goes too.
    EXPECT_FALSE(removed || child || neverAdded);
}

TEST_F(SceneGraph, ChildrenAreOrderedByZAndThenByArrival) {
    Node *first = addNode(1), *behind = addNode(-1), *second = addNode(1), *raised = addNode(0);
    // Raised was the last to arrive, so it ends behind the others of its new z.
    raised->setZ(1);
    EXPECT_THAT(stage.scene()->children(), ElementsAre(behind, first, second, raised));
}

TEST_F(SceneGraph, AChildIsPlacedFromItsParentsCornerEvenWhenMirrored) {
    Node* parent = addNode();
    parent->setSize({100, 40});
    parent->setAnchor(kCentre);
    parent->setPosition({500, 300});
    parent->setScale({-2, 1});
    const Node* child = parent->add(make(), 0, {10, 10});
    // The child is 40 left of and 10 below the parent's centre. Scaling by -2 and 1 turns that
    // into 80 right and 10 below: (580, 290).
    EXPECT_EQ(child->worldPosition(), Point(580, 290));
    EXPECT_EQ(parent->localPoint({580, 290}), Point(10, 10));
    // The box keeps a positive size though the scale is negative.
    EXPECT_EQ(parent->box(), Rect({400, 280}, {200, 40}));
}

TEST_F(SceneGraph, TheVisibleSizeKeepsOneSideOfTheDesignAndOutlastsAResize) {
    stage.setWindowSize({1024, 768});
    stage.setDesignSize({1180, 720}, Fit::FixedWidth);
    // The width stays 1180 and the height follows the window: 1180 * 768 / 1024 = 885.
    EXPECT_EQ(visibleSize(), Size(1180, 885));
    stage.setWindowSize({1280, 800});
    stage.setDesignSize({1180, 720}, Fit::FixedWidth);
    EXPECT_EQ(stage.viewport(), Rect({0, 0}, {1280, 800}));
    stage.setWindowSize({1920, 1080});
    stage.setDesignSize({1560, 720}, Fit::FixedHeight);
    stage.setWindowSize({2560, 720});
    EXPECT_EQ(visibleSize(), Size(1280, 720));
    // The scene of 1280 is centred in 2560, so its left edge is at 640. Window y runs down and
    // stage y up: 720 - 20 = 700.
    EXPECT_EQ(stage.fromWindow({640, 20}), Point(0, 700));
}

TEST_F(Actions, DelaysFireOnTheirExactFrame) {
    // A delay is rounded up to whole frames, and the least is 1: 0.104 * 60 = 6.24 gives 7. But
    // 0.1f is a little over 0.1, and its 6.00000009 must still give 6.
    const std::pair<double, int> cases[] = {{-1, 1}, {0, 1}, {0.1f, 6}, {5.0 / 12, 25}, {0.104, 7}, {30.f, 1800}};
    for (const auto& [seconds, frames] : cases) {
        heard.clear();
        addNode()->after(seconds, note("fired"));
        step(frames - 1);
        EXPECT_TRUE(heard.empty()) << seconds;
        step(3);
        EXPECT_THAT(heard, ElementsAre("fired")) << seconds;
    }
}

TEST_F(Actions, ASequenceGoesOnAfterRemovingItsNodeButOtherActionsEnd) {
    Node* node = addNode();
    node->run(sequence(removeSelf(), call(note("same sequence"))));
    node->run(call(note("other action")));
    step(2);
    // The node lives to the end of the frame, long enough for its running sequence to go on, but
    // an action whose turn comes after the removal is not run.
    EXPECT_THAT(heard, ElementsAre("same sequence"));
}

TEST_F(Actions, StoppingFromInsideEndsTheRestAndKeepsWhatStartsAfterwards) {
    Node* node = addNode();
    const auto restart = [&] {
        node->stopActions();
        node->run(call(note("fresh")));
    };
    node->run(forever(sequence(together(call(restart), call(note("beside"))), call(note("rest")))));
    step();
    // "beside" and "rest" were stopped in the same frame, and "fresh", started during it, waits
    // for the next.
    EXPECT_TRUE(heard.empty());
    step(5);
    EXPECT_THAT(heard, ElementsAre("fresh"));
}

TEST_F(Actions, AnEasedSequenceCallsBackOnceAndEndsOnItsTargets) {
    Node* node = addNode();
    node->run(elasticOut(0.3, sequence(scaleTo(0.2, 2), call(note("between")), moveTo(0.3, {7, 9}))));
    step(30);
    // An elastic curve overshoots and swings back, which must not repeat the call in the middle.
    EXPECT_THAT(heard, ElementsAre("between"));
    EXPECT_EQ(node->scale(), Scale(2));
    EXPECT_EQ(node->position(), Point(7, 9));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, MovementsAddUpAndALoopDoesNotDrift) {
    Node* node = addNode();
    node->run(forever(sequence(moveBy(7.0 / 12, {0, 10}), moveBy(7.0 / 12, {0, -10}))));
    node->run(moveBy(1, {60, 0}));
    // One round is 35 + 35 frames, so this is a hundred rounds; the 60 of the other movement is
    // all that may remain.
    step(70 * 100);
    EXPECT_LT((node->position() - Point(60, 0)).length(), 0.01);
}

TEST_F(Actions, PauseIsAFlagOnOneNode) {
    Node* parent = addNode();
    parent->after(0.05, note("action"));
    parent->once("tick", 0.05, note("schedule"));
    parent->add(make())->after(0.05, note("child"));
    parent->pause();
    // Pausing twice needs only one resume, as pauses are not counted.
    parent->pause();
    step(10);
    EXPECT_THAT(heard, ElementsAre("child"));
    parent->resume();
    // 0.05 seconds is 3 frames, and none of the ten paused frames counted towards it.
    step(3);
    EXPECT_THAT(heard, ElementsAre("child", "action", "schedule"));
}

TEST_F(Actions, AHiddenNodeKeepsItsBoxAndRunsItsActionsAndSchedules) {
    Node* parent = addNode();
    parent->setSize({100, 40});
    parent->setPosition({200, 100});
    Node* child = parent->add(make(), 0, {10, 10});
    child->setSize({20, 20});
    parent->hide();
    child->hide();
    EXPECT_FALSE(parent->showing() || child->showing());
    EXPECT_EQ(parent->box(), Rect({200, 100}, {100, 40}));
    EXPECT_EQ(child->worldBox(), Rect({210, 110}, {20, 20}));

    parent->run(moveTo(0.5, {230, 100}));
    parent->once("tick", 0.1, note("schedule"));
    child->after(0.2, note("child"));
    step(31);
    EXPECT_THAT(heard, ElementsAre("schedule", "child"));
    EXPECT_EQ(child->worldBox(), Rect({240, 110}, {20, 20}));
    EXPECT_EQ(parent->actionCount(), 0);
}

TEST_F(Schedules, HaveAFirstDelayAndMayReplaceOrStopThemselves) {
    Node* node = addNode();
    std::vector<std::uint64_t> ticks;
    node->every("tick", 0.1, note("replaced"));
    node->every("tick", 1, 3, [&] {
        ticks.push_back(stage.frame());
        if (ticks.size() < 2) return;
        node->every("tick", 0.5, [&] {
            ticks.push_back(stage.frame());
            node->unschedule("tick");
        });
    });
    // Stops actions only; the schedule goes on.
    node->stopActions();
    step(600);
    // The first tick comes after 3 seconds, the second 1 second later. That one replaces the
    // schedule that is calling it, so the last follows after 30 frames and ends it.
    EXPECT_THAT(ticks, ElementsAre(180, 240, 270));
    EXPECT_TRUE(heard.empty());
}

TEST_F(SceneChange, BothScenesExistDuringAFadeThroughBlack) {
    const Handle<Scene> old = stage.scene();
    // Due on frame 48, after the scenes have changed over on frame 30, so it is never heard.
    old->after(0.8, note("dropped with its scene"));
    stage.replaceScene(make<Scene>(), 1);
    step(29);
    EXPECT_EQ(stage.shownScene(), old);
    step();
    EXPECT_NEAR(stage.darkness(), 1, 0.001);
    EXPECT_EQ(stage.shownScene(), stage.scene());
    EXPECT_TRUE(old);
    step(30);
    EXPECT_FALSE(old || stage.fading());
    EXPECT_TRUE(heard.empty());
}

TEST_F(SceneChange, ASecondChangeDuringAFadeWins) {
    const Handle<Scene> first = stage.scene(), second = make<Scene>();
    stage.replaceScene(second, 1);
    step(10);
    // Made only now, because a scene that the stage has not been given would be gone after the
    // first of those ten steps.
    const Handle<Scene> third = make<Scene>();
    stage.replaceScene(third, 1);
    EXPECT_EQ(stage.shownScene(), first);
    step(60);
    EXPECT_FALSE(first || second);
    EXPECT_EQ(stage.scene(), third);
}

}  // namespace
}  // namespace engine
