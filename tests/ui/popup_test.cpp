/*
 * Popups, wait overlays, a scene shade and hints are put over a scene, and time is moved on in
 * small waits to see who gets the taps and when each thing is gone. A button beneath counts the
 * taps that get through. Things that remove themselves are held by Handle, which turns false once
 * they are gone, so it is checked before use.
 */
#include "tests/ui/ui_fixture.h"
#include "ui/wait_overlay.h"

using namespace GameControl;

namespace {

// A popup with one way out and one purchase, each counted, so that a tap taken twice or too late
// shows up in the numbers.
struct Note : Popup {
    Note() {
        Sprite* picture = open("PublicRes/Info_Base.png", {.scale = 0.95f});
        cross = addCloseButton({560, 340}, [this] { ++closings; });
        buy = onTap(addColourButton(picture, BtnColor::Green, "Buy", {290, 68}), [this] { ++purchases; });
    }
    using Popup::panel;

    Button *cross, *buy;
    int closings = 0, purchases = 0;
};

class Popups : public UiFixture {
protected:
    // The button is placed before any popup, so whatever a test opens lies over it.
    Popups() {
        onTap(addColourButton(scene, BtnColor::Red, "Under", kBeneath), [this] { ++tapsBeneath; });
    }

    static constexpr Point kBeneath{100, 100};
    int tapsBeneath = 0;
};

}  // namespace

TEST_F(Popups, APopupDimsIsModalAndClosesOnce) {
    const Handle<Note> note = scene->add(make<Note>(), kPopupZ);
    const Node* dimmer = note->children().front();
    EXPECT_EQ(dimmer->opacity(), 0);
    wait(0.6);
    EXPECT_EQ(dimmer->opacity(), 180);
    EXPECT_FLOAT_EQ(note->panel()->scale().x, 0.95f);
    tap(kBeneath);
    EXPECT_EQ(tapsBeneath, 0);

    // The first tap starts the closing. From then on the popup must ignore both a second tap on
    // the cross and one on the buy button, though it is still there.
    for (const Button* button : {note->cross, note->cross, note->buy}) tap(button->worldBox().centre());
    EXPECT_EQ(note->closings, 1);
    EXPECT_EQ(note->purchases, 0);
    // After 24 steps the panel has faded out but the popup still exists; two more steps remove it.
    step(24);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->panel()->opacity(), 0);
    step(2);
    EXPECT_FALSE(note);
    tap(kBeneath);
    EXPECT_EQ(tapsBeneath, 1);
}

// As when a guest's patience runs out just after the pause popup was told to resume the level.
TEST_F(Popups, APopupThatHasBegunToCloseGoesAwayThoughTheSceneFreezes) {
    const Handle<Note> note = scene->add(make<Note>(), kPopupZ);
    wait(0.6);
    tap(note->cross->worldBox().centre());
    // The freeze comes after the closing has begun. If the closing stopped with the scene, the
    // popup would stay for good and keep blocking taps.
    PauseNodeFunc();
    wait(1);
    EXPECT_FALSE(note);
}

TEST_F(Popups, TheWaitOverlayBlocksForFiveSecondsAndEachRemovalTakesOne) {
    PayRemoveChildLayerIng(1);  // none is up, so this must not take the next one down
    AdsVedioCreateShieldLayer();
    // The two waits stand on either side of the limit: 4.9 s is still blocked, 5.1 s is not.
    wait(4.9);
    tap(kBeneath);
    EXPECT_EQ(tapsBeneath, 0);
    wait(0.2);
    tap(kBeneath);
    EXPECT_EQ(tapsBeneath, 1);

    // Two calls put up two overlays. The first removal leaves one, and it is still up after ten
    // seconds, so this kind does not end after five; the second removal takes it.
    IosLogInHintText(true);
    IosLogInHintText(true);
    for (bool stillUp : {true, false}) {
        IosLogInHintText(false);
        wait(10);
        EXPECT_EQ(GetNowGetRunningScene(kWaitOverlayTag) != nullptr, stillUp);
    }
}

TEST_F(Popups, TheSceneShadeIsDarkestAtTheChosenMoment) {
    auto* layer = scene->add(make<ShadowLayer>());
    layer->SceneShadowInit();
    layer->SceneReplaceTime(2);
    // The waits add up: clear at 1.5 s, fully dark at the chosen 2 s, clear again at 2.5 s.
    for (const auto& [seconds, opacity] : {std::pair{1.5, 0}, {0.5, 255}, {0.5, 0}}) {
        wait(seconds);
        EXPECT_NEAR(layer->children()[0]->opacity(), opacity, 1);
    }
}

TEST_F(Popups, AHintIsItsWordsAloneAndRisesFadesAndGoesUnlessToldToStay) {
    NeedScreenTextShow("Clear_Level", 72, 2, 1);
    // The newest child is the last one, so each hint must be caught before the next is shown.
    const Handle<Node> hint = scene->children().back();
    CustomNeedMoreHint("Ads_Limit", 42, false);
    const Handle<Node> staying = scene->children().back();
    ASSERT_EQ(hint->children().size(), 1u) << "nothing lies behind the words";
    const auto* words = dynamic_cast<const Label*>(hint->children().front());
    ASSERT_TRUE(words);
    EXPECT_EQ(words->text(), "Opens at level 2-1");

    const size_t shown = scene->children().size();
    CustomNeedMoreHint("Hint_No_Text_Has", 42);
    NeedMoreValueBold(scene, "Hint_No_Text_Has", screenCentre(), 36, false);
    EXPECT_EQ(scene->children().size(), shown) << "a hint without words shows nothing";

    // After 0.6 s the hint is half faded, and by 1.3 s it is gone. The one told to stay keeps its
    // full opacity.
    wait(0.6);
    EXPECT_NEAR(hint->position().y, 25, 0.1);
    EXPECT_NEAR(hint->opacity(), 127, 1);
    wait(0.7);
    EXPECT_FALSE(hint);
    ASSERT_TRUE(staying);
    EXPECT_EQ(staying->opacity(), 255);
}
