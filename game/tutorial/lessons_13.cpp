// The lessons of the breakfast street: the first pot of noodles, and the stove that steams the buns.
#include "restaurants/restaurant_13.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant13;

namespace {

// A single tap where it points, by the index and the slot of what is tapped.
LessonPlan tapOnce(int level, Point at, Spot spot) {
    return {.level = level,
            .start = {dim(), light(at, 0.8, 2)},
            .steps = {{0, {circle(at, 0.8)}, tapOnAnyKind(spot)}, {2, {finish()}}}};
}

const LessonsEntry kEntry(13, {tapOnce(0, {614, 83}, slot(Pots)), tapOnce(11, {469, 83}, slot(Stove))});

}  // namespace
