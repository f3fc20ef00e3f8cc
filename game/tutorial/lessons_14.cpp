// The lesson of the breakfast stall: two ladles fill a bowl and empty the pot, and a third tap refills it.
#include "restaurants/restaurant_14.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant14;

namespace {

const Exit kTapOnSoupPot = tapOnAnyKind(slot(SoupPot));

const LessonPlan kFirstBowl{.level = 0,
                            .start = {dim(), light({691, 89}, 1, 2)},
                            .steps = {
                                {0, {circle({691, 89}, 1), finger({691, 75})}, kTapOnSoupPot},
                                {2, {}, kTapOnSoupPot},
                                {3, {}, kTapOnSoupPot},
                                {5, {noFinger()}},
                                {7, {noLights(), noCircle()}, after(1)},
                                {8, {showDishListButton()}, freeTap()},
                                {10, {finishWithDishList()}},
                            }};

const LessonsEntry kEntry(14, {kFirstBowl});

}  // namespace
