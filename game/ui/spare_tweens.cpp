/*
 * Composes entrances, exits and button reactions from the shared tween steps. Functions that take
 * a node start the movement at once, whereas those that return an `Action` leave it to the caller
 * to run. Many set a starting scale or opacity first, since the steps that follow lead on from it.
 * Exits put removal or hiding last in a sequence, so the panel stays until its movement is over.
 */
#include "ui/spare_tweens.h"

#include <cmath>

#include "ui/full_screen.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/tween_steps.h"

using namespace TweenSteps;

namespace {

// Hidden at once, as the node would otherwise stand in view during the wait.
void springUpLater(Node* node, double wait, float from, float to, double period, double seconds) {
    node->hide();
    node->after(wait, [=] { springUp(node, from, to, period, seconds); });
}

// The fade and the scaling run side by side. `startScale` is set before the scaling runs, so its
// first step sets out from there.
void enter(Node* node, double fadeSeconds, float startScale, Action scaling) {
    ZpAnimation::ActFadeInTime(node, fadeSeconds);
    node->setScale(startScale);
    node->run(std::move(scaling));
}

// Actions stop first, because a fade still under way would overwrite the opacity on its next step.
void makeOpaque(Node* node) {
    node->stopActions();
    node->setOpacity(255);
}

}  // namespace

namespace ZpAnimation {

void CreateOpenWin(Node* panel, Node* button, bool sound, double wait, float buttonScale) {
    CreateOpenShowLayerMain(panel, sound);
    CreateOpenWinBtnTimeShow(button, wait, buttonScale);
}

void CreateOpenWinBtnTimeShow(Node* button, double wait, float scale) {
    springUpLater(button, wait, 0.6f, scale, 0.9, 0.6);
}

void CreateBtnShowSeq(Node* button, double wait, float scale) { springUpLater(button, wait, 0.6f, scale, 0.6, 0.8); }

// Springs up from 0.2 below the resting scale, so a button resting at 1 starts at 0.8, not at a
// fixed 0.6.
void CreateBtnShowInitScale(Node* button, float scale) { springUpLater(button, 0.4, scale - 0.2f, scale, 0.6, 0.8); }

void CreateOpenShowNodeOpacity(Node* node) { ActFadeInTime(node, kPopInFadeSeconds); }

void CreateRunNodeFadeToShow(Node* node, double seconds) {
    GetFindStidioNode(node, true);
    ActFadeInTime(node, seconds);
}

void CreateExitWinNoOpacity(Node* panel, Node* layer, bool sound) {
    if (sound) ZpAudio::playEffect(Sound::Click);
    panel->run(sequence(closingShrink(1, 0.7f), removalOf(layer)));
}

// The removal counts 25 frames by itself and does not wait for the fades. If `closingFade` is made
// longer than that, the layer goes before the fade is complete.
void CraeteExitFullHide(Node* panel, Node* layer) {
    GetAllChildredFadeIn(panel, false);
    CreateExitWinNode(panel);
    panel->run(sequence(delay(frames(25)), removalOf(layer)));
}

void CreateExitWinNode(Node* node) { node->run(closingFade()); }

void CreateExitWinFadeOut(Node* panel, bool sound) {
    if (sound) ZpAudio::playEffect(Sound::Click);
    fadeDescendants(panel, false);
    CreateExitWinNode(panel);
    panel->run(sequence(closingShrink(1, 0.7f), hideSelf()));
}

ColorLayer* CreateColorLayer(Node* node) {
    auto* layer = node->add(make<ColorLayer>(Color{0, 0, 0, 0}), -1);
    layer->setTag(kBackdropShadeTag);
    return layer;
}

void GetAllChildredOpacity(Node* root) { forEachDescendant(root, makeOpaque); }

void CreateInitOpacity(Node* root) {
    GetAllChildredOpacity(root);
    makeOpaque(root);
}

void GetAllChildred(Node* root) { forEachDescendant(root, CreateExitWinNode); }

void GetAllChildredFadeTo(Node* root, float opacity) {
    forEachDescendant(root, [=](Node* node) { node->run(fadeTo(0, static_cast<int>(opacity))); });
}

// The running action is stopped before the next begins, or a quick release would leave two
// animations pulling at the same scale. This also ends unrelated actions on the button. Popping
// disables it before the movement starts, and nothing here enables it again.
void BtnClearState(Button* button, BtnClearEnum state) {
    const auto play = [button](Action action) {
        button->stopActions();
        button->run(std::move(action));
    };
    switch (state) {
        case BtnClearEnum::Pressed: return play(getBtnDownSeq(1, 0.15f));
        case BtnClearEnum::Released: return play(getBtnCancelSeq(1));
        case BtnClearEnum::Popped: button->setEnabled(false); return play(getBtnUpSeq(1));
    }
}

Action getBtnDownLevelSeq() { return scaleTo(0.2, 0.9); }
Action getBtnUpLevelSeq() { return sequence(scaleTo(0.09, 1.08), delay(0.05), scaleTo(0.09, 1)); }
Action getBtnUpOptionBig() { return getBtnUpSeq(1.1f); }
Action NormalScale() { return scaleTo(0.05, 1); }
Action SelectScale() { return scaleTo(0.05, 0.93); }
Action UnSelectScale() { return scaleTo(0.05, 0.95); }
Action SelectbigScale() { return scaleTo(0.05, 1.1); }
Action UnSelectBigScale() { return NormalScale(); }

// The four moves add up to zero on both axes (3 - 6 + 2 + 1 and 3 - 2 + 4 - 5), so the pile ends
// at `position`. Setting that position first undoes the offset that an interrupted shiver leaves
// behind.
void PutInFoodPileAct(Node* pile, Point position) {
    if (!pile) return;
    pile->stopActions();
    pile->setPosition(position);
    pile->run(sequence(moveBy(0.05, {3, 3}), moveBy(0.05, {-6, -2}), moveBy(0.05, {2, 4}), moveBy(0.05, {1, -5})));
}

// For a scale of 1 the node shrinks from 2 to 0.85, swings to 1.05 and settles at 1. The fade
// lasts as long as the first step.
void LevelClearShowAct(Node* node, float scale) {
    enter(node, 0.2, 2, scaleThrough({{0.2, scale - 0.15}, {0.15, scale + 0.05}, {0.1, scale}}));
}

void DaySignRunAct(Node* node) { ActNodeSignStamp(node); }

void GoodsActRunShow(Node* node, float scale) {
    node->show();
    enter(node, frames(10), scale - 0.2f, scaleThrough(frames(10), {scale + 0.05, scale - 0.05, scale}));
}

void StarShowActShow(Node* node) { enter(node, frames(10), 0.3f, scaleThrough(frames(10), {1.1, 0.95, 1.05, 1})); }

Particles* ParticleUpGoods(std::string_view name, Node* parent, Point position) {
    Particles* particles = GameControl::CreateParticle(name, parent, 10, position);
    particles->setFollowing(true);
    return particles;
}

Action getPopupWinSeq() { return scaleThrough(0.125, {1.1, 0.9, 1}); }

// Ends at scale 0 after 0.84 seconds, but neither hides nor removes the node.
Action getDisappearSeq() {
    return scaleThrough({{0.04, 1}, {0.08, 0.8}, {0.12, 0.9}, {0.2, 0.6}, {0.16, 1}, {0.24, 0}});
}

// The step of zero seconds puts the node at scale 0, whatever its scale was before.
Action getAppearSeq() { return scaleThrough({{0, 0}, {0.2, 1}, {0.2, 0.6}, {0.2, 0.9}, {0.12, 0.8}, {0.08, 1}}); }

// The targets are absolute, so the node's parent must share the screen's coordinates. With the
// centre at x 480, the rest is 866 after truncation, and the node goes to 859, 873, 859 and 866.
// Where it flies in from is up to the caller.
Action getLeftSideFlyInSeq() {
    const Point rest{std::trunc(screenCentre().x + 386.5), screenCentre().y}, sway{7, 0};
    return sequence(moveTo(0.2, rest - sway), moveTo(0.05, rest + sway), moveTo(0.05, rest - sway), moveTo(0.05, rest));
}

// Ends squashed at 0.95 by 0.9, so a caller that wants full size back must scale the node
// afterwards.
Action getShakeSeq() {
    constexpr Scale kSquashed{0.95, 0.9};
    return sequence(scaleThrough(1, {kSquashed, 1, kSquashed, 1}), scaleTo(2, kSquashed));
}

Action getLayerPopSeq() { return scaleThrough({{frames(1), 0.65}, {frames(7), 1.1}, {frames(8), 0.95}, {0.15, 1}}); }

// Falls 720 and rebounds 20, so place the node 700 above where it should land.
Action DropFromAir() { return sequence(moveBy(frames(25), {0, -720}), moveBy(frames(7), {0, 20})); }

Action SeActOutGood() { return fadeIn(frames(5)); }

Action SeActScaleGood(Scale scale) {
    return scaleThrough(frames(5), {{scale.x + 0.1, scale.y + 0.1}, {scale.x - 0.1, scale.y - 0.1}, scale});
}

}  // namespace ZpAnimation

// The present scale is taken as the resting one. Called again in mid-swing, this would make the
// passing scale permanent.
void GameActRunSequence::RunActFoodShow(Node* dish) {
    ZpAnimation::ActFadeInTime(dish, frames(5));
    dish->run(ZpAnimation::SeActScaleGood(dish->scale()));
}
