// The lessons of the snowed-in inn. The first makes a bread and grills it, the third the same with a filling; the
// second brews the sour-plum pot and pours a cup; the fourth shapes a sugared piece for the tray, and the fifth, given
// once, fills a piece and fries it.
#include "restaurants/restaurant_27.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant27;

namespace {

constexpr float kScale = 0.85;
constexpr Point kFlour{989, 165}, kBreadSlot{851, 124}, kGriddle{708, 105}, kMutton{985, 258};
constexpr Point kHoney{1145, 65}, kPlums{1290, 72}, kPot{1274, 172};
constexpr Point kDough{278, 116}, kSugar{317, 342}, kBeanPaste{298, 230}, kBoard{422, 104}, kFryer{434, 215};

// A bread from the flour, into the griddle from its slot, and back; with a filling on the way if `filling` is set.
LessonPlan firstBread(int level, bool filling) {
    std::vector<Step> steps = {{0, {pointAt(kFlour, kScale, 1)}, tapOnAny(pile(Flour))},
                               {2, {light(kBreadSlot, kScale), noCircle()}}};  // while the bread rises
    if (filling) steps.push_back({4, {pointAt(kMutton, kScale)}, tapOnAny(pile(Mutton))});
    const int at = filling ? 6 : 4;
    steps.insert(steps.end(), {{at, {pointAt(kBreadSlot, kScale)}, tapOnAny(slot(Breads))},
                               {at + 2, {light(kGriddle, kScale), noCircle()}},  // while it grills
                               {at + 4, {circle(kGriddle, kScale)}, tapOnAny(slot(Griddle))},
                               {at + 6, {finish()}}});
    if (!filling) steps[2].shows = {circle(kBreadSlot, kScale)};
    return {.level = level, .start = {dim()}, .steps = steps};
}

const LessonPlan kFirstDrink{.level = 3,
                             .start = {dim()},
                             .steps = {
                                 {0, {pointAt(kHoney, kScale, 1)}, tapOnAny(pile(Honey))},
                                 {2, {pointAt(kPlums, kScale)}, tapOnAny(pile(Plums))},
                                 {4, {light(kPot, kScale), noCircle()}},  // while it brews
                                 {6, {circle(kPot, kScale)}, tapOnAny(slot(Pot))},
                                 {8, {finish()}},
                             }};

const LessonPlan kSugaredPiece{.level = 9,
                               .start = {dim()},
                               .steps = {
                                   {0, {pointAt(kDough, kScale, 1)}, tapOnAny(pile(Dough))},
                                   {2, {pointAt(kSugar, kScale)}, tapOnAny(pile(Sugar))},
                                   {4, {pointAt(kBoard, kScale)}, tapOnAny(kDoughBoard)},
                                   {6, {finish()}},
                               }};

const LessonPlan kFriedPiece{.level = 26,
                             .once = 4,
                             .start = {dim()},
                             .steps = {
                                 {0, {pointAt(kDough, kScale, 1)}, tapOnAny(pile(Dough))},
                                 {2, {pointAt(kBeanPaste, kScale)}, tapOnAny(pile(BeanPaste))},
                                 {4, {pointAt(kBoard, kScale)}, tapOnAny(kDoughBoard)},
                                 {6, {light(kFryer, kScale), noCircle()}},  // while it fries
                                 {8, {circle(kFryer, kScale)}, tapOn(slot(Fryer, 0))},
                                 {10, {finish()}},
                             }};

const LessonsEntry kEntry(27, {firstBread(0, false), kFirstDrink, firstBread(6, true), kSugaredPiece, kFriedPiece});

}  // namespace
