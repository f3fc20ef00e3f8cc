// The lesson of the hot-pot hall: three things make a pot, and the dish list says which.
#include "restaurants/restaurant_10.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant10;

namespace {

// Only piles are named, because the lesson takes its three taps on ingredients and none on the
// pot.
constexpr Spot kRedBroth = pile(RedBroth), kLamb = pile(Lamb), kGreens = pile(Greens);

// Step 6 lights a new place and removes the circle but names no exit, so no tap is asked for
// there. Step 8 then clears the lights and uses after(1) before the dish list button appears at 9.
const LessonPlan kFirstPot{.level = 0,
                           .start = {dim(), light({714, 80}, 0.85, 2)},
                           .steps = {
                               {0, {circle({714, 80}, 0.85)}, tapOn(kRedBroth)},
                               {2, {pointAt({567, 180}, 0.85)}, tapOn(kLamb)},
                               {4, {pointAt({1052, 180}, 0.85)}, tapOn(kGreens)},
                               {6, {light({806, 230}, 1), noCircle()}},
                               {8, {noLights(), noCircle()}, after(1)},
                               {9, {showDishListButton()}, freeTap()},
                               {11, {finishWithDishList()}},
                           }};

const LessonsEntry kEntry(10, {kFirstPot});

}  // namespace
