// The lessons of the noodle shop: a first bowl of noodles, a chicken from cooker to plate, and the grill.
#include "restaurants/restaurant_01.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant01;

namespace {

// The lessons are data: a start scene, then numbered steps holding scene actions and, where the
// player must act, an exit such as a tap. A Spot says what has to be tapped and a Point where the
// light or circle is drawn. Nothing here ties the two together, so a change to one needs the other
// checked.
constexpr Spot kNoodles = pile(Noodles), kClearBroth = pile(ClearBroth);
constexpr Spot kPots = slot(Pots), kCookers = slot(Cookers), kGrill = slot(Grill);
constexpr Point kNoodlesAt{1256, 72}, kPotAt{1250, 208}, kCookerAt{469, 91}, kGrillAt{292, 90};

const LessonPlan kFirstBowl{.level = 0,
                            .start = {dim(), light(kNoodlesAt, 0.9)},
                            .firstStepAfter = 1,
                            .steps = {
                                {100, {circle(kNoodlesAt, 0.9)}, tapOn(kNoodles)},
                                {102, {light(kPotAt, 0.9), noCircle()}},
                                {104, {circle(kPotAt, 0.9)}, tapOnAny(kPots)},
                                {106, {pointAt({875, 90}, 0.9)}, tapOn(kClearBroth)},
                                {108, {finish()}},
                            }};

// The same cooker is tapped twice, at 0 under a circle and at 4 under a finger. Step 2 names no
// tap and only takes the circle away between them.
const LessonPlan kChicken{.level = 5,
                          .start = {dim(), light(kCookerAt, 0.8)},
                          .firstStepAfter = 1,
                          .steps = {
                              {0, {circle(kCookerAt, 0.8)}, tapOnAny(kCookers)},
                              {2, {noCircle()}},
                              {4, {finger(kCookerAt)}, tapOnAny(kCookers)},
                              {6, {finish()}},
                          }};

const LessonPlan kLamb{.level = 17,
                       .start = {dim(), light(kGrillAt, 1)},
                       .firstStepAfter = 1,
                       .steps = {{200, {circle(kGrillAt, 1)}, tapOnAny(kGrill)}, {202, {finish()}}}};

// Keep this below the plans: objects in one file are initialised in order of definition, and this
// one is built from all three.
const LessonsEntry kEntry(1, {kFirstBowl, kChicken, kLamb});

}  // namespace
