// The lessons of the mountain gate. The first sets a plate into the fish rack, cooks the rice, lays it on the plate
// and puts fish on it; the second makes ice and balls, charges the dispenser with both and fills a cup.
#include "restaurants/restaurant_21.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant21;

namespace {

constexpr Point kPlatePile{1285, 68}, kCooker{1237, 343}, kFishPile{1267, 208}, kRackSlot{1129, 92};
constexpr Point kIceMachine{282, 60}, kBallsPot{435, 65}, kDispenser{290, 165};
constexpr float kRackScale = 0.85, kScale = 0.8;

const LessonPlan kFirstFishPlate{
    .level = 7,
    .start = {dim(), light(kPlatePile, kRackScale, 2)},
    .steps = {
        {0, {circle(kPlatePile, kRackScale)}, tapOn(pile(FishPlates))},
        {2, {pointAt(kCooker, kRackScale)}, tapOnAny(slot(RiceCooker))},
        {4, {noCircle()}},  // while the rice cooks
        {6, {circle(kCooker, kRackScale)}, tapOnAny(slot(RiceCooker))},
        {8, {pointAt(kFishPile, kScale), lightIn(2, kRackSlot, kScale)}, tapOn(pile(Fish))},
        {10, {finish()}},
    }};

const Exit kTapOnIce = tapOnAny(slot(IceMachine)), kTapOnBalls = tapOnAny(slot(BallsPot));
const LessonPlan kFirstCup{.level = 15,
                           .start = {dim(), light(kIceMachine, kScale, 2)},
                           .steps = {
                               {0, {circle(kIceMachine, kScale)}, kTapOnIce},
                               {2, {noCircle()}},  // while the ice is made
                               {4, {circle(kIceMachine, kScale)}, kTapOnIce},
                               {6, {pointAt(kBallsPot, kScale)}, kTapOnBalls},
                               {8, {noCircle()}},  // while the balls boil
                               {10, {circle(kBallsPot, kScale)}, kTapOnBalls},
                               {12, {pointAt(kDispenser, kScale)}, tapOnAny(slot(Dispenser))},
                               {14, {finish()}},
                           }};

const LessonsEntry kEntry(21, {kFirstFishPlate, kFirstCup});

}  // namespace
