// The lotus village's lesson: cut pork, take a portion of it, add peppers and shrimp, and see in the dish list which
// three make which stir-fry.
#include "restaurants/restaurant_12.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant12;

namespace {

enum Saying { AboutThreeOfAKind };

constexpr Point kPeppersAt{545, 194}, kShrimpAt{903, 289};

// A pile's ingredient is heard of twice, from the wok and from the gate; a portion only from the gate.
const LessonPlan kFirstStirFry{.level = 0,
                               .start = {dim(), light({528, 85}, 0.8, 2)},
                               .steps = {
                                   {0, {circle({528, 85}, 0.8)}, tapOn(slot(PorkBoard))},
                                   {2, {noCircle()}},  // until the pork is cut
                                   {4, {light({653, 79}, 0.8)}, tapOn(kPorkPortions)},
                                   {6, {pointAt(kPeppersAt, 0.8)}, tapOn(pile(Peppers))},
                                   {8, {pointAt(kShrimpAt, 0.8)}},
                                   {9, {}, tapOn(pile(Shrimp))},
                                   {11, {light({731, 254}, 1), noCircle()}},  // until it is done
                                   {14, {noLights(), noCircle()}, after(1)},
                                   {15, {showDishListButton({780, 350}, AboutThreeOfAKind)}, freeTap()},
                                   {18, {finishWithDishList()}},
                               }};

const LessonsEntry kEntry(12, {kFirstStirFry});

}  // namespace
