// The lessons of the caravan inn: a first guest's plate of sesame sheets under a lamb bread, the steamer filled and
// shared out, and milk tea poured over fried twists.
#include "restaurants/restaurant_26.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant26;

namespace {

constexpr Point kMachineAt{706, 229}, kOvenAt{565, 168}, kSteamerAt{1245, 361}, kPotAt{275, 153};
constexpr Point kDatesAt{1276, 172};

const LessonPlan kFirstPlate{
    .level = 0,
    .steps = {
        {0, {callGuest(SesameWithLamb)}},  // until the order shows
        {2, {lightIn(0, {723, 523}, {0.8, 1.1}), pointAt(kMachineAt, 0.8), dim()}, tapOn(slot(SheetMachine))},
        {4, {noCircle()}},  // until the sheets are made
        {6, {circle(kMachineAt, 0.8)}, tapOn(slot(SheetMachine))},
        {8, {pointAt({839, 229}, 0.8)}, tapOn(pile(Sesame))},
        {10, {pointAt({558, 68}, 0.75)}, tapOn(pile(Dough))},
        {12, {light(kOvenAt, 0.75), noCircle()}},  // until the bread is baked
        {14, {circle(kOvenAt, 0.75)}, tapOn(slot(Oven))},
        {16, {pointAt({842, 122}, 0.75)}, tapOn(pile(Lamb))},
        {18, {pointAt({700, 122}, 0.75)}, tapOn(slot(Board))},
        {20, {finish()}},
    }};

const LessonPlan kFirstCake{.level = 11,
                            .start = {dim()},
                            .steps = {
                                {0, {pointAt(kDatesAt, 0.75, 1)}, tapOn(pile(Dates))},
                                {2, {pointAt({1260, 268}, 0.75)}, tapOn(pile(Rice))},
                                {4, {pointAt(kDatesAt, 0.75)}, tapOn(pile(Dates))},
                                {6, {light(kSteamerAt, 0.75), noCircle()}},  // until the cake is steamed
                                {8, {light({1143, 67}, 0.75), circle({1140, 67}, 0.75)}, tapOn(pile(CakePlates))},
                                {10, {pointAt(kSteamerAt, 0.75)}, tapOn(slot(Steamer))},
                                {12, {finish()}},
                            }};

const LessonPlan kFirstTea{.level = 21,
                           .start = {dim()},
                           .steps = {
                               {0, {pointAt({410, 72}, 0.75, 1)}, tapOn(pile(Twists))},
                               {2, {pointAt(kPotAt, 0.8)}, tapOn(slot(TeaPot))},
                               {4, {noCircle()}},  // until the tea is brewed
                               {6, {circle(kPotAt, 0.8)}, tapOn(slot(TeaPot))},
                               {8, {finish()}},
                           }};

const LessonsEntry kEntry(26, {kFirstPlate, kFirstCake, kFirstTea});

}  // namespace
