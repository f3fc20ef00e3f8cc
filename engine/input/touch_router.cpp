/*
 * Brings finger and wheel events to the listening nodes on stage, topmost first. A press is
 * offered along the drawing order, and the nodes that claim it are kept with the finger in
 * fingers_, so later moves and the lift go to them and not to whatever then lies under the finger.
 * Unless a claimer swallowed the press, listeners to all touches hear of it too. After down(),
 * every further step of a finger goes through carryOn().
 */
#include "engine/input/touch_router.h"

#include <ranges>
#include <utility>

#include "engine/scene/stage.h"

namespace engine {
namespace {

// Walks the drawing order backwards, with a node standing between its children of negative z and
// the rest. Children with z -1, 0 and 2 give 2, 0, the node, then -1. This needs them sorted by z.
void collectTouchable(Node& node, std::vector<Node*>& found) {
    bool selfPending = node.touchable() != nullptr;
    for (const auto& child : node.childrenInPlace() | std::views::reverse) {
        if (selfPending && child->z() < 0) {
            found.push_back(&node);
            selfPending = false;
        }
        collectTouchable(*child, found);
    }
    if (selfPending) found.push_back(&node);
}

// Last drawn first. The pointers hold while handlers run, as a removed node lives to the end of the frame.
std::vector<Node*> touchOrder() {
    std::vector<Node*> found;
    if (Scene* scene = stage().scene()) collectTouchable(*scene, found);
    return found;
}

bool hears(const Node* node) { return node && node->onStage() && !node->paused() && !stage().fading(); }

bool isInside(const Node* node, const Node& ancestor) {
    while (node && node->parent() != &ancestor) node = node->parent();
    return node != nullptr;
}

void tell(Node& node, TouchPhase phase, const Touch& touch) {
    Touchable& listener = *node.touchable();
    // A claimer that left the stage, was paused or met a fade hears touchLost() in place of the
    // ending, and its moves are dropped.
    if (!hears(&node)) {
        if (phase != TouchPhase::Moved) listener.touchLost(touch);
    } else if (phase == TouchPhase::Moved) {
        listener.touchMoved(touch);
    } else if (phase == TouchPhase::Ended) {
        listener.touchEnded(touch);
    } else {
        listener.touchCancelled(touch);
    }
}

}  // namespace

void TouchRouter::down(int id, Point position) {
    carryOn(id, position, TouchPhase::Cancelled);  // in case its lifting was never reported
    if (stage().fading()) return;
    Finger& finger = fingers_[id] = {.touch = {id, position, position, position}};
    offer(finger);
    if (!finger.swallowed) tellEveryone(TouchPhase::Began, finger.touch);
}

void TouchRouter::offer(Finger& finger) {
    Node* swallower = nullptr;
    for (Node* node : touchOrder()) {
        Touchable& listener = *node->touchable();
        // Asked afresh for each node, since a handler called earlier in this loop may have paused
        // or removed it.
        if (!hears(node) || !listener.listens()) continue;
        // Below a swallower, only its ancestors that follow their descendants still get the offer.
        if (swallower && !(listener.followsDescendants() && isInside(swallower, *node))) continue;
        // Read before touchBegan(), whose handler could change the answer.
        const bool swallows = listener.swallows();
        if (!listener.touchBegan(finger.touch)) continue;
        finger.claimers.emplace_back(node);
        if (swallows) swallower = node;
    }
    finger.swallowed = swallower != nullptr;
}

void TouchRouter::carryOn(int id, Point position, TouchPhase phase) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger finger = std::move(found->second);
    // Out of the map before handlers run; only a move puts the finger back.
    fingers_.erase(found);

    finger.touch.previous = std::exchange(finger.touch.position, position);
    for (Node* node : finger.claimers) {
        if (!node) continue;
        tell(*node, phase, finger.touch);
        if (phase == TouchPhase::Moved && node->touchable()->dragging()) cancelPressesInside(*node, finger);
    }
    if (!finger.swallowed) tellEveryone(phase, finger.touch);
    if (phase == TouchPhase::Moved) fingers_[id] = std::move(finger);
}

// Once a node drags, presses held by nodes inside it end. Their handles are nulled, not erased,
// because carryOn() is still looping over this vector.
void TouchRouter::cancelPressesInside(const Node& dragged, Finger& finger) {
    for (Handle<Node>& claimer : finger.claimers) {
        if (!isInside(claimer, dragged)) continue;
        tell(*claimer, TouchPhase::Cancelled, finger.touch);
        claimer = nullptr;
    }
}

void TouchRouter::tellEveryone(TouchPhase phase, const Touch& touch) {
    for (Node* node : touchOrder()) {
        if (hears(node) && node->touchable()->listensToAll()) node->touchable()->anyTouch(phase, touch);
    }
}

void TouchRouter::cancelAll() {
    while (!fingers_.empty()) {
        const Touch touch = fingers_.begin()->second.touch;
        carryOn(touch.finger, touch.position, TouchPhase::Cancelled);
    }
}

void TouchRouter::wheel(Point position, float notchesUp) {
    for (Node* node : touchOrder()) {
        if (hears(node) && node->touchable()->listens() && node->touchable()->wheelTurned(position, notchesUp)) return;
    }
}

}  // namespace engine
