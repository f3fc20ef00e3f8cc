// The lesson of the spring fair: dig the clay, wait while it is heaped, lay two portions on the table and bake.
#include "restaurants/restaurant_16.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant16;

namespace {

constexpr Point kPit{983, 72}, kHeap{783, 72}, kStock{590, 76}, kTable{778, 235};
const Exit kTapOnStock = tapOnAny(slot(ClayStock));

const LessonPlan kFirstParcel{.level = 0,
                              .start = {dim(), light(kPit, 1, 2)},
                              .steps = {
                                  {0, {circle(kPit, 1)}, tapOnAny(slot(ClayPit))},
                                  {2, {noCircle()}},       // until the pit is dug
                                  {4, {light(kHeap, 1)}},  // and the clay heaped
                                  {6, {pointAt(kStock, 1)}, kTapOnStock},
                                  {8, {circle(kStock, 1)}, kTapOnStock},
                                  {10, {pointAt(kTable, 1)}, tapOnAny(kClayTable)},
                                  {12, {noLights(), noCircle()}, after(1)},
                                  {13, {showDishListButton()}, freeTap()},
                                  {15, {finishWithDishList()}},
                              }};

const LessonsEntry kEntry(16, {kFirstParcel});

}  // namespace
