/*
 * Works out angles and offsets, and builds curve actions for thrown things from a start, a control
 * point and an end.
 */
#include "ui/toolbox/paths.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace {

constexpr double kDegreesPerRadian = 180 / 3.1415926;
constexpr float kClimbPerSecond = 250;

}  // namespace

namespace Utils {

bool isPointInSprite(Point world, const Node* sprite) {
    return Rect{sprite->worldPoint({}), sprite->size()}.contains(world);
}

float getAngelBetween2Points(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

Point getOffsetStartPos(float angle, float distance, Point from) {
    return from + Point(std::cos(angle / kDegreesPerRadian), std::sin(angle / kDegreesPerRadian)) * distance;
}

// A target to the left lies at 180 degrees and needs no turn; one to the right, at 0, gives half a
// turn.
void ajustOrientation(Node* node, Point from, Point to) { node->setRotation(180 - getAngelBetween2Points(from, to)); }

Action createParabolaAction(Point from, Point to, float lift, float seconds) {
    // From (0, 0) to (200, 0) in one second the control point is (125, 325). Longer throws rise
    // higher.
    const Point crest = (from + to + Point(50, 150)) * 0.5f + Point(0, kClimbPerSecond * seconds);
    return curveTo(seconds, from, crest, to + Point(-30, lift));
}

void moveWithParabola(Node* sprite, Point from, Point to, float seconds) {
    sprite->run(createParabolaAction(from, to, std::trunc(sprite->size().height / 2), seconds));
}

Action gasParabolaAction(Point from, Point to, float seconds) {
    // The flight lasts twice `seconds` and at least one second. A target of (100, 100) counts as
    // (250, 270), which puts the landing at x = 355.
    const float flight = 2 * std::max(seconds, 0.5f), x = std::max(to.x, 250.0f), y = std::max(to.y, 270.0f);
    return curveTo(flight, from, {x, kClimbPerSecond * flight + y}, Point(y / 2 + x - 30, dice().between(80, 170)));
}

}  // namespace Utils
