// The porridge stall's lesson: a bowl is set out, the pot is filled with rice, and once the porridge is done a tap on
// the pot ladles it into the bowl.
#include "restaurants/restaurant_101.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant101;

namespace {

constexpr Point kBowlPile{1080, 280}, kRicePile{475, 280}, kPot{498, 380};
constexpr float kScale = 0.9;

const LessonPlan kFirstPorridge{.level = 12,
                                .start = {dim(), light(kBowlPile, kScale, 2)},
                                .steps = {
                                    {0, {circle(kBowlPile, kScale)}, tapOn(pile(Bowls))},
                                    {2, {pointAt(kRicePile, kScale)}, tapOn(pile(Rice))},
                                    {4, {light(kPot, kScale), noCircle()}},  // while the porridge cooks
                                    {6, {circle(kPot, 0.8)}, tapOn(slot(PorridgePot))},
                                    {8, {finish()}},
                                }};

const LessonsEntry kEntry(101, {kFirstPorridge});

}  // namespace
