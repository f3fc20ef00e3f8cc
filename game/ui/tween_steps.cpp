/*
 * Builds the scale, fade and removal steps that popups and other animations are put together from.
 * Some functions only return an action for the caller to run, while the spring and the fading of
 * descendants act on nodes at once.
 */
#include "ui/tween_steps.h"

#include "ui/tweens.h"

namespace TweenSteps {

Action scaleThrough(std::initializer_list<ScaleStop> stops) {
    std::vector<Action> steps;
    for (const ScaleStop& stop : stops) steps.push_back(scaleTo(stop.seconds, stop.scale));
    return sequence(std::move(steps));
}

Action scaleThrough(double secondsEach, std::initializer_list<Scale> scales) {
    std::vector<Action> steps;
    for (Scale scale : scales) steps.push_back(scaleTo(secondsEach, scale));
    return sequence(std::move(steps));
}

void springUp(Node* node, float from, float to, double period, double seconds) {
    node->show();
    node->setScale(from);
    node->run(elasticOut(period, scaleTo(seconds, to)));
}

Action closingFade() { return sequence(delay(frames(10)), fadeOut(0.2)); }

Action closingShrink(float scale, float smallest) {
    // From scale 1 to a smallest of 0.8, the panel first swells to 1.1.
    return scaleThrough({{0.15, scale + 0.1}, {frames(16), smallest}});
}

Action removalOf(Node* layer) {
    return call([layer = Handle<Node>(layer)]() mutable { layer.remove(); });
}

void fadeDescendants(Node* panel, bool in) {
    // Two kinds of tag are served: one fades just the node that bears it, the other what lies
    // below it.
    ZpAnimation::GetAllChildredFadeIn(panel, in);
    ZpAnimation::GetFindStidioNode(panel, in);
}

void forEachDescendant(Node* root, const std::function<void(Node*)>& visit) {
    for (Node* child : root->children()) {
        visit(child);
        forEachDescendant(child, visit);
    }
}

}  // namespace TweenSteps
