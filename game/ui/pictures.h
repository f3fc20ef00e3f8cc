// Pictures on a screen: placing them, finding the one under a finger, greying them, and those that move by themselves.
#pragma once

#include "ui/stagecraft.h"
#include "ui/tags.h"

// The breathing red dot that says "something new is in here".
Sprite* addRedDot(Node* button, Point position = {105, 105}, float scale = 1, float halfPeriod = 1);

enum class TimerType { Radial, Bar };

namespace GameControl {

// A missing picture is replaced by a blank one.
Sprite* CreateSprite(std::string_view path, Node* parent, int z, Point position, Scale scale = 1,
                     Point anchor = kCentre);
// The same, but the parent may be null. Either takes the name of a sprite frame as well as that of a file.
Sprite* CreateSpriteWith(std::string_view path, Node* parent, int z, Point position, Scale scale = 1,
                         Point anchor = kCentre);

// Whether a point of the world lies in the node's box, edges included; false for null. The node's ancestors move the
// box, but their scale does not resize it.
bool BoolRectTouch(const Node* node, Point world);

// Greys or whitens a node and all below it, except what is tagged `kKeepColourTag`. Nothing for null.
void SetGoodsColourGray(Node* node, bool grey);
// Endless pulses, reddish or of opacity.
void RoastChangeColor(Node* sprite, bool on);
void PlayNodeLightAct(Node* sprite, int opacity, float pace);

// Without a parent, at 0 %. A bar fills from the left, a radial one against the clock.
ProgressTimer* CreateProgressTimer(std::string_view path, TimerType type, Point position);
void GameRunProBarChangeState(float scale, Node* bar);  // the bounce of a kitchen's progress bar

// "Plist/<name>.plist", which removes itself when it has finished.
Particles* CreateParticle(std::string_view name, Node* parent, int z, Point position);
// A burst in the middle of `target`, after half a second of `timer`'s time.
void CreateClearGoodsParticle(Node* timer, Node* target, bool sound, Point offset);

}  // namespace GameControl
