// The steps that the recipes of ZpAnimation are made of.
#pragma once

#include <initializer_list>

#include "ui/stagecraft.h"

namespace TweenSteps {

inline constexpr double kPopInFadeSeconds = 0.3;

constexpr double frames(int count) { return count * kFrameSeconds; }

// Scales to each of the stops in turn.
struct ScaleStop {
    double seconds;
    Scale scale;
};
Action scaleThrough(std::initializer_list<ScaleStop> stops);
Action scaleThrough(double secondsEach, std::initializer_list<Scale> scales);

// Shows the node at `from` and lets it spring to `to`.
void springUp(Node* node, float from, float to, double period, double seconds);
Action closingFade();  // of all that belongs to a closing popup
Action closingShrink(float scale, float smallest);
Action removalOf(Node* layer);
void fadeDescendants(Node* panel, bool in);  // those that are tagged to fade with it

// Depth first, without the root itself.
void forEachDescendant(Node* root, const std::function<void(Node*)>& visit);

}  // namespace TweenSteps
