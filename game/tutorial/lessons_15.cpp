// The lessons of the autumn fair: cabbage laid in a pot and stewed with a ladle of broth; a bowl of noodles boiled,
// topped and pulled; and where the lotus pastries take their toppings.
#include "restaurants/restaurant_15.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant15;

namespace {

constexpr Point kCabbageAt{1280, 77}, kBrothAt{1150, 77};
constexpr Point kPotAt{580, 76}, kBeefAt{605, 225}, kScallionsAt{779, 225}, kBowlAt{621, 347};
constexpr Scale kPotSize{1, 0.8}, kToppingSize{1, 0.9};

const LessonPlan kCabbage{.level = 2,
                          .start = {dim(), light(kCabbageAt, 0.8, 2)},
                          .steps = {
                              {0, {circle(kCabbageAt, 0.8)}, tapOn(pile(Cabbage))},
                              {2, {pointAt(kBrothAt, 0.8)}, tapOnAny(slot(BrothPot))},
                              {4, {finish()}},
                          }};

const LessonPlan kNoodles{.level = 5,
                          .start = {dim(), light(kPotAt, kPotSize, 2)},
                          .steps = {
                              {50, {circle(kPotAt, kPotSize)}, tapOn(slot(NoodlePots))},
                              {52, {noCircle()}},  // until the noodles are done
                              {54, {circle(kPotAt, kPotSize)}, tapOn(slot(NoodlePots))},
                              {56, {pointAt(kBeefAt, kToppingSize)}, tapOn(pile(Beef))},
                              {58, {pointAt(kScallionsAt, kToppingSize)}, tapOn(pile(Scallions))},
                              {60, {pointAt(kBowlAt, kToppingSize)}, tapOn(slot(Bowls))},
                              {62, {finish()}},
                          }};

const LessonPlan kPastryToppings{
    .level = 12,
    .start = {dim(), light({285, 200}, 0.8, 2)},
    .steps = {{100, {circle({285, 200}, 0.8)}, tapOn(pile(Osmanthus))}, {102, {finish()}}}};

const LessonsEntry kEntry(15, {kCabbage, kNoodles, kPastryToppings});

}  // namespace
