// Jointed figures and the scenes that hold them. Both are node files: a figure's bones are its named nodes, and its
// animation is the file's timeline. A node's figure or picture is its first child of that kind, or null.
#pragma once

#include "ui/stagecraft.h"

namespace Utils {

inline NodeTree* getSceneNodeFromFile(std::string_view path) { return make<NodeTree>(path); }

NodeTree* getStudioArmature(Node* holder);
Sprite* getStudioSprite(Node* holder);
// The holder is the parent's child with the tag.
NodeTree* getStudioArmatureFromParent(Node* parent, int tag);
Sprite* getStudioSpriteFromParent(Node* parent, int tag);

// Plays a timeline on the holder's figure; empty if it has none.
using ArmatureAnimation = std::function<void(const Timeline&)>;
ArmatureAnimation getStudioArmatureAnim(Node* holder);
ArmatureAnimation getStudioArmatureAnimFromParent(Node* parent, int tag);
int getStudioMovementPlayRate(float speed);              // frames a second
float getStudioMovementLength(int frames, float speed);  // seconds

// The figure counts as centred on its holder.
bool isPointInStudioArmature(Point world, Node* holder);
bool isPointInStudioArmature(Point world, Node* parent, int tag);

Rect getBoneBoundingBox(Node* armature, std::string_view bone);  // in the coordinates of the figure's parent
// A bone that the timeline does not move. Null if there is no such parent bone.
Node* addChildBone(Node* armature, std::string_view bone, std::string_view parentBone, Node* display, Point position);

}  // namespace Utils

// Forgets the known pictures and sprite frames; what is on the screen keeps its own.
void myRemoveArmatureAndTexture();
