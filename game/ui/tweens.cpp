/*
 * Gives a node its starting look at once and then runs timed actions on it, for popups, buttons,
 * food and glowing or breathing nodes. Opening a popup fades its tagged descendants in while the
 * panel springs up; closing fades them out, shrinks the panel and removes the layer. Functions
 * that go through `replaceActions` end what the node was doing, while others add their action to
 * those already running, so the choice decides whether two motions overlap. The endless loops run
 * until the node's actions are stopped.
 */
#include "ui/tweens.h"

#include "ui/sound.h"
#include "ui/tags.h"
#include "ui/tween_steps.h"

using namespace TweenSteps;

namespace {

constexpr Color kListenerGrey{141, 141, 141};

void fadeWithPopup(Node* node, bool in) {
    if (in) return ZpAnimation::ActFadeInTime(node, kPopInFadeSeconds);
    // The closing fade starts from full opacity, whatever the node had before.
    node->setOpacity(255);
    node->run(closingFade());
}

// Without the stop, an older loop or scaling would go on pulling at the same values. Callers rely
// on null being accepted here.
void replaceActions(Node* node, Action action) {
    if (!node) return;
    node->stopActions();
    node->run(std::move(action));
}

void placeAndPlay(Node* node, Point position, float scale, Action action) {
    if (!node) return;
    node->setPosition(position);
    node->setScale(scale);
    replaceActions(node, std::move(action));
}

// Overshoots by a tenth on each axis and settles: a scale of (1, 0.5) passes through (1.1, 0.55).
Action landingPop(Scale scale) { return scaleThrough({{0.104, {scale.x * 1.1, scale.y * 1.1}}, {0.13, scale}}); }

void popWhereItStands(Node* item, Scale scale) {
    item->show();
    replaceActions(item, landingPop(scale));
}

}  // namespace

namespace ZpAnimation {

void CreateOpenShowLayerMain(Node* panel, bool sound, float scale) {
    fadeDescendants(panel, true);
    ActFadeInTime(panel, kPopInFadeSeconds);
    CreateOpenShowLayerMainNoOpacity(panel, sound, scale);
}

void CreateOpenShowLayerMainNoOpacity(Node* panel, bool sound, float scale) {
    if (sound) ZpAudio::playEffect(Sound::Click);
    springUp(panel, 0.6f, scale, 0.9, 0.6);
}

void CreateExitWin(Node* panel, Node* layer, bool sound, float scale) {
    if (sound) ZpAudio::playEffect(Sound::Click);
    fadeDescendants(panel, false);
    panel->run(closingFade());
    // This runs beside the fade above. The removal hangs on the shrinking, so the layer goes when
    // that ends. `scale` should be the one the panel was opened with, or it jumps in size.
    panel->run(sequence(closingShrink(scale, scale - 0.2f), removalOf(layer)));
}

void GetAllChildredFadeIn(Node* root, bool in) {
    forEachDescendant(root, [in](Node* node) {
        if (node->tag() == kFadingNodeTag) fadeWithPopup(node, in);
    });
}

void GetFindStidioNode(Node* root, bool in) {
    // The search stops at a tagged tree and hands over what lies below it; the tagged node itself
    // is not faded.
    if (root->tag() == kFadingTreeTag) return GetALLStidioFadeIn(root, in);
    for (Node* child : root->children()) GetFindStidioNode(child, in);
}

void GetALLStidioFadeIn(Node* root, bool in) {
    forEachDescendant(root, [in](Node* node) { fadeWithPopup(node, in); });
}

void GetAllChildSetColour(Node* figure, bool lit) {
    forEachDescendant(figure, [lit](Node* node) { node->setColor(lit ? kWhite : kListenerGrey); });
}

Action getBtnDownSeq(float scale, float shrink) { return scaleTo(0.2, scale - shrink); }

Action getBtnUpSeq(float scale) { return scaleThrough({{0.15, scale + 0.1}, {0.2, scale}}); }

Action getBtnCancelSeq(float scale) { return scaleTo(0.2, scale); }

void ActFoodBtnDown(Node* item, float scale) { replaceActions(item, scaleTo(0.15, scale - 0.1)); }

void ActFoodBtnCancel(Node* item, float scale) { replaceActions(item, scaleTo(0.15, scale)); }

void PutInVesselAct(Node* item, Point position, float scale) { placeAndPlay(item, position, scale, landingPop(scale)); }

void PutInVesselActNoPost(Node* item) {
    // The present scale becomes the one to settle at, so the item should be at rest when this is
    // called.
    if (item) popWhereItStands(item, item->scale());
}

void PutInVesselActNoPost(Node* item, float scale) {
    if (item) popWhereItStands(item, scale);
}

void PutInLogoShowAct(Node* logo, Point position, float scale) {
    // The fade of zero length makes the logo vanish in one go at 1.25 times its scale. It stays in
    // the tree, transparent.
    placeAndPlay(logo, position, scale, sequence(scaleTo(0.18, scale * 1.25), fadeOut(0)));
}

Action PuInFoodHintBounce(Node* pile, Point position) {
    const Action bounce = sequence(delay(frames(5)), moveBy(0.1, {0, 30}), moveBy(frames(7), {0, -30}),
                                   moveBy(frames(2), {0, 5}), moveBy(frames(2), {0, -5}), delay(frames(5)));
    // Setting the position first undoes any offset left by a bounce that was cut short. The moves
    // add up to zero, so the pile ends where it began.
    if (pile) pile->setPosition(position);
    replaceActions(pile, bounce);
    // The bounce already runs on the pile. The returned wait is equally long, so that a caller can
    // line up what comes next, and is given even without a pile.
    return delay(bounce.duration());
}

void CreateProBarRunShowNew(Node* clock, float scale) {
    if (!clock) return;
    clock->setScale(scale - 0.45);
    clock->run(easeOut(0.9, sequence(easeOut(1.8, scaleTo(0.2, scale + 0.03)), scaleTo(0.02, scale))));
}

void ActCutVegetables(Node* item, bool stopFirst) {
    if (!item) return;
    if (stopFirst) item->stopActions();
    // These scales are absolute, around 1, so the item's own scale is overwritten.
    item->run(forever(sequence(scaleTo(frames(5), {0.92, 1.15}),
                               scaleThrough(frames(10), {{1.19, 0.72}, {0.83, 1.04}, 0.95}), delay(frames(20)))));
}

void ActNeedFoodShow(Node* dish, float scale) {
    dish->setScale(0);
    dish->run(scaleThrough({{frames(7), {scale - 0.3, scale + 0.2}},
                            {frames(7), {scale + 0.2, scale}},
                            {frames(8), {scale - 0.1, scale + 0.1}},
                            {frames(7), scale}}));
}

void ActNeedFoodTrueShow(Node* tick, float scale) {
    const Action wobble =
        scaleThrough(frames(8), {{scale - 0.3, scale + 0.3}, {scale + 0.3, scale}, {scale - 0.1, scale + 0.3}, scale});
    tick->setScale(0);
    // The tick ends at scale 0 but remains in the tree.
    tick->run(sequence(wobble, delay(frames(5)), scaleTo(frames(10), 0)));
}

void ActNodeBreatheAct(Node* node, float scale, float amplitude, double halfPeriod) {
    node->show();
    // The start equals the end of each round, so the loop repeats without a jump. Scale 1 with
    // amplitude 0.05 swings between 0.95 and 1.05.
    node->setScale(scale - amplitude);
    replaceActions(node, forever(scaleThrough(halfPeriod, {scale + amplitude, scale - amplitude})));
}

void ActNodeLightAct(Node* node, double halfPeriod) {
    node->show();
    replaceActions(node, forever(sequence(fadeTo(halfPeriod, 155), fadeIn(halfPeriod))));
}

void PlayLightFade(Node* node, int from, int to, double halfPeriod) {
    node->setOpacity(from);
    // Running actions are not stopped here, so a second call adds a second loop.
    node->run(forever(sequence(fadeTo(halfPeriod, to), fadeTo(halfPeriod, from))));
}

void ReplenishActShow(Node* node) {
    // Each round returns to its start and so does not drift, but stopping midway leaves the node
    // up to 10 too high.
    node->run(forever(sequence(moveBy(frames(35), {0, 10}), moveBy(frames(35), {0, -10}))));
}

void ActNodeSignStamp(Node* stamp, float scale) {
    ActFadeInTime(stamp, 0.25);
    stamp->setScale(scale + 0.5);
    stamp->run(scaleThrough({{0.25, scale - 0.1}, {frames(10), scale + 0.05}, {frames(10), scale}}));
}

void ActNodePopupAct(Node* node, bool fade, float scale) {
    node->stopActions();
    // An earlier fade may have left the node transparent, which would show when `fade` is false.
    node->setOpacity(255);
    springUp(node, 0.6f, scale, 0.6, 0.9);
    if (fade) ActFadeInTime(node, kPopInFadeSeconds);
}

void ActNodePopupNoStopAct(Node* node, float scale) {
    springUp(node, 0.6f, scale, 0.6, 0.9);
    ActFadeInTime(node, kPopInFadeSeconds);
}

void ActNodeOutAct(Node* node, float scale) {
    // This must come before the second action, because it stops whatever is running. The node ends
    // hidden, transparent and smaller; `ActNodePopupAct` restores all three.
    replaceActions(node, sequence(delay(0.25), fadeOut(frames(10))));
    node->run(
        sequence(scaleThrough({{0.15, scale + 0.1}, {0.1, scale - 0.05}, {frames(10), scale - 0.35}}), hideSelf()));
}

void PlayMoveFadeOut(Node* node) {
    node->show();
    // The rise is relative and not undone, so the node ends 20 higher and must be placed again
    // before a repeat.
    node->run(moveBy(1, {0, 20}));
    ActFadeOutTime(node, 1);
}

void ActFadeInTime(Node* node, double seconds) {
    if (!node) return;
    // Cleared at once, so that the node is not seen at its old opacity before the fade begins.
    node->setOpacity(0);
    node->run(fadeIn(seconds));
}

void ActFadeInTimeShow(Node* node, double seconds) {
    if (node) node->show();
    ActFadeInTime(node, seconds);
}

void ActFadeOutTime(Node* node, double seconds) {
    if (!node) return;
    node->setOpacity(255);
    node->run(fadeOut(seconds));
}

}  // namespace ZpAnimation
