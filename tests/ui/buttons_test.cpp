/*
 * Sends touches to buttons and checks what comes of them: the callback's count, the tint, the
 * caption's place, the pictures and the calls that the fixture records. `Buttons` looks at the
 * state of the nodes in a scene, while `MarkedButton` draws its button and reads colours back at
 * single points.
 */
#include "tests/support/easel.h"
#include "tests/ui/ui_fixture.h"

using namespace GameControl;

class Buttons : public UiFixture {
protected:
    // The button is centred on `kOn`. `kOff` lies 500 to the right, outside it.
    static constexpr Point kOn{400, 300}, kOff{900, 300};

    Button* button = addColourButton(scene, BtnColor::Green, "Go", kOn);
    int taps = 0;
    Callback count = [this] { ++taps; };
};

TEST_F(Buttons, APressFollowsTheFingerAndOnlyAReleaseOnTheButtonActs) {
    onTap(button, count);
    // The finger leaves the button, comes back and leaves again before it lifts. `held` is the
    // look expected after each event: while it is true, button and caption are grey and the
    // caption sits 5 lower.
    const struct {
        TouchPhase phase;
        Point at;
        bool held;
    } steps[] = {{TouchPhase::Began, kOn, true},
                 {TouchPhase::Moved, kOff, false},
                 {TouchPhase::Moved, kOn, true},
                 {TouchPhase::Ended, kOff, false}};
    for (const auto& step : steps) {
        finger(step.phase, step.at);
        EXPECT_EQ(button->color(), step.held ? kGrey : kWhite);
        EXPECT_EQ(captionHolder(button)->color(), button->color());
        EXPECT_EQ(captionHolder(button)->position().y, step.held ? -5 : 0);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(calls.empty());

    tap(kOn);
    EXPECT_EQ(taps, 1);
    // The tap with the default sound leaves one recorded call, while the release outside left
    // none. The one-shot button below has its sound turned off and records nothing.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].numbers, (std::array{1, 1, 0}));
}

TEST_F(Buttons, AOneShotButtonActsOnce) {
    onTap(button, count, {.sound = Sound::None, .once = true});
    tap(kOn);
    tap(kOn);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Buttons, AShrinkingButtonSpringsBackToItsOwnScale) {
    button->setScale(0.8);
    onTap(button, count, {.press = Press::Shrink});
    finger(TouchPhase::Began, kOn);
    wait(0.3);
    // The press takes 0.15 off the scale of 0.8. The release must bring back 0.8, not a full scale
    // of 1.
    EXPECT_FLOAT_EQ(button->scale().x, 0.65f);
    finger(TouchPhase::Ended, kOn);
    wait(0.4);
    EXPECT_FLOAT_EQ(button->scale().x, 0.8f);
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, ALongCaptionStaysOnItsButton) {
    const Rect caption = addCaption(button, "Watch a video to go on", BtnColor::Green, 42)->worldBox();
    // The lower bound keeps a caption that is empty or shrunk to almost nothing from passing.
    EXPECT_GT(caption.size.width, 100);
    EXPECT_GT(caption.left(), button->worldBox().left());
    EXPECT_LT(caption.right(), button->worldBox().right());
}

TEST_F(Buttons, EveryColourHasItsPictures) {
    // Relies on `Tap` being the last colour and on the values having no gaps. A colour added after
    // it would go untested.
    for (int color = 0; color <= toInt(BtnColor::Tap); ++color) {
        // All the buttons are put at the same point, so each press must reach the newest one.
        Button* coloured = CreateButtonColour(scene, BtnColor{color}, kOff);
        finger(TouchPhase::Began, kOff);
        EXPECT_TRUE(coloured->picture().ends_with("_1.png"));
        finger(TouchPhase::Ended, kOff);
    }
    // A picture that was asked for and not found would be listed here.
    EXPECT_EQ(assets().missing().files, std::set<std::string>{});
}

// A button with a red dot on it, and a caption holder.
struct MarkedButton : testing::Test, Easel {
    MarkedButton() {
        writePicture("button.png", {120, 60}, {kWhite});
        writePicture("dot.png", {20, 20}, {kRed});
        button = put<Button>({100, 50}, "button.png");
        // The button covers 40 to 160 across and 20 to 80 up, and the dot's place counts from its
        // lower left corner. The dot's centre is thus at (140, 65), where the test reads its
        // colour.
        button->add(make<Sprite>("dot.png"), 1, {100, 45});
        captionHolder(button);
        onTap(button, [] {}, {.sound = Sound::None});
    }

    Button* button;
};

TEST_F(MarkedButton, APressGreysTheDotWithTheButton) {
    // The tint multiplies each channel, so pure red keeps only the grey's red part.
    constexpr Color kGreyOfRed{kGrey.r, 0, 0};
    TouchRouter& touches = stage().touches();
    touches.down(0, {70, 40});
    EXPECT_THAT(at(70, 40), Shows(kGrey));
    EXPECT_THAT(at(140, 65), Shows(kGreyOfRed));
    touches.up(0, {70, 40});
    EXPECT_THAT(at(70, 40), Shows(kWhite));
    EXPECT_THAT(at(140, 65), Shows(kRed));
}
