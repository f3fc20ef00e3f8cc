// The lessons of the palace kitchen. The first heats a pot of broth and cooks beef in it; the second cooks dough,
// lays it out, fills it and sauces it; the third cooks rice, moves it into the jar and adds the yeast.
#include "restaurants/restaurant_31.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant31;

namespace {

constexpr Point kFirstPot{590, 175}, kDoughCooker{1275, 70}, kRiceCooker{424, 170};
constexpr float kLightScale = 0.8;

const LessonPlan kFirstBroth{.level = 0,
                             .start = {dim()},
                             .steps = {
                                 {0, {pointAt(kFirstPot, kLightScale, 1)}, tapOn(slot(HotPots, 0))},
                                 {2, {noCircle()}},  // while the broth heats
                                 {4, {pointAt({578, 70}, kLightScale)}, tapOn(pile(Beef))},
                                 {6, {light(kFirstPot, kLightScale), noCircle()}},  // while the beef cooks
                                 {8, {finish()}},
                             }};

const LessonPlan kFirstBread{.level = 1,
                             .start = {dim()},
                             .steps = {
                                 {0, {pointAt(kDoughCooker, kLightScale, 1)}, tapOn(slot(DoughCooker))},
                                 {2, {noCircle()}},  // while the dough cooks
                                 {4, {circle(kDoughCooker, kLightScale)}, tapOn(slot(DoughCooker))},
                                 {6, {pointAt({1095, 68}, kLightScale)}, tapOn(pile(Dough))},
                                 {8, {pointAt({1264, 166}, {0.9, 0.7})}, tapOn(pile(Scallion))},
                                 {10, {pointAt({916, 70}, kLightScale)}, tapOn(pile(Sauce))},
                                 {12, {finish()}},
                             }};

const LessonPlan kFirstWine{.level = 21,
                            .start = {dim()},
                            .steps = {
                                {0, {pointAt({400, 65}, {0.9, 0.7}, 1)}, tapOn(pile(Rice))},
                                {2, {light(kRiceCooker, kLightScale), noCircle()}},  // while the rice cooks
                                {4, {circle(kRiceCooker, kLightScale)}, tapOn(slot(RiceCooker))},
                                {6, {pointAt({434, 365}, kLightScale)}, tapOn(pile(Yeast))},
                                {8, {finish()}},
                            }};

const LessonsEntry kEntry(31, {kFirstBroth, kFirstBread, kFirstWine});

}  // namespace
