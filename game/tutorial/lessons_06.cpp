// The lesson of the market tea house: a guest orders tofu threads with shrimp, which are boiled and then topped.
#include "restaurants/restaurant_06.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant06;

namespace {

constexpr Spot kPot = slot(Pot), kShrimp = pile(Shrimp);
constexpr int kGuestLight = 0;

const LessonPlan kShrimpTopping{
    .level = 15,
    .steps = {
        {0, {callGuest(ThreadsWithShrimp, TofuThreads)}},
        {2, {lightIn(kGuestLight, {785, 523}, 1.4), dim(), pointAt({1280, 90}, 0.9)}, tapOn(kPot)},
        {4, {noCircle()}},
        {6, {light({1160, 70}, 0.9), circle({1160, 70}, 0.85)}, tapOn(kShrimp)},
        {8, {finish()}},
    }};

const LessonsEntry kEntry(6, {kShrimpTopping});

}  // namespace
