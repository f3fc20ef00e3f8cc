// The lesson of the market tea house: a guest orders tofu threads with shrimp, which are boiled and then topped.
#include "tutorial/lesson_plan.h"

using namespace Teach;

namespace {

constexpr Spot kPot = slot(3), kShrimp = pile(4);
constexpr int kTofuThreads = 4, kThreadsWithShrimp = 5;
constexpr int kGuestLight = 0;

const LessonPlan kShrimpTopping{
    .level = 15,
    .steps = {
        {0, {callGuest(kThreadsWithShrimp, kTofuThreads)}},
        {2, {lightIn(kGuestLight, {785, 523}, 1.4), dim(), pointAt({1280, 90}, 0.9)}, tapOn(kPot)},
        {4, {noCircle()}},
        {6, {light({1160, 70}, 0.9), circle({1160, 70}, 0.85)}, tapOn(kShrimp)},
        {8, {finish()}},
    }};

const LessonsEntry kEntry(6, {kShrimpTopping});

}  // namespace
