// The lessons of the tofu shop: a bowl is set out before its filling is cooked, and the soup base goes before the egg.
#include "restaurants/restaurant_04.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant04;

namespace {

constexpr float kScale = 0.9F;

// A spot of the kitchen, and where it is on the counter.
struct Target {
    Spot spot;
    Point at;
};

LessonPlan fillingABowl(int level, Target bowl, Target filling, Target pot) {
    return {.level = level,
            .start = {dim(), light(bowl.at, kScale, 2)},
            .steps = {
                {0, {circle(bowl.at, kScale)}, tapOn(bowl.spot)},
                {2, {pointAt(filling.at, kScale)}, tapOn(filling.spot)},
                {4, {light(pot.at, kScale), noCircle()}},
                {6, {circle(pot.at, kScale)}, tapOn(pot.spot)},
                {8, {finish()}},
            }};
}

const LessonPlan kTofu =
    fillingABowl(0, {pile(TofuBowl), {788, 63}}, {pile(Tofu), {960, 70}}, {slot(TofuPots), {784, 199}});
const LessonPlan kShrimpBalls =
    fillingABowl(6, {pile(SoupBowl), {435, 70}}, {pile(ShrimpBalls), {288, 72}}, {slot(BallPots), {472, 196}});

constexpr Target kSoupBase{pile(SoupBase), {1217, 63}}, kEgg{pile(Egg), {1231, 181}};
const LessonPlan kEggSoup{.level = 3,
                          .start = {dim(), light(kSoupBase.at, kScale, 2)},
                          .steps = {
                              {0, {circle(kSoupBase.at, kScale)}, tapOn(kSoupBase.spot)},
                              {2, {pointAt(kEgg.at, kScale)}, tapOn(kEgg.spot)},
                              {4, {finish()}},
                          }};

const LessonsEntry kEntry(4, {kTofu, kEggSoup, kShrimpBalls});

}  // namespace
