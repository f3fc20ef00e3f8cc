/*
 * Looks up the figure or picture directly under a holder node, plays its timeline, measures it for
 * hit tests and hangs new nodes on its bones. The variants that take a tag fetch the parent's
 * child and pass it to the holder variants, which accept null, so an absent child ends as null, an
 * empty function or false. Boxes are measured by carrying a part's corners up through its
 * ancestors as far as the figure's parent.
 */
#include "ui/toolbox/armatures.h"

#include <algorithm>

#include "engine/render/picture.h"
#include "ui/node_files.h"
#include "ui/toolbox/node_tools.h"
#include "ui/tween_steps.h"

namespace {

constexpr int kAddedBoneZ = 100;

template <class Kind>
Kind* firstChild(Node* holder) {
    if (!holder) return nullptr;
    for (Node* child : holder->children()) {
        if (auto* found = dynamic_cast<Kind*>(child)) return found;
    }
    return nullptr;
}

// The part must be the figure or lie below it, because the climb ends only at the figure. The
// figure's own transform is included, so the box is in its parent's coordinates.
Rect boxBeside(const Node* figure, const Node* part) {
    Transform transform = part->toParent();
    for (const Node* node = part; node != figure; node = node->parent())
        transform = node->parent()->toParent() * transform;
    return transform.bounds({{}, part->size()});
}

// A box of zero size is left out, so an empty bone does not stretch the result. Boxes of 10 by 10
// at (0, 0) and (20, 5) join to 30 by 15 at (0, 0).
Rect joined(const Rect& a, const Rect& b) {
    if (a.size == Size{} || b.size == Size{}) return a.size == Size{} ? b : a;
    const Point corner{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    return {corner, {std::max(a.right(), b.right()) - corner.x, std::max(a.top(), b.top()) - corner.y}};
}

// Around a part of the figure and all that hangs on it.
Rect extentOf(const Node* figure, Node* part) {
    Rect extent = boxBeside(figure, part);
    TweenSteps::forEachDescendant(part, [&](Node* node) { extent = joined(extent, boxBeside(figure, node)); });
    return extent;
}

}  // namespace

namespace Utils {

NodeTree* getStudioArmature(Node* holder) { return firstChild<NodeTree>(holder); }

Sprite* getStudioSprite(Node* holder) { return firstChild<Sprite>(holder); }

NodeTree* getStudioArmatureFromParent(Node* parent, int tag) { return getStudioArmature(parent->childWithTag(tag)); }

Sprite* getStudioSpriteFromParent(Node* parent, int tag) { return getStudioSprite(parent->childWithTag(tag)); }

ArmatureAnimation getStudioArmatureAnim(Node* holder) {
    const Handle<NodeTree> figure = getStudioArmature(holder);
    if (!figure) return {};
    return [figure](const Timeline& timeline) { GameControl::StudioNodePlay(figure, timeline); };
}

ArmatureAnimation getStudioArmatureAnimFromParent(Node* parent, int tag) {
    return getStudioArmatureAnim(parent->childWithTag(tag));
}

// Cut to a whole number: a speed of 0.99 gives 59. At speed 0.5 the rate is 30, so 45 frames last
// 1.5 seconds.
int getStudioMovementPlayRate(float speed) { return static_cast<int>(speed * 60); }

float getStudioMovementLength(int frames, float speed) {
    return static_cast<float>(frames) / getStudioMovementPlayRate(speed);
}

bool isPointInStudioArmature(Point world, Node* holder) {
    NodeTree* figure = getStudioArmature(holder);
    if (!figure) return false;
    const Size size = extentOf(figure, figure).size;
    // Only the size of the extent counts; where the parts really lie is dropped. A holder at (100,
    // 100) with an extent of 40 by 60 gets its corner at (80, 70), still in its parent's
    // coordinates.
    const Point corner = holder->position() - size.centre();
    return Rect{holder->parent() ? holder->parent()->worldPoint(corner) : corner, size}.contains(world);
}

bool isPointInStudioArmature(Point world, Node* parent, int tag) {
    return isPointInStudioArmature(world, parent->childWithTag(tag));
}

Rect getBoneBoundingBox(Node* armature, std::string_view bone) {
    Node* found = getNodeByNameRecursively(armature, bone);
    return found ? extentOf(armature, found) : Rect{};
}

Node* addChildBone(Node* armature, std::string_view bone, std::string_view parentBone, Node* display, Point position) {
    Node* parent = getNodeByNameRecursively(armature, parentBone);
    if (!parent) return nullptr;
    Node* added = parent->add(make(), kAddedBoneZ, position);
    // The name lets later searches find the new bone, also as the parent of a further one.
    added->setName(bone);
    added->add(display);
    return added;
}

}  // namespace Utils

void myRemoveArmatureAndTexture() { forgetPictures(); }
