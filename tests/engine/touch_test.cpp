/*
 * Scripts fingers on a stage's touch router and checks who hears of each touch, and in what order.
 * The listeners and buttons that the fixture makes append to one shared list of strings, so a
 * single comparison covers both. A drag puts a finger down, steps the stage between its moves and
 * lifts it; a tap is a drag that stays in place. Only a tap empties the list first, so entries
 * from drags and direct finger calls add up until the next tap.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Heard = std::vector<std::string>;

struct Listener : Layer {
    Listener(Heard& heard, std::string name) : heard(heard) { setName(name); }
    bool touchBegan(const Touch&) override {
        heard.push_back(name());
        // The name is recorded before the callback runs, because the callback may take this very
        // layer out of the scene.
        if (whenBegan) whenBegan();
        return true;
    }
    void anyTouch(TouchPhase phase, const Touch& touch) override {
        if (phase == TouchPhase::Ended) heard.push_back(name() + " " + std::to_string(touch.finger));
    }
    Heard& heard;
    Callback whenBegan;
};

class Touches : public testing::Test {
protected:
    Touches() { stage.replaceScene(make<Scene>()); }

    Listener* addListener(Node* parent, std::string name, int z, bool swallow = false) {
        Listener* listener = parent->add(make<Listener>(heard, name), z);
        listener->listenToTouch(swallow);
        return listener;
    }
    // 100 points square.
    Button* addButton(Node* parent, Point centre) {
        Button* button = parent->add(make<Button>(""), 0, centre);
        button->setSize({100, 100});
        button->onTouch([this](Button&, TouchPhase phase) {
            if (phase == TouchPhase::Ended) heard.push_back("ended");
            if (phase == TouchPhase::Cancelled) heard.push_back("cancelled");
        });
        return button;
    }
    void drag(Point from, Point to) {
        fingers.down(0, from);
        for (int frame = 1; frame <= 10; ++frame) {
            // Each move covers a tenth of the way: from y 50 to 280 that is 23 points a frame, and
            // the tenth lands on the target itself.
            fingers.move(0, from + (to - from) * (frame / 10.f));
            stage.step();
        }
        fingers.up(0, to);
    }
    Heard tap(Point at = {50, 50}) {
        heard.clear();
        drag(at, at);
        return heard;
    }

    Stage stage{{1560, 720}};
    // Refers into the stage, so it has to be declared after it: members are initialised in order
    // of declaration.
    TouchRouter& fingers = stage.touches();
    Heard heard;
};

TEST_F(Touches, TheLastDrawnIsAskedFirstUntilOneSwallows) {
    stage.scene()->add(make<Listener>(heard, "all"), 9)->listenToAllTouches();
    Listener* parent = addListener(stage.scene(), "parent", 0);
    addListener(parent, "behind", -1);
    // Hiding does not stop a layer from being asked, while pausing does. The child at -1 is drawn
    // before its parent and so is asked after it.
    addListener(parent, "hidden", 0)->hide();
    addListener(parent, "paused", 1)->pause();
    EXPECT_THAT(tap(), ElementsAre("hidden", "parent", "behind", "all 0"));

    parent->setSwallows(true);
    // The parent stops swallowing while it handles the touch, yet this touch still ends with it:
    // neither "behind" nor the listener to all touches hears of it.
    parent->whenBegan = [parent] { parent->setSwallows(false); };
    EXPECT_THAT(tap(), ElementsAre("hidden", "parent"));
}

TEST_F(Touches, FingersAreIndependent) {
    stage.scene()->add(make<Listener>(heard, "all"))->listenToAllTouches();
    addButton(stage.scene(), {50, 50});
    fingers.down(1, {50, 50});
    fingers.down(2, {500, 50});
    // Finger 2 lifts over the button but went down outside it, so the button reports nothing.
    // Finger 1 is taken by the button, so there is no "all 1".
    fingers.up(2, {50, 50});
    fingers.up(1, {50, 50});
    EXPECT_THAT(heard, ElementsAre("all 2", "ended"));
}

TEST_F(Touches, AButtonOutOfReachTakesNothing) {
    const std::function<void(Button&)> ways[] = {
        [](Button& button) { button.hide(); },
        [](Button& button) { button.parent()->hide(); },
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.parent()->setClips(true); },
        [](Button& button) { button.pause(); },
        [](Button&) { engine::stage().replaceScene(make<Scene>(), 1); },
    };
    for (const auto& putOutOfReach : ways) {
        stage.scene()->removeChildren();
        Button* button = addButton(stage.scene()->add(make()), {50, 50});
        // Shows that the button answers before it is put out of reach, so that the silence
        // afterwards is due to that step alone.
        EXPECT_THAT(tap(), ElementsAre("ended"));
        putOutOfReach(*button);
        EXPECT_THAT(tap(), ElementsAre());
    }
}

TEST_F(Touches, APressIsCancelledWhenReleasedOutsideOrPausedMeanwhile) {
    Button* button = addButton(stage.scene(), {50, 50});
    // The button reaches from 0 to 100 in x, so a lift at 300 is well outside.
    drag({50, 50}, {300, 50});
    fingers.down(0, {50, 50});
    button->pause();
    fingers.up(0, {50, 50});
    EXPECT_THAT(heard, ElementsAre("cancelled", "cancelled"));
}

TEST_F(Touches, AHandlerMayRemoveItselfAndThoseStillToBeAsked) {
    addListener(stage.scene(), "below", 0);
    // The handler empties the scene while "below" has yet to be asked, so "below" must not be
    // called.
    addListener(stage.scene(), "above", 1)->whenBegan = [this] { stage.scene()->removeChildren(); };
    EXPECT_THAT(tap(), ElementsAre("above"));
}

TEST_F(Touches, DraggingAListCancelsThePressThenGlidesAndBouncesBack) {
    // The content has 700 - 300 = 400 points of travel and starts at its top, so the button at 450
    // in the content appears at y 50.
    auto* list = stage.scene()->add(make<ScrollView>(ScrollAxis::Vertical, Size{200, 300}, Size{200, 700}));
    addButton(list->content(), {100, 450});
    EXPECT_THAT(tap({100, 50}), ElementsAre("ended"));

    drag({100, 50}, {100, 280});
    EXPECT_THAT(heard, ElementsAre("ended", "cancelled"));
    // The finger pulled the content at most 230 of its 400 points, 57.5 percent.
    EXPECT_LT(list->percent().y, 60);
    // Gives the glide and the bounce time to finish; the content must then rest exactly at its
    // end.
    for (int frame = 0; frame < 180; ++frame) stage.step();
    EXPECT_EQ(list->content()->position(), Point(0, 0));

    fingers.wheel({100, 100}, 1);
    EXPECT_LT(list->percent().y, 100);
}

TEST_F(Touches, ASliderReportsTheFingerButNotTheCode) {
    auto* slider = stage.scene()->add(make<Slider>("", "", ""), 0, {100, 10});
    slider->setSize({200, 20});
    slider->onChange([this](int percent) { heard.push_back(std::to_string(percent)); });
    slider->setPercent(80);
    fingers.down(0, {50, 10});
    // The track runs from x 0 to 200, so 50 is 25 percent. The finger keeps its hold off the
    // track, and 900 is held to 100. The 80 set by code is not reported.
    fingers.move(0, {900, 300});
    EXPECT_THAT(heard, ElementsAre("25", "100"));
}

}  // namespace
}  // namespace engine
