// Angles, distances and the curves of thrown things. Angles are in degrees, against the clock from the x axis.
#pragma once

#include "ui/stagecraft.h"

namespace Utils {

inline bool isPointInRect(Point point, const Rect& rect) { return rect.contains(point); }
bool isPointInSprite(Point world, const Node* sprite);  // at its unscaled size, from where its corner is
inline float getDistanceBetween2Points(Point a, Point b) { return (b - a).length(); }
float getAngelBetween2Points(Point from, Point to);
Point getOffsetStartPos(float angle, float distance, Point from);
void ajustOrientation(Node* node, Point from, Point to);  // turns a picture that faces left towards `to`
inline Point convertStudioPos(const Node* sprite, Point corner) { return corner + sprite->size().centre(); }

// A throw that lands a little left of `to`, and `lift` above it.
Action createParabolaAction(Point from, Point to, float lift, float seconds);
void moveWithParabola(Node* sprite, Point from, Point to, float seconds);
Action gasParabolaAction(Point from, Point to, float seconds);  // a slow, high one that lands at a random height

}  // namespace Utils
