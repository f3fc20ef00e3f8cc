// The lesson of the plum garden: a plate is set out by the steamer, the steamer steams a roll onto it, and sauce goes
// on the roll.
#include "restaurants/restaurant_28.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant28;

namespace {

constexpr float kScale = 0.8;
constexpr Point kSteamer{1288, 70}, kBatter{1146, 71}, kSauce{1285, 178};

const LessonPlan kFirstRoll{.level = 15,
                            .start = {dim()},
                            .steps = {
                                {0, {pointAt(kSteamer, kScale, 1)}, tapOn(slot(Steamer))},
                                {2, {pointAt(kBatter, kScale)}, tapOn(pile(Batter))},
                                {4, {light(kSteamer, kScale), noCircle()}},  // while it steams
                                {6, {pointAt(kSauce, kScale)}, tapOn(pile(Sauce))},
                                {8, {finish()}},
                            }};

const LessonsEntry kEntry(28, {kFirstRoll});

}  // namespace
