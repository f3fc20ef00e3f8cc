// The pancake stall's lesson: lay out a pancake, roll it with a swipe, and look up the others in the dish list.
#include "restaurants/restaurant_07.h"
#include "tutorial/lesson_plan.h"
#include "tutorial/teach_scene.h"

using namespace Teach;
using namespace restaurant07;

namespace {

constexpr Spot kWrappers = pile(Wrapper), kSauce = pile(Sauce), kScallions = pile(Scallion);

const LessonPlan kFirstPancake{
    .level = 0,
    .start = {dim(), light({590, 70}, 0.95, 1)},
    .firstStepAfter = 1,
    .steps = {
        {0, {circle({590, 70}, 0.95)}, tapOn(kWrappers)},
        {2, {pointAt({785, 70}, 0.95)}, tapOn(kSauce)},
        {4, {pointAt({506, 272}, 0.75)}, tapOn(kScallions)},
        {6,
         {noLight(), noCircle(), lightIn(TeachScene::kSquareHighlight, {700, 215}, {1.25, 1}),
          swipingFinger({700, 212})},
         freeSwipe()},
        {8, {noFinger()}},  // until it is rolled
        {10, {}, after(0.75)},
        {11, {showDishListButton({780, 240})}, freeTap()},
        {13, {finishWithDishList()}},
    }};

const LessonsEntry kEntry(7, {kFirstPancake});

}  // namespace
