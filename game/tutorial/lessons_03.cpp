// The one lesson of the canal-side kitchen: the steamer works at a tap, with nothing put in.
#include "restaurants/restaurant_03.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant03;

namespace {

constexpr Spot kSteamer = slot(Steamer);

const LessonPlan kShrimp{.level = 14,
                         .start = {dim(), light({275, 77}, 0.9, 2)},
                         .steps = {{0, {circle({270, 77}, 0.9)}, tapOn(kSteamer)}, {2, {finish()}}}};

const LessonsEntry kEntry(3, {kShrimp});

}  // namespace
