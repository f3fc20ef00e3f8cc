// The lessons of the trading town. The first fills the egg pan and the rice bucket, a tap each, puts one of each into
// a mixing bowl and moves the mixed rice on; the second cuts pork, fries a portion and plates it.
#include "restaurants/restaurant_19.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant19;

namespace {

constexpr Point kPan{666, 85}, kBucket{890, 85}, kMixer{940, 180};
constexpr Point kBoard{1272, 72}, kPortions{1103, 72}, kWok{1268, 185};
constexpr float kLightScale = 0.95;

const LessonPlan kFirstBowl{.level = 0,
                            .start = {dim(), light({668, 85}, kLightScale, 2)},
                            .steps = {
                                {0, {circle(kPan, kLightScale)}, tapOnAny(slot(EggPan))},
                                {2, {noCircle()}},  // while the eggs fry
                                {4, {circle(kPan, kLightScale)}, tapOnAny(slot(EggPan))},
                                {6, {pointAt(kBucket, kLightScale)}, tapOnAny(slot(RiceBucket))},
                                {8, {noCircle()}},  // while the rice steams
                                {10, {circle(kBucket, kLightScale)}, tapOnAny(slot(RiceBucket))},
                                {12, {light(kMixer, kLightScale), noCircle()}},  // while the bowl mixes
                                {14, {circle(kMixer, kLightScale)}, tapOnAny(slot(MixingBowls))},
                                {16, {finish()}},
                            }};

const LessonPlan kFirstPork{.level = 4,
                            .start = {dim(), light(kBoard, kLightScale, 2)},
                            .steps = {
                                {0, {circle(kBoard, kLightScale)}, tapOnAny(slot(Board))},
                                {2, {noCircle()}},  // while the pork is cut
                                {4, {light(kPortions, 0.85), finger(kPortions)}, tapOnAny(slot(PorkPortions))},
                                {6, {lightIn(2, kWok, kLightScale), noLight(), noFinger()}},  // while it fries
                                {8, {circle(kWok, kLightScale)}, tapOnAny(slot(Woks))},
                                {10, {finish()}},
                            }};

const LessonsEntry kEntry(19, {kFirstBowl, kFirstPork});

}  // namespace
